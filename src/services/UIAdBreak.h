#pragma once
// Stand-in until the ad-mediation issue brings the ad-break notice's look: the layer is shown
// for `delay` seconds of game time, then hides and runs `end`.
#include <functional>

#include "ui/UILayer.h"

namespace pinnet {

class UIAdBreak : public UILayer {
 public:
  int Order() const override { return 3; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }
  using UILayer::Show;
  void Show(float delay, std::function<void()> end);
};

}  // namespace pinnet
