/*
 * Fills one task card from a decoration row and passes a press on its button to the callback that
 * came with the row; whether the slot can be paid for is decided by that callback.
 */
#include "rewards/UITaskBoard.h"

#include <string>
#include <utility>

#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UITaskBoard::Awake() { Bind(); }

// A card is filled before its pop-up first shows, so before its own Awake: it binds on first need.
void UITaskBoard::Bind() {
  if (bound_) return;
  bound_ = true;
  ControlBinder bind(*this);
  bind(textStar, "textStar");
  bind(textName, "textName");
  bind(thumbnail, "thumbnail");
  bind(button, "button");
  // The callback is looked up at the moment of the press, so binding may come before OnUpdate sets
  // it, and a refill replaces it without binding again.
  OnClick(button, [this] {
    if (taskHandle) taskHandle(*this);
  });
}

void UITaskBoard::OnUpdate(DecorationRef decorationBase, std::shared_ptr<engine::Sprite> icon,
                           std::function<void(UITaskBoard&)> handle) {
  Bind();
  decoration_ = std::move(decorationBase);
  taskHandle = std::move(handle);
  if (decoration_) {
    if (textName) textName->SetText(decoration_->Name());
    if (textStar) textStar->SetText(std::to_string(decoration_->Star()));
  }
  if (icon && thumbnail) thumbnail->SetSprite(std::move(icon));
  // A reused card may have had its button switched off after a payment.
  ButtonHandleEnable(true);
}

void UITaskBoard::ButtonHandleEnable(bool value) {
  if (button) button->gameObject()->SetActive(value);
}

engine::Vector3 UITaskBoard::ButtonHandlePosition() const {
  return button ? button->transform().position() : transform().position();
}

}  // namespace pinnet
