/*
 * Fills one look button and reports its presses. OnUpdate stores the look's option, its payment
 * type and the callback, and a later press runs that callback.
 */
#include "decoration/UIButtonDecoration.h"

#include <utility>

#include "config/Enums.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIButtonDecoration::Awake() { Bind(); }

// A button is filled before its screen first shows, so before its own Awake: it binds on first need.
void UIButtonDecoration::Bind() {
  if (bound_) return;
  // Keeps the Awake that follows an early OnUpdate from binding the nodes and wiring the click
  // again.
  bound_ = true;
  ControlBinder bind(*this);
  button = gameObject()->GetComponent<UIButton>();
  bind(iconAds, "iconAds");
  bind(iconDecoration, "iconDecoration");
  OnClick(button, [this] { OnButtonClick(); });
}

bool UIButtonDecoration::NeedsVideo() const { return paymentType_ == ToInt(PaymentTypes::Video); }

void UIButtonDecoration::OnUpdate(int32_t option, int32_t paymentType, std::shared_ptr<engine::Sprite> icon,
                                  std::function<void(UIButtonDecoration&)> click) {
  Bind();
  clickEvent = std::move(click);
  option_ = option;
  paymentType_ = paymentType;
  if (icon && iconDecoration) iconDecoration->SetSprite(std::move(icon));
  if (iconAds) iconAds->SetActive(NeedsVideo());
}

void UIButtonDecoration::OnButtonClick() {
  // The callback gets the button itself, so one handler can serve every look by reading Option().
  if (clickEvent) clickEvent(*this);
}

}  // namespace pinnet
