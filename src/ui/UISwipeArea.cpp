/*
 * Reduces the first drag after a press to one axis direction, then stays silent until the release
 * clears the stored direction.
 */
#include "ui/UISwipeArea.h"

#include <cmath>

namespace pinnet {

engine::Vector2 UISwipeArea::DirectionOf(engine::Vector2 movement) {
  float length = movement.Length();
  // Guards the division; a tiny movement becomes zero and falls through to left.
  engine::Vector2 d = length > 1e-5f ? movement / length : engine::Vector2{0, 0};
  // A movement of (3, -4) becomes (0.6, -0.8): y is larger and negative, so down.
  if (std::fabs(d.x) < std::fabs(d.y)) return d.y > 0 ? engine::Vector2{0, 1} : engine::Vector2{0, -1};
  return d.x > 0 ? engine::Vector2{1, 0} : engine::Vector2{-1, 0};
}

void UISwipeArea::OnPointerDown(engine::PointerEventData& e) { pressPosition = e.position; }

void UISwipeArea::OnDrag(engine::PointerEventData& e) {
  if (direction.x * direction.x + direction.y * direction.y >= 1e-10f) return;
  direction = DirectionOf(e.position - pressPosition);
  onSwipe.Raise(direction);
}

void UISwipeArea::OnPointerUp(engine::PointerEventData&) {
  pressPosition = {0, 0};
  direction = {0, 0};
}

}  // namespace pinnet
