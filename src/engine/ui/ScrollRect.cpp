/*
 * Scrolls a content rectangle behind a viewport by changing its anchoredPosition, in answer to
 * drags, the wheel and normalized positions. UpdateBounds measures both rectangles in the
 * viewport's space and CalculateOffset compares them, so the bounds must be fresh before an offset
 * is asked for. A drag records its start, then places the content relative to it. LateUpdate
 * derives the velocity from that movement, uses it after release for inertia or the spring back,
 * and reports changed positions.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {
// Turns an overshoot into a smaller one that stays below the view size, with the same sign. For
// 100 in a view of 200: 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 is about 43.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A cheap approximation of e^-x that stays stable for long frames.
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // If the step went past the target, it lands exactly on it and stops, so the spring does not
  // swing.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
}  // namespace

void ScrollRect::UpdateBounds() {
  RectTransform* vp = viewport();
  Rect vr = vp->rect();
  view_ = {vr.min(), vr.max()};
  RectTransform* c = content();
  if (!c) {
    // Without content the bounds equal the view, which makes each offset zero.
    content_bounds_ = view_;
    return;
  }
  // The content's rectangle in the viewport's space.
  Affine2 toView = vp->WorldMatrix().Inverse() * c->WorldMatrix();
  Rect cr = c->rect();
  Vector2 pts[4] = {toView.Apply({cr.x, cr.y}), toView.Apply({cr.x, cr.y + cr.height}),
                    toView.Apply({cr.x + cr.width, cr.y + cr.height}), toView.Apply({cr.x + cr.width, cr.y})};
  // Grows a box round all four corners, because a rotated content has its extremes at any of them.
  Bounds b{pts[0], pts[0]};
  for (auto& p : pts) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view scrolls as if it filled it, aligned by its pivot.
  Vector2 excess = view_.size() - b.size();
  // With 100 to spare, pivot.x 0 adds it all on the right, and 0.5 adds 50 on each side.
  if (excess.x > 0) {
    b.min.x -= excess.x * c->pivot.x;
    b.max.x += excess.x * (1 - c->pivot.x);
  }
  if (excess.y > 0) {
    b.min.y -= excess.y * c->pivot.y;
    b.max.y += excess.y * (1 - c->pivot.y);
  }
  content_bounds_ = b;
}

// Returns the correction that brings the content back to the view's edge after a move by delta,
// zero if none is needed. With a view of 0 to 100 and content of 0 to 300, a delta of 20 leaves a
// gap on the left and gives -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = content_bounds_.min + delta, max = content_bounds_.max + delta;
  if (horizontal) {
    if (min.x > view_.min.x) offset.x = view_.min.x - min.x;
    else if (max.x < view_.max.x) offset.x = view_.max.x - max.x;
  }
  if (vertical) {
    if (max.y < view_.max.y) offset.y = view_.max.y - max.y;
    else if (min.y > view_.min.y) offset.y = view_.min.y - min.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content();
  if (!c) return;
  if (!horizontal) p.x = c->anchoredPosition.x;
  if (!vertical) p.y = c->anchoredPosition.y;
  if (p == c->anchoredPosition) return;
  c->anchoredPosition = p;
  // Keeps the bounds in step with the move, so the next CalculateOffset starts from the right
  // place.
  UpdateBounds();
}

float ScrollRect::NormalizedAxis(int a) {
  UpdateBounds();
  float cs = AxisOf(content_bounds_.size(), a), vs = AxisOf(view_.size(), a);
  float cmin = AxisOf(content_bounds_.min, a), vmin = AxisOf(view_.min, a);
  // Content that fits has no scroll range to divide by, so only 0 or 1 is reported.
  if (cs <= vs + 1e-4f) return vmin > cmin ? 1.0f : 0.0f;
  return (vmin - cmin) / (cs - vs);
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedAxis(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedAxis(1); }
Vector2 ScrollRect::normalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }

// The inverse of NormalizedAxis. With the view at 0 to 100 and content of size 300 starting at
// -50, the position is 50 / 200 = 0.25; asking for 0.5 wants a start of -100, a shift of -50.
void ScrollRect::SetNormalizedAxis(float v, int a) {
  RectTransform* c = content();
  if (!c) return;
  UpdateBounds();
  float hidden = AxisOf(content_bounds_.size(), a) - AxisOf(view_.size(), a);
  float wantedMin = AxisOf(view_.min, a) - v * hidden;
  float shift = wantedMin - AxisOf(content_bounds_.min, a);
  if (std::fabs(shift) < 0.01f) return;
  Vector2 p = c->anchoredPosition;
  Axis(p, a) += shift;
  c->anchoredPosition = p;
  // Otherwise leftover inertia would carry the content away from the position just set.
  velocity_ = {};
  UpdateBounds();
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedAxis(v.x, 0);
  SetNormalizedAxis(v.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  // A press alone stops coasting content, even if no drag follows.
  if (e.button == PointerEventData::Button::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::Button::Left || !isActiveAndEnabled() || !content()) return;
  UpdateBounds();
  // From where the press began, so the content stays under the finger past the drag threshold.
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), e.pressPosition, local)) return;
  pointerStart_ = local;
  contentStart_ = content()->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::Button::Left || !isActiveAndEnabled() || !content()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), e.position, local)) return;
  UpdateBounds();
  // Computed from the start of the drag each time, so errors do not add up. The offset first pulls
  // the content back to the edge; elastic movement then gives part of the overshoot back.
  Vector2 position = contentStart_ + (local - pointerStart_);
  Vector2 offset = CalculateOffset(position - content()->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::Button::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content()) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y = -delta.y;  // the wheel turned away scrolls towards the top
  // A list that scrolls one way takes whichever wheel direction is stronger.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content()->anchoredPosition + delta * (60.0f * scrollSensitivity);
  // Elastic content may pass the edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content()->anchoredPosition);
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnEnable() {
  // The first LateUpdate after enabling then only records the position and raises no event.
  hasPrev_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime;
  Vector2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
    Vector2 position = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      float& v = Axis(velocity_, a);
      float off = AxisOf(offset, a);
      if (movementType == MovementType::Elastic && off != 0) {
        float p = AxisOf(position, a);
        // The velocity goes in by reference, so a fling's speed carries over into the spring.
        Axis(position, a) = SmoothDamp(p, p + off, v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // 0.25 leaves half after 0.5 seconds.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Axis(position, a) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      UpdateBounds();
      position += CalculateOffset(position - c->anchoredPosition);
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vector2 nv = (c->anchoredPosition - prevPosition_) / dt;
    // Blends in the newest speed, by 0.2 at a dt of 0.02, so the release speed does not hang on a
    // single frame.
    velocity_ = Vector2::Lerp(velocity_, nv, std::min(1.0f, dt * 10));
  }
  // Must follow the velocity step, which needs the old prevPosition_. It is stored after the
  // event, so a move made by a listener is not reported again.
  if (!hasPrev_ || c->anchoredPosition != prevPosition_) {
    if (hasPrev_) onValueChanged.Raise(normalizedPosition());
    prevPosition_ = c->anchoredPosition;
    hasPrev_ = true;
  }
}

void ScrollRect::Deserialize(PropertyReader& p) {
  GameObject* g = nullptr;
  if (p.ReadNode("content", g)) content_ = g;
  if (p.ReadNode("viewport", g)) viewport_ = g;
  p.Read("horizontal", horizontal);
  p.Read("vertical", vertical);
  int m = static_cast<int>(movementType);
  if (p.ReadEnum("movementType", m, {{"unrestricted", 0}, {"elastic", 1}, {"clamped", 2}})) movementType = static_cast<MovementType>(m);
  p.Read("elasticity", elasticity);
  p.Read("inertia", inertia);
  p.Read("decelerationRate", decelerationRate);
  p.Read("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
