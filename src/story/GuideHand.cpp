/*
 * Drives a hint hand that taps on one point, walks over several, or repeats a drag. Each hint goes
 * through Begin, which stops the running routine and switches the object on, then Turn, which
 * picks the rotation that keeps the picture on screen. Walks and drags then run as routines that
 * loop while the object is active, whereas a single tap is left to the animator's looping state.
 */
#include "story/GuideHand.h"

#include <algorithm>
#include <utility>

#include "engine/App.h"
#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Layout.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "util/GameHelper.h"

namespace pinnet {

void GuideHand::Awake() {
  ControlBinder bind(*this);
  bind(icon, "icon");
  bind(touchFX, "touchFX");
  bind.Optional(picture, "picture");
  // Turn rotates the transform but leaves pose_ alone, so a mirrored hint does not change the pose
  // the next one starts from.
  pose_ = transform().localEulerAngles.z;
  animator = GetComponent<engine::Animator>();
  if (!animator) engine::Log::Error("GuideHand '" + gameObject()->Path() + "': no Animator on the hand; it points without moving");
  SetIcon(false);
}

void GuideHand::Begin() {
  // A hint replaces the one running, also when the screen did not switch the hand off first.
  StopAllRoutines();
  // Must come before StartRoutine: both routines test activeInHierarchy first and would end at
  // once on an inactive hand.
  gameObject()->SetActive(true);
}

void GuideHand::ComeFrom(float degrees) {
  pose_ = degrees;
  transform().localEulerAngles.z = degrees;
}

// How far the hand's picture, drawn back by its lift, would reach past the screen's edges with
// its fingertip at the point: the sum over the four edges, in pixels.
float GuideHand::Overflow(engine::Vector3 point) {
  // Moves the hand to the point in order to measure it, so the caller has to place it again. With
  // a lift of 26 pixels, a picture whose left edge is at x = 10 counts 16 over on that side.
  engine::GameObject* g = picture.get();
  if (!g) return 0;
  transform().SetPosition(point);
  engine::Rect r = engine::RectTransformUtility::ScreenRect(g->transform());
  float lift = kLift * GameUI::CanvasScaleFactor();
  float w = static_cast<float>(engine::App::ScreenWidth()), h = static_cast<float>(engine::App::ScreenHeight());
  return std::max(0.0f, lift - r.x) + std::max(0.0f, r.x + r.width + lift - w) + std::max(0.0f, lift - r.y) +
         std::max(0.0f, r.y + r.height + lift - h);
}

// Sums the overflow over all points for the pose and then its mirror. If 30 degrees gives 12
// pixels and -30 gives 5, -30 wins; a tie keeps the pose itself.
void GuideHand::Turn(const std::vector<engine::Vector3>& points) {
  if (points.empty() || !picture) return;
  engine::UpdateLayout();
  float best = pose_, least = -1;
  for (float pose : {pose_, -pose_}) {
    transform().localEulerAngles.z = pose;
    float over = 0;
    for (engine::Vector3 p : points) over += Overflow(p);
    if (least < 0 || over < least) {
      least = over;
      best = pose;
    }
    if (over == 0) break;
  }
  transform().localEulerAngles.z = best;
  transform().SetPosition(points[0]);
}

// The item's node is switched, not only its image, so that the item is plainly gone.
void GuideHand::SetIcon(bool on) {
  if (engine::Image* image = icon.get()) image->gameObject()->SetActive(on && image->sprite());
}

void GuideHand::SetTouchFX(bool on) {
  if (engine::GameObject* fx = touchFX.get()) fx->SetActive(on);
}

void GuideHand::Play(const char* state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
}

void GuideHand::SetTouch(engine::Vector3 position) {
  Begin();
  SetIcon(false);
  SetTouchFX(true);
  Turn({position});
  // Turn returns before placing the hand when there is no picture, so the position is set here as
  // well.
  transform().SetPosition(position);
  Play(kTouchLoop);
}

void GuideHand::SetTouch(const std::vector<engine::Vector3>& points) {
  ENGINE_ASSERT(!points.empty(), "GuideHand::SetTouch(points) needs at least one point; use SetTouch(position) for one");
  if (points.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  Begin();
  SetIcon(false);
  SetTouchFX(false);
  Turn(points);
  StartRoutine(TouchMultiPoints(points));
}

// Takes the points by value because the routine outlives the call that started it.
engine::Routine GuideHand::TouchMultiPoints(std::vector<engine::Vector3> points) {
  const int count = static_cast<int>(points.size());
  int index = 0, sign = 1;
  transform().SetPosition(points[0]);
  while (gameObject()->activeInHierarchy()) {
    Play(kTouch);
    co_await GameHelper::GetWaitForSeconds(kTouchTime);
    SetTouchFX(true);
    co_await GameHelper::GetWaitForSeconds(kRippleTime);
    SetTouchFX(false);
    engine::Vector3 start = points[index];
    int next = index + sign;
    // Turns back at either end: with three points, index 2 going up gives 3, so the sign flips and
    // next becomes 1.
    if (next < 0 || next >= count) {
      sign = -sign;
      next = index + sign;
    }
    // A single point has nowhere to go: the hand stays and taps again.
    if (next < 0 || next >= count) next = index;
    float elapsed = 0;
    while (true) {
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime;
      // The factor 2 completes the move in half a second, matching kMoveTime; a change to one
      // needs the other.
      transform().SetPosition(engine::Vector3::Lerp(start, points[next], std::clamp(2 * elapsed, 0.0f, 1.0f)));
      if (elapsed >= kMoveTime) break;
    }
    index = next;
  }
}

void GuideHand::SetDrag(engine::Vector3 from, engine::Vector3 to, std::shared_ptr<engine::Sprite> picture) {
  Begin();
  SetTouchFX(false);
  Play(kIdle);
  if (engine::Image* image = icon.get()) image->SetSprite(std::move(picture));
  // Comes after SetSprite, since SetIcon keeps the node off while the image has no sprite.
  SetIcon(true);
  Turn({from, to});
  StartRoutine(Dragging(from, to));
}

engine::Routine GuideHand::Dragging(engine::Vector3 from, engine::Vector3 to) {
  while (gameObject()->activeInHierarchy()) {
    SetIcon(true);
    transform().SetPosition(from);
    float elapsed = 0;
    while (true) {
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime;
      if (elapsed >= kDragTime) break;
      transform().SetPosition(engine::Vector3::Lerp(from, to, elapsed / kDragTime));
    }
    // The loop breaks before its last Lerp, so the hand is put exactly on the target here.
    transform().SetPosition(to);
    SetIcon(false);
    co_await GameHelper::GetWaitForSeconds(kDragPause);
  }
}

}  // namespace pinnet
