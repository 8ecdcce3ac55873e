#pragma once
// Tweens for code: routines that move, scale, turn, fade or tint something over time along an
// easing, for screens that animate in code.
//
//   co_await Tween::Move(panel->transform(), {0, 120}, 0.3f, Ease::OutBack);
//   co_await Tween::Fade(*group, 0, 0.25f, Ease::Linear, TweenClock::Real);
//   StartRoutine(Tween::Scale(icon->transform(), {1.2f, 1.2f, 1}, 0.2f, Easing::Of(curve)));
//
// Each tween starts from the current value, sets the eased value every frame and ends on the
// exact target after `seconds` of its clock (game time by default: it stands still while the
// time scale is 0). A tween whose target object is destroyed ends quietly.
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Easing.h"

namespace engine {

class TintTarget;

enum class TweenClock { Game, Real };

namespace Tween {

// Anchored position.
Routine Move(RectTransform& transform, Vector2 to, float seconds, Easing ease = {}, TweenClock clock = TweenClock::Game);
// World position.
Routine MoveWorld(RectTransform& transform, Vector3 to, float seconds, Easing ease = {}, TweenClock clock = TweenClock::Game);
Routine Scale(RectTransform& transform, Vector3 to, float seconds, Easing ease = {}, TweenClock clock = TweenClock::Game);
// Rotation about z, in degrees (from the current angle, not the shortest way round).
Routine Rotate(RectTransform& transform, float toDegrees, float seconds, Easing ease = {}, TweenClock clock = TweenClock::Game);
// Alpha or colour of an image, a text or a canvas group (a component that takes a tint).
Routine Fade(TintTarget& target, float toAlpha, float seconds, Easing ease = {}, TweenClock clock = TweenClock::Game);
Routine Tint(TintTarget& target, Color to, float seconds, Easing ease = {}, TweenClock clock = TweenClock::Game);
// Any value: `apply` gets from + (to - from) * ease(fraction) every frame.
Routine Value(float from, float to, float seconds, std::function<void(float)> apply, Easing ease = {},
              TweenClock clock = TweenClock::Game);

}  // namespace Tween
}  // namespace engine
