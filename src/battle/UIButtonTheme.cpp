/*
 * Ties one card's controls to the callbacks its owner passes in. OnStart fills the card and stores
 * both callbacks; a click then hands the card's Theme number to selectEvent or changeEvent. The
 * card decides nothing itself: the owner switches it between pressable and swap offer.
 */
#include "battle/UIButtonTheme.h"

#include <utility>

#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIButtonTheme::Awake() { Bind(); }

void UIButtonTheme::Bind() {
  // OnStart can get here before Awake. Without this check the second pass would add both click
  // handlers again, and one click would fire its event twice.
  if (bound_) return;
  bound_ = true;
  ControlBinder bind(*this);
  bind(textName, "textName");
  bind(thumbnail, "thumbnail");
  bind(buttonTheme, "buttonTheme");
  bind(buttonChange, "buttonChange");
  if (UIButton* b = buttonTheme.get()) b->onClick.Add([this] { OnButtonThemeClick(); });
  if (UIButton* b = buttonChange.get()) b->onClick.Add([this] { OnButtonChangeClick(); });
}

void UIButtonTheme::OnStart(int32_t theme, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                            std::function<void(int32_t)> select, std::function<void(int32_t)> change) {
  Bind();
  Theme = theme;
  if (engine::Text* t = textName.get()) t->SetText(name);
  if (engine::Image* i = thumbnail.get()) i->SetSprite(std::move(icon));
  selectEvent = std::move(select);
  changeEvent = std::move(change);
  // Cards are reused, so whatever an earlier show unlocked is locked again here.
  Interactable(false);
  SetButtonChangeActive(false);
}

void UIButtonTheme::Interactable(bool value) {
  if (UIButton* b = buttonTheme.get()) b->SetInteractable(value);
}

bool UIButtonTheme::IsInteractable() const { return buttonTheme && buttonTheme->Interactable(); }

void UIButtonTheme::SetButtonChangeActive(bool value) {
  if (buttonChange) buttonChange->gameObject()->SetActive(value);
  if (textName) textName->gameObject()->SetActive(!value);
}

bool UIButtonTheme::ButtonChangeActive() const { return buttonChange && buttonChange->gameObject()->activeSelf(); }

void UIButtonTheme::OnButtonThemeClick() {
  if (selectEvent) selectEvent(Theme);
}

void UIButtonTheme::OnButtonChangeClick() {
  if (changeEvent) changeEvent(Theme);
}

}  // namespace pinnet
