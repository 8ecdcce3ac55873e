/*
 * Reports its type number to a stored callback on a click; both are read at that moment, so
 * OnStart can refill the button without hooking the click again.
 */
#include "dressup/UIButtonType.h"

#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIButtonType::Awake() {
  ControlBinder bind(*this);
  bind(iconType, "iconType");
  bind(button, "button");
  if (UIButton* b = button.get())
    b->onClick.Add([this] {
      if (clickEvent) clickEvent(Type);
    });
}

void UIButtonType::OnStart(int32_t type, std::shared_ptr<engine::Sprite> icon, std::function<void(int32_t)> click) {
  Type = type;
  clickEvent = std::move(click);
  if (engine::Image* image = iconType.get()) {
    // Without a picture the image is hidden, so the previous type's icon does not linger.
    image->gameObject()->SetActive(icon != nullptr);
    if (icon) {
      image->SetSprite(std::move(icon));
      image->SetNativeSize();
    }
  }
}

}  // namespace pinnet
