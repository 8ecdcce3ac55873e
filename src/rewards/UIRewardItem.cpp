/*
 * Fills one reward's view with a sprite and a text chosen by the kind of reward. Currency icons
 * and outfit thumbnails are both looked up by a composed name through Picture, which logs a
 * warning and returns none if the list or the sprite can't be found.
 */
#include "rewards/UIRewardItem.h"

#include <string>

#include "config/GameResources.h"
#include "engine/Log.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {

std::shared_ptr<engine::Sprite> Picture(const char* list, const std::string& name) {
  auto assets = GameResources::Load(list);
  auto sprite = assets ? assets->Get<engine::Sprite>(name) : nullptr;
  if (!sprite) engine::Log::Warning("rewards: no picture " + name + " in the asset list " + list);
  return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> CurrencyIcon(Currencies currency) {
  return Picture(UIRewardItem::kIconList, GameHelper::CreateText("Icon_{0}", currency));
}

void UIRewardItem::Awake() {
  ControlBinder bind(*this);
  bind(textValue, "textValue");
  bind(itemIcon, "itemIcon");
}

void UIRewardItem::OnUpdate(const RewardData& rewardData) {
  reward_ = rewardData;
  std::shared_ptr<engine::Sprite> icon;
  std::string text;
  if (rewardData.currency == Currencies::Item) {
    icon = Picture(kThumbnailList, GameHelper::CreateText("{0}_{1}", static_cast<Outfits>(rewardData.type), rewardData.id));
  } else {
    icon = CurrencyIcon(rewardData.currency);
    // For 0 or less the text stays empty, which also wipes the amount left in a reused view.
    if (rewardData.quantity > 0) text = std::to_string(rewardData.quantity);
  }
  // Without a sprite the image keeps its previous picture, while the text is replaced either way.
  if (itemIcon && icon) itemIcon->SetSprite(std::move(icon));
  if (textValue) textValue->SetText(std::move(text));
}

}  // namespace pinnet
