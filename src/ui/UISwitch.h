#pragma once
// An on/off switch: a track that lights up and a knob that slides across it. A tap anywhere on
// the switch's area flips it; the listeners hear the new value first, then the switch clicks
// with the "Toggle" sound and a short vibration, so a switch that turns sound or vibration off
// is itself already silent and still. The knob is the handle of a slider that is only an
// indicator (it takes no touches): it eases to 1 (on) or 0 (off) over kSlideSeconds of real
// time, and the graphics that show the state follow it: those of "on" (the lit track, an "on"
// icon) fade in as the knob goes right, those of "off" fade out. The indicator is the template
// "UI/Widgets/Switch"; the switch itself sits on the node whose area takes the taps:
//
//   {"type": "UISwitch", "transition": "none", "indicator": "row/switch",
//    "onGraphics": ["row/switch/trackOn", "row/iconOn"], "offGraphics": ["row/iconOff"]}
#include <vector>

#include "engine/ui/Widgets.h"

namespace pinnet {

class UISwitch : public engine::Toggle {
 public:
  static constexpr float kSlideSeconds = 0.18f;
  static constexpr const char* kSound = "Toggle";

  engine::Ref<engine::Slider> indicator;  // its handle is the knob
  std::vector<engine::Ref<engine::Graphic>> onGraphics, offGraphics;

  // The value, without listeners, with knob and track put there at once.
  void SetState(bool on);
  // Knob and track put at the value at once (a slide under way ends).
  void Snap();
  // The knob is on its way between the ends.
  bool Sliding() const;

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnEnable() override;
  void Update() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  void Show(float value);
  float slideFrom_ = 0;
  float slideTime_ = kSlideSeconds;  // seconds into the slide; kSlideSeconds: at rest
  bool shownOn_ = false;
};

}  // namespace pinnet
