#include "story/UIGuide.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "engine/render/Graphic.h"
#include "story/GuideHand.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIGuide::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(cutout, "cutout");
  bind(cutoutImage, "window");
  bind(cutoutRim, "rim");
  bind(cutoutGlow, "glow");
  bind(background, "background");
  bind(buttonHandle, "buttonHandle");
  bind(buttonObject, "buttonObject");
  bind(hand, "hand");
  if (buttonHandle) buttonHandle->onClick.Add([this] { OnButtonHandleClick(); });
}

void UIGuide::SetTouchPoint(engine::Vector3 position, engine::Vector2 size, float ppu, bool focus,
                            std::function<void()> click) {
  onClick = std::move(click);
  if (cutout) cutout->transform().sizeDelta = size;
  // Its node, so that the window's glow goes with it.
  if (engine::Image* image = cutoutImage.get()) image->gameObject()->SetActive(focus);
  ppu_ = ppu;
  if (buttonObject) buttonObject->SetActive(false);
  UILayer::Show();
  if (focus_.id) StopRoutine(focus_);
  focus_ = StartRoutine(Focus(position, [this] {
    if (buttonObject) buttonObject->SetActive(true);
    if (GuideHand* h = hand.get()) h->SetTouch(h->transform().position());
  }));
}

engine::Routine UIGuide::Focus(engine::Vector3 position, std::function<void()> onEnd) {
  if (!cutout) {
    // Without its window the overlay cannot show the control; the step still ends in its action.
    onEnd();
    co_return;
  }
  engine::RectTransform& window = cutout->transform();
  window.SetPosition(position);
  if (background) {
    engine::RectTransform& back = background->transform();
    back.SetPosition({0, 0, back.position().z});
  }
  window.localScale = {kZoomFrom, kZoomFrom, 1};
  ZoomPictures(kZoomFrom);
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
    if (elapsed >= kFocusTime) break;
    // Each frame a growing share of the way that is left: fast at first, settling on the control.
    float a = std::clamp(2 * elapsed, 0.0f, 1.0f);
    engine::Vector3 s = window.localScale;
    window.localScale = {s.x + (1 - s.x) * a, s.y + (1 - s.y) * a, 1};
    ZoomPictures(window.localScale.x);
  }
  ZoomPictures(1);  // settled: the step's own corners
  onEnd();
}

// The window's edges keep their on-screen width while it zooms in: its pictures are then made
// once at their settled size instead of at up to ten times it (a screen-sized raster each frame).
void UIGuide::ZoomPictures(float zoom) {
  if (engine::Image* image = cutoutImage.get()) image->pixelsPerUnitMultiplier = ppu_ * zoom;
  if (engine::Image* rim = cutoutRim.get()) rim->pixelsPerUnitMultiplier = ppu_ * zoom;
  if (engine::Image* glow = cutoutGlow.get()) glow->pixelsPerUnitMultiplier = zoom;
}

void UIGuide::OnButtonHandleClick() {
  if (buttonObject) buttonObject->SetActive(false);
  std::function<void()> click = std::move(onClick);
  onClick = nullptr;
  // Closed before the action runs, so that an action opening the next step keeps it shown.
  Hide();
  if (click) click();
}

bool UIGuide::Answering() const { return IsShown() && buttonObject && buttonObject->activeInHierarchy(); }

}  // namespace pinnet
