#pragma once
// The unboxing moment: a gift box shakes harder and harder over its glow for two seconds, then
// a white flash bursts over the screen (its brightness following flashCurve), and the layer
// closes itself and is gone. No screen opens it yet; a gift-box control of a later screen will.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationCurve.h"
#include "ui/UILayer.h"

namespace engine {
class Image;
}

namespace pinnet {

class UIRewardUnboxing : public UILayer {
 public:
  static constexpr float kBuildUp = 2.0f;     // seconds of the shaking box before the flash
  static constexpr float kAfterFlash = 0.5f;  // seconds after the flash before it closes

  engine::Ref<engine::Image> flashImage;
  float flashDuration = 0.4f;
  engine::AnimationCurve flashCurve;  // the flash's alpha over normalised time

  int Order() const override { return 2; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void Show() override;

  void Awake() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  engine::Routine Flash();
  void SetFlashAlpha(float alpha);
};

}  // namespace pinnet
