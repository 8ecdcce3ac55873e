/*
 * Flies one reward piece as a routine: a pop from the burst centre to where the piece was placed,
 * a hover, then an arc to the target. Move stores the callback and starts the routine, which reads
 * the piece's own position as its place in the ring, so the caller must position the piece first.
 * Cancel stops the routine and drops the callback.
 */
#include "rewards/UICollectItem.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/Easing.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"

namespace pinnet {

// From (0,0) to (2,0) with offset 1, right is (0,-1) and the centre (1,-1). The turn is -90
// degrees, so s 0.5 gives about (1, 0.41): a centre on the right makes the arc bow to the left. z
// is blended in a straight line.
engine::Vector3 ArcPoint(engine::Vector3 start, engine::Vector3 end, float centreOffset, float s) {
  engine::Vector2 a0 = start.xy(), b0 = end.xy();
  engine::Vector2 chord = b0 - a0;
  float length = chord.Length();
  // So short a chord has no usable direction, and dividing by its length would spoil the result.
  if (length < 1e-6f) return start;
  engine::Vector2 right{chord.y / length, -chord.x / length};
  engine::Vector2 centre = (a0 + b0) * 0.5f + right * centreOffset;
  engine::Vector2 a = a0 - centre, b = b0 - centre;
  // The signed angle from a to b, at most half a turn, so the point goes the shorter way round the
  // centre.
  float turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * s;
  float ra = a.Length(), rb = b.Length();
  float radius = ra + (rb - ra) * s;
  float c = std::cos(turn), sn = std::sin(turn);
  engine::Vector2 dir = ra > 1e-6f ? a / ra : engine::Vector2{1, 0};
  engine::Vector2 turned{dir.x * c - dir.y * sn, dir.x * sn + dir.y * c};
  engine::Vector2 p = centre + turned * radius;
  return {p.x, p.y, start.z + (end.z - start.z) * s};
}

void UICollectItem::Awake() {
  ControlBinder bind(*this);
  bind(itemIcon, "itemIcon");
  // Slow off the mark, quick into the counter.
  if (curve.length() == 0) curve = engine::AnimationCurve({{0, 0, 0, 0.4f}, {1, 1, 1.9f, 0}});
}

void UICollectItem::Deserialize(engine::PropertyReader& props) {
  props.Read("tweenDelay", tweenDelay);
  props.Read("tweenSpeed", tweenSpeed);
  props.Read("popTime", popTime);
  props.Read("arrivalScale", arrivalScale);
  props.Read("turnAngle", turnAngle);
  props.Read("turnRate", turnRate);
  props.Read("arcCentre", arcCentre);
  engine::ReadCurve(props, "curve", curve);
}

void UICollectItem::Move(std::shared_ptr<engine::Sprite> icon, engine::Vector3 startPos, engine::Vector3 endPos,
                         std::function<void()> end) {
  // This replaces the callback of a flight still under way; that flight is stopped below and its
  // old callback never runs.
  endEvent = std::move(end);
  if (itemIcon && icon) itemIcon->SetSprite(std::move(icon));
  if (flight_.id) StopRoutine(flight_);
  flight_ = StartRoutine(Flying(startPos, endPos));
}

void UICollectItem::Cancel() {
  if (flight_.id) StopRoutine(flight_);
  flight_ = {};
  endEvent = nullptr;
  gameObject()->SetActive(false);
}

engine::Routine UICollectItem::Flying(engine::Vector3 burstCentre, engine::Vector3 endPos) {
  engine::RectTransform& t = transform();
  const engine::Vector3 ring = t.position();
  // A random phase keeps the pieces of one burst from tumbling in step.
  const float phase = engine::Random::Range(0.0f, 2 * engine::kPi);
  float elapsed = 0;
  auto place = [&](engine::Vector3 position, float scale) {
    t.SetPosition(position);
    t.localScale = {scale, scale, 1};
    t.localEulerAngles = {0, turnAngle * std::sin(phase + 2 * engine::kPi * turnRate * elapsed), 0};
  };

  // Out of the burst centre into the ring, overshooting a little.
  const float pop = std::min(popTime, tweenDelay);
  // The pop is capped at the delay, and a pop of 0 skips the loop before k could divide by it.
  while (elapsed < pop) {
    float k = elapsed / pop;
    place(engine::Vector3::Lerp(burstCentre, ring, engine::EaseValue(engine::Ease::OutBack, k)),
          0.35f + 0.65f * engine::EaseValue(engine::Ease::OutBack, std::min(1.0f, 1.4f * k)));
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
  }
  // A breath in the ring, then the flight.
  while (elapsed < tweenDelay) {
    place(ring, 1);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
  }
  // Read from the piece rather than taken from ring, so a delay that ends with the pop causes no
  // jump.
  const engine::Vector3 start = t.position();
  const float distance = (start - endPos).Length();
  const float side = engine::Random::Value() < 0.5f ? 1.0f : -1.0f;
  const float offset = side * distance * engine::Random::Range(arcCentre.x, arcCentre.y);
  // With no distance or no speed the piece lands at once.
  if (distance > 1e-5f && tweenSpeed > 0) {
    // The curve reshapes the progress, not the duration: at speed 12 a distance of 6 takes half a
    // second.
    for (float travelled = 0; travelled <= distance; travelled += engine::Time::deltaTime * tweenSpeed) {
      float s = curve.Evaluate(engine::Clamp01(travelled / distance));
      place(ArcPoint(start, endPos, offset, s), 1 + (arrivalScale - 1) * engine::Clamp01(s));
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime;
    }
  }
  // Off before the callback: a callback that hides the collector finds this piece done.
  std::function<void()> end = std::move(endEvent);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  endEvent = nullptr;
  gameObject()->SetActive(false);
  if (end) end();
}

}  // namespace pinnet
