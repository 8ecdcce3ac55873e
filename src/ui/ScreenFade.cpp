/*
 * Eases the image's canvas alpha from 0 up to `alpha` each time the component is enabled, one step
 * per frame.
 */
#include "ui/ScreenFade.h"

#include "engine/Time.h"
#include "engine/render/Graphic.h"

namespace pinnet {

void ScreenFade::OnEnable() { StartRoutine(FadingIn()); }

engine::Routine ScreenFade::FadingIn() {
  auto* image = GetComponent<engine::Image>();
  if (!image) co_return;
  image->SetCanvasAlpha(0);
  for (float e = 0; e < kFadeInSeconds; e += engine::Time::unscaledDeltaTime) {
    image->SetCanvasAlpha(alpha * e / kFadeInSeconds);
    co_await engine::NextFrame();
  }
  // The loop ends before the full value is reached.
  image->SetCanvasAlpha(alpha);
}

}  // namespace pinnet
