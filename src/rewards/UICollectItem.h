#pragma once
// One flying piece of a reward (a coin, a star): it pops out of the burst to its place in the
// ring, hovers for a moment, then flies along an arc into the counter, tumbling like a tossed
// coin and shrinking a little as it arrives; on landing it runs its end callback and switches
// itself off for reuse.
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationCurve.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace pinnet {

class UICollectItem : public engine::Component {
 public:
  std::function<void()> endEvent;  // runs when the piece lands
  float tweenDelay = 0.4f;         // seconds from the burst to the start of the flight
  float tweenSpeed = 12;           // world units of distance per second: a flight lasts distance / speed
  float popTime = 0.22f;           // of the delay, the pop out of the burst centre into the ring
  float arrivalScale = 0.75f;      // the piece's size as it lands
  float turnAngle = 55;            // the turn about the vertical axis swings this far either way,
  float turnRate = 1.4f;           // this many times a second (a tumbling coin that never shows its edge)
  // How far the arc bows to the side: its centre lies this many chord lengths from the chord's
  // middle (a random value in the range, on a random side). Larger is flatter.
  engine::Vector2 arcCentre{0.55f, 1.1f};
  engine::Ref<engine::Image> itemIcon;
  engine::AnimationCurve curve;  // progress along the arc over normalised flight time

  // Flies the piece, already placed at its ring position, from `startPos` (the burst centre)
  // to `endPos`, both world positions; `end` runs on landing.
  void Move(std::shared_ptr<engine::Sprite> icon, engine::Vector3 startPos, engine::Vector3 endPos, std::function<void()> end);
  // Ends the flight where it is without running the end callback, and switches the piece off.
  void Cancel();
  bool InFlight() const { return engine::Routines::IsRunning(flight_); }

  void Awake() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  engine::Routine Flying(engine::Vector3 burstCentre, engine::Vector3 endPos);
  engine::RoutineHandle flight_{};
};

// A point of the arc from `start` to `end` at progress s (0..1): the centre lies
// `centreOffset` to the right of the chord's middle (negative: to the left), and the point turns
// about it from start to end, its distance from the centre blending from one end's to the
// other's. s 0 is start, s 1 is end.
engine::Vector3 ArcPoint(engine::Vector3 start, engine::Vector3 end, float centreOffset, float s);

}  // namespace pinnet
