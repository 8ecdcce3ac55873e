#include "dressup/UIOrderConfirm.h"

#include <string>

#include "core/GameManager.h"
#include "dressup/UIButtonItem.h"
#include "engine/Assert.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"
#include "util/GameHelper.h"

namespace pinnet {

void UIOrderConfirm::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(itemIcon, "itemIcon");
  bind(textPrice, "textPrice");
  bind(textDescription, "textDescription");
  bind(buttonBuy, "buttonBuy");
  bind(buttonClose, "buttonClose");
  bind(buttonWatchAd, "buttonWatchAd");
  bind(panelFade, "panelFade");
  if (UIButton* b = buttonBuy.get()) b->onClick.Add([this] { OnButtonBuyClick(); });
  if (UIButton* b = buttonWatchAd.get()) b->onClick.Add([this] { OnButtonWatchAdClick(); });
  if (UIButton* b = buttonClose.get()) b->onClick.Add([this] { Hide(); });
}

void UIOrderConfirm::Show(ItemRef itemBase, Modes mode, std::function<void(bool)> bought, std::function<void()> close) {
  ENGINE_ASSERT(itemBase, "UIOrderConfirm::Show() needs the item row to sell");
  boughtEvent = std::move(bought);
  coinPrice = itemBase ? itemBase->Price() : 0;
  if (engine::Text* t = textPrice.get()) t->SetText(std::to_string(coinPrice));
  if (engine::Text* t = textDescription.get()) t->SetText(GameHelper::CreateText(kDescription, coinPrice));
  if (engine::GameObject* panel = panelFade.get()) {
    engine::RectTransform& r = panel->transform();
    r.sizeDelta.y = mode == Modes::MakeUp ? kPanelHeightMakeUp : kPanelHeightOutfit;
  }
  if (itemBase && (mode == Modes::MakeUp || mode == Modes::DressUp))
    if (engine::Image* icon = itemIcon.get()) icon->SetSprite(UIButtonItem::Thumbnail(mode, *itemBase));
  UILayer::Show(std::move(close));
}

void UIOrderConfirm::OnButtonBuyClick() {
  // Refused (too few coins): the manager shows its toast; the pop-up stays as it is.
  if (!GameManager::Instance()->CurrencyModifier(Currencies::Coin, -coinPrice, kBuySource, true)) return;
  Obtained(false);
}

void UIOrderConfirm::OnButtonWatchAdClick() {
  engine::Ref<UIOrderConfirm> self = this;
  GameManager::Instance()->ShowRewardedVideo(kAdPlacement, [self] {
    // The reward belongs to the offer on screen; one that comes after the pop-up went is no one's.
    if (UIOrderConfirm* popup = self.get(); popup && popup->IsActive()) popup->Obtained(true);
  });
}

void UIOrderConfirm::Obtained(bool ads) {
  // A copy: the callback may open the pop-up again for the next item.
  if (std::function<void(bool)> bought = boughtEvent) bought(ads);
  onHideEvent = nullptr;
  Hide();
}

}  // namespace pinnet
