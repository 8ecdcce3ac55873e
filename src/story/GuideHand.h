#pragma once
// The tutorial's pointing hand, placed inside a screen (template UI/Widgets/GuideHand): it taps
// on one point, walks back and forth over several points tapping at each, or shows a drag from
// one point to another, carrying an item's picture. It only points; it blocks nothing.
// Switching its object off ends whatever hint runs; every Set* replaces the running hint.
//
// Its pose is the side its body comes from, so that the fingertip touches the point while the
// hand covers what lies on the other sides: the template's rotation, or ComeFrom. Where the
// hand would reach off the screen in that pose, it takes the pose's mirror image.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace pinnet {

class GuideHand : public engine::Component {
 public:
  // Animator states of the hand.
  static constexpr const char* kTouchLoop = "TouchLoop";  // tapping in place, once a second
  static constexpr const char* kTouch = "Touch";          // one tap of a walk
  static constexpr const char* kIdle = "Idle";            // hovering
  // The walk over several points: the press, the ripple after it, the move to the next point.
  static constexpr float kTouchTime = 1.0f;
  static constexpr float kRippleTime = 1.0f;
  static constexpr float kMoveTime = 0.5f;
  // The drag hint: the move, and the pause at the target before it starts over.
  static constexpr float kDragTime = 1.0f;
  static constexpr float kDragPause = 0.5f;

  // Bound by node name from the hand's template.
  engine::Ref<engine::Image> icon;         // the item carried during a drag hint
  engine::Ref<engine::Animator> animator;  // on the hand's own node
  engine::Ref<engine::GameObject> touchFX; // the tap ripple
  engine::Ref<engine::GameObject> picture; // the hand's own picture, which must stay on the screen

  // Poses: degrees turned from a hand that comes from straight below, finger up; a negative pose
  // brings its body round to the left (-90: from the left, finger pointing right).
  static constexpr float kFromBelow = 0;
  static constexpr float kFromAbove = 180;
  // How far the hand draws back along its finger between taps (its animations' lift).
  static constexpr float kLift = 26;

  // The pose for the hints that follow (they take its mirror image where it would leave the screen).
  void ComeFrom(float degrees);
  float Pose() const { return pose_; }

  // A tap hint on one world position.
  void SetTouch(engine::Vector3 position);
  // Walks over the world positions 0, 1, ..., n-1, n-2, ..., 0, 1, ... tapping at each; over a
  // single point it keeps tapping in place. No points is a programmer error.
  void SetTouch(const std::vector<engine::Vector3>& points);
  // A drag from one world position to another, carrying `picture` (none: a bare hand), over
  // and over.
  void SetDrag(engine::Vector3 from, engine::Vector3 to, std::shared_ptr<engine::Sprite> picture);

  void Awake() override;

 private:
  void Begin();
  // Turns to the pose, or its mirror image, in which the hand stays on the screen at every point.
  void Turn(const std::vector<engine::Vector3>& points);
  float Overflow(engine::Vector3 point);
  void SetIcon(bool on);
  void SetTouchFX(bool on);
  void Play(const char* state);
  engine::Routine TouchMultiPoints(std::vector<engine::Vector3> points);
  engine::Routine Dragging(engine::Vector3 from, engine::Vector3 to);
  float pose_ = kFromBelow;
};

}  // namespace pinnet
