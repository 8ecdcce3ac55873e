/*
 * Plays the unboxing flash on a timer: Show blanks the flash image and starts Flash, which waits,
 * drives the image's alpha from the curve each frame and finally hides the layer. The image is
 * bound in Awake, and a curve left empty gets a default there.
 */
#include "rewards/UIRewardUnboxing.h"

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "util/GameHelper.h"

namespace pinnet {

void UIRewardUnboxing::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(flashImage, "flashImage");
  // A quick white-out and a slower fade.
  if (flashCurve.length() == 0) flashCurve = engine::AnimationCurve({{0, 0, 0, 6}, {0.2f, 1, 0, 0}, {1, 0, 0, 0}});
}

void UIRewardUnboxing::Deserialize(engine::PropertyReader& props) {
  props.Read("flashDuration", flashDuration);
  engine::ReadCurve(props, "flashCurve", flashCurve);
}

void UIRewardUnboxing::Show() {
  UILayer::Show();
  SetFlashAlpha(0);
  // Show may be called again while a flash is running; the old routine would otherwise reach its
  // Hide and close the layer early.
  StopAllRoutines();
  StartRoutine(Flash());
}

void UIRewardUnboxing::SetFlashAlpha(float alpha) {
  if (flashImage) flashImage->color = flashImage->color.WithAlpha(alpha);
}

engine::Routine UIRewardUnboxing::Flash() {
  co_await GameHelper::GetWaitForSeconds(kBuildUp);
  for (float t = 0; t < flashDuration; t += engine::Time::deltaTime) {
    SetFlashAlpha(flashCurve.Evaluate(t / flashDuration));
    co_await engine::NextFrame();
  }
  SetFlashAlpha(0);
  co_await GameHelper::GetWaitForSeconds(kAfterFlash);
  Hide();
}

}  // namespace pinnet
