#pragma once
// The screen fade's own look: each time the dimming panel comes up it eases in over a moment of
// real time instead of snapping on, also while the game is paused under an ad.
#include "engine/Object.h"

namespace pinnet {

class ScreenFade : public engine::Component {
 public:
  static constexpr float kFadeInSeconds = 0.15f;
  float alpha = 0.75f;  // the dimming it settles at

  void OnEnable() override;

 private:
  engine::Routine FadingIn();
};

}  // namespace pinnet
