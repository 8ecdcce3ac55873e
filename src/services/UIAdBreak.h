#pragma once
// The ad-break notice shown before every interstitial: a small card, "Ad break", over a light
// dim that holds touches back, with a bar filling up until the ad comes. It stays `delay`
// seconds of game time, then hides and runs `end`.
#include <functional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Image;
}

namespace pinnet {

class UIAdBreak : public UILayer {
 public:
  engine::Ref<engine::Image> progress;  // fills up over the break

  int Order() const override { return 3; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }
  using UILayer::Show;
  // A second notice while one shows starts the break over; the first one's `end` does not run.
  void Show(float delay, std::function<void()> end);

  void Awake() override;

 private:
  engine::Routine Counting(float delay, std::function<void()> end);
  engine::RoutineHandle counting_{};
};

// The scenario command `ad-break`.
void RegisterAdBreakCommands();

}  // namespace pinnet
