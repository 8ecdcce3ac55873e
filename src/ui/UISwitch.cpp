/*
 * Keeps the drawn state apart from the toggle's value and lets it catch up. Update compares isOn()
 * with shownOn_, starts a slide when they differ and advances it each frame, so a value changed
 * from code slides as well as a tapped one. Snap brings both together at once, and both ways end
 * in Show, which takes a position from 0 to 1.
 */
#include "ui/UISwitch.h"

#include <algorithm>

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/Easing.h"
#include "engine/render/Graphic.h"
#include "util/AudioManager.h"
#include "util/Vibration.h"

namespace pinnet {

void UISwitch::Deserialize(engine::PropertyReader& props) {
  engine::Toggle::Deserialize(props);
  engine::Slider* slider = nullptr;
  if (props.ReadComponent<engine::Slider>("indicator", slider)) indicator = slider;
  auto graphics = [&props](const char* key, std::vector<engine::Ref<engine::Graphic>>& out) {
    std::vector<engine::Graphic*> found;
    // A failed read keeps the current list; a successful one replaces it whole, without null
    // entries.
    if (!props.ReadComponents<engine::Graphic>(key, found)) return;
    out.clear();
    for (engine::Graphic* g : found)
      if (g) out.emplace_back(g);
  };
  graphics("onGraphics", onGraphics);
  graphics("offGraphics", offGraphics);
}

void UISwitch::SetState(bool on) {
  SetIsOnWithoutNotify(on);
  // Also updates shownOn_, so the next Update finds no difference and starts no slide.
  Snap();
}

void UISwitch::Snap() {
  shownOn_ = isOn();
  slideTime_ = kSlideSeconds;
  Show(shownOn_ ? 1.0f : 0.0f);
}

bool UISwitch::Sliding() const { return slideTime_ < kSlideSeconds; }

void UISwitch::OnEnable() {
  engine::Toggle::OnEnable();
  // Appearing, it stands where its value is; it slides only when flipped while in view.
  Snap();
}

void UISwitch::OnPointerClick(engine::PointerEventData& e) {
  bool was = isOn();
  engine::Toggle::OnPointerClick(e);
  // The base may leave the value as it was; such a tap gets neither vibration nor sound.
  if (isOn() == was) return;
  Vibration::Vibrate();
  AudioManager::Instance()->PlaySound(kSound);
}

void UISwitch::Update() {
  engine::Toggle::Update();
  if (isOn() != shownOn_) {
    // Flipped again mid-slide: it turns back from where the knob is.
    shownOn_ = isOn();
    // Without an indicator there is no position to read, so the slide starts from the opposite
    // end.
    slideFrom_ = indicator ? indicator->value() : (shownOn_ ? 0.0f : 1.0f);
    slideTime_ = 0;
  }
  if (!Sliding()) return;
  // Capped so that the last step gives exactly 1 and Sliding() turns false. The curve is fast at
  // first: switching on from 0, half the time (0.09 s) already puts the knob at 0.875.
  slideTime_ = std::min(kSlideSeconds, slideTime_ + static_cast<float>(engine::Time::unscaledDeltaTime));
  float to = shownOn_ ? 1.0f : 0.0f;
  float t = engine::EaseValue(engine::Ease::OutCubic, slideTime_ / kSlideSeconds);
  Show(slideFrom_ + (to - slideFrom_) * t);
}

void UISwitch::Show(float value) {
  if (engine::Slider* s = indicator.get()) s->SetValueWithoutNotify(value);
  for (auto& g : onGraphics)
    if (engine::Graphic* graphic = g.get()) graphic->SetCanvasAlpha(value);
  for (auto& g : offGraphics)
    if (engine::Graphic* graphic = g.get()) graphic->SetCanvasAlpha(1 - value);
}

}  // namespace pinnet
