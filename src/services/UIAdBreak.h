#pragma once
// Stand-in until the ad-mediation issue brings the ad-break notice's look: the layer is shown
// for `delay` seconds of game time, then hides and runs `end`.
#include <functional>

#include "ui/UILayer.h"

namespace pinnet {

class UIAdBreak : public UILayer {
 public:
  bool UseManualHide() const override { return true; }
  using UILayer::Show;
  void Show(float delay, std::function<void()> end);
};

}  // namespace pinnet
