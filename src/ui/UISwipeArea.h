#pragma once
// Turns a press and drag into one of four swipe directions, at most one per press, decided by
// the first drag event. Its handlers are public, so another receiver (a drop area over it) can
// pass its own pointer events on.
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/EventSystem.h"

namespace pinnet {

class UISwipeArea : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
 public:
  // Exactly one of up (0, 1), down (0, -1), left (-1, 0), right (1, 0).
  engine::Event<engine::Vector2> onSwipe;
  engine::Vector2 pressPosition;  // screen pixels
  engine::Vector2 direction;      // reported for this press; zero when none yet

  // The direction of a movement: the larger axis wins, a diagonal counts as sideways, no
  // movement as left.
  static engine::Vector2 DirectionOf(engine::Vector2 movement);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace pinnet
