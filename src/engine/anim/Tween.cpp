/*
 * Runs each tween as one coroutine, Run, given a getter for the start value and a setter that
 * blends start and target by an eased weight. The public functions supply those two lambdas and a
 * Guard, which lets the loop stop once the target is gone. Guard and lambdas are passed by value
 * because the routine outlives the call that made it.
 */
#include "engine/anim/Tween.h"

#include "engine/Time.h"
#include "engine/Tint.h"

namespace engine::Tween {
namespace {

float Delta(TweenClock clock) { return clock == TweenClock::Real ? Time::unscaledDeltaTime : Time::deltaTime; }

// Holds whatever a tween drives so it can tell when that is gone.
struct Guard {
  Ref<GameObject> node;
  Ref<Component> component;
  // Tells a tween with nothing to watch from one whose target is gone, as both have empty refs.
  bool guarded = false;
  bool alive() const { return !guarded || node || component; }
};

Guard GuardOf(RectTransform& t) { return {Ref<GameObject>(t.gameObject()), {}, true}; }

Guard GuardOf(TintTarget& target) {
  // A target that is not a component gets no guard, so it must outlive the tween.
  if (auto* c = dynamic_cast<Component*>(&target)) return {{}, Ref<Component>(c), true};
  return {};
}

// Every tween is this loop over a value type with get and set.
template <typename V, typename Get, typename Set>
Routine Run(Guard guard, V to, float seconds, Easing ease, TweenClock clock, Get get, Set set) {
  if (!guard.alive()) co_return;
  const V from = get();
  float elapsed = 0;
  // With seconds 0.5 and frames of 0.25 the weights are ease(0), ease(0.5), then a plain 1 from
  // the last set, whatever the easing gives there. Zero or negative seconds skip the loop, so
  // nothing divides by zero and the target is set at once.
  while (elapsed < seconds) {
    set(from, to, ease(elapsed / seconds));
    co_await NextFrame();
    // The target may have been destroyed during the wait, so this comes before set uses its raw
    // pointer.
    if (!guard.alive()) co_return;
    elapsed += Delta(clock);
  }
  set(from, to, 1.0f);
}

}  // namespace

Routine Move(RectTransform& transform, Vector2 to, float seconds, Easing ease, TweenClock clock) {
  RectTransform* t = &transform;
  return Run(GuardOf(transform), to, seconds, std::move(ease), clock, [t] { return t->anchoredPosition; },
             [t](Vector2 a, Vector2 b, float e) { t->anchoredPosition = a + (b - a) * e; });
}

Routine MoveWorld(RectTransform& transform, Vector3 to, float seconds, Easing ease, TweenClock clock) {
  RectTransform* t = &transform;
  return Run(GuardOf(transform), to, seconds, std::move(ease), clock, [t] { return t->position(); },
             [t](Vector3 a, Vector3 b, float e) { t->SetPosition(a + (b - a) * e); });
}

Routine Scale(RectTransform& transform, Vector3 to, float seconds, Easing ease, TweenClock clock) {
  RectTransform* t = &transform;
  return Run(GuardOf(transform), to, seconds, std::move(ease), clock, [t] { return t->localScale; },
             [t](Vector3 a, Vector3 b, float e) { t->localScale = a + (b - a) * e; });
}

Routine Rotate(RectTransform& transform, float toDegrees, float seconds, Easing ease, TweenClock clock) {
  RectTransform* t = &transform;
  // The angle is blended as a plain number: from 350 to 10, a weight of 0.5 gives 180.
  return Run(GuardOf(transform), toDegrees, seconds, std::move(ease), clock, [t] { return t->localEulerAngles.z; },
             [t](float a, float b, float e) { t->localEulerAngles.z = a + (b - a) * e; });
}

Routine Fade(TintTarget& target, float toAlpha, float seconds, Easing ease, TweenClock clock) {
  TintTarget* g = &target;
  return Run(GuardOf(target), toAlpha, seconds, std::move(ease), clock, [g] { return g->GetAlpha(); },
             [g](float a, float b, float e) { g->SetAlpha(a + (b - a) * e); });
}

Routine Tint(TintTarget& target, Color to, float seconds, Easing ease, TweenClock clock) {
  TintTarget* g = &target;
  return Run(GuardOf(target), to, seconds, std::move(ease), clock, [g] { return g->GetTint(); },
             [g](Color a, Color b, float e) {
               // Alpha is blended too, so the target colour must carry the wanted alpha.
               g->SetTint({a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e});
             });
}

Routine Value(float from, float to, float seconds, std::function<void(float)> apply, Easing ease, TweenClock clock) {
  // There is no target to watch, so whatever apply captures must last until the tween ends.
  return Run(Guard{}, to, seconds, std::move(ease), clock, [from] { return from; },
             [fn = std::move(apply)](float a, float b, float e) {
               if (fn) fn(a + (b - a) * e);
             });
}

}  // namespace engine::Tween
