/*
 * Maps progress through a segment, 0 to 1, to a blend factor, using either a named formula or a
 * keyframe curve. An Easing holds one or the other, and its call operator picks the curve when
 * there is one. One table ties the enum values to their JSON names and serves the lookups in both
 * directions as well as the error message. Factors may leave 0..1 for the back and elastic shapes
 * and for curves, so callers must not assume a bounded result.
 */
#include "engine/anim/Easing.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/anim/AnimationCurve.h"

namespace engine {
namespace {

struct Named {
  Ease ease;
  const char* name;
};
// EaseIn and InQuad share a formula in EaseValue but have entries of their own, so each turns back
// into the name it was read from.
constexpr Named kNames[] = {
    {Ease::Linear, "linear"},         {Ease::Constant, "constant"},       {Ease::EaseIn, "easeIn"},
    {Ease::EaseOut, "easeOut"},       {Ease::EaseInOut, "easeInOut"},     {Ease::InSine, "easeInSine"},
    {Ease::OutSine, "easeOutSine"},   {Ease::InOutSine, "easeInOutSine"}, {Ease::InQuad, "easeInQuad"},
    {Ease::OutQuad, "easeOutQuad"},   {Ease::InOutQuad, "easeInOutQuad"}, {Ease::InCubic, "easeInCubic"},
    {Ease::OutCubic, "easeOutCubic"}, {Ease::InOutCubic, "easeInOutCubic"}, {Ease::InQuart, "easeInQuart"},
    {Ease::OutQuart, "easeOutQuart"}, {Ease::InOutQuart, "easeInOutQuart"}, {Ease::InExpo, "easeInExpo"},
    {Ease::OutExpo, "easeOutExpo"},   {Ease::InOutExpo, "easeInOutExpo"}, {Ease::InBack, "easeInBack"},
    {Ease::OutBack, "easeOutBack"},   {Ease::InOutBack, "easeInOutBack"}, {Ease::OutElastic, "easeOutElastic"},
    {Ease::OutBounce, "easeOutBounce"},
};

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that it
// meets the one before. At t = 1 the last gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
float BounceOut(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  constexpr float kBack = 1.70158f;
  constexpr float kBackInOut = kBack * 1.525f;
  switch (ease) {
    case Ease::Linear: return t;
    // Holds the start value for the whole segment and jumps only when t reaches 1.
    case Ease::Constant: return t < 1 ? 0.0f : 1.0f;
    case Ease::EaseIn:
    case Ease::InQuad: return t * t;
    case Ease::EaseOut:
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // A smoothstep, not the same curve as InOutQuad: at t = 0.25 it gives 0.15625 where that gives
    // 0.125.
    case Ease::EaseInOut: return t * t * (3 - 2 * t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    // The power is still about 0.001 at t = 0, so the end is returned exactly; the other
    // exponential cases do likewise at their ends.
    case Ease::InExpo: return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    // Passes 1 and comes back: at t = 0.5, u is -0.5 and the result is about 1.088.
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      // A sine around 1 that dies away: at t = 0.1 it is 0.5 * sin(pi / 6) + 1 = 1.25.
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce: return BounceOut(t);
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

const char* EaseName(Ease ease) {
  for (auto& n : kNames)
    if (n.ease == ease) return n.name;
  return "linear";
}

// The match is exact, including case, and `out` stays as it was when nothing matches.
bool EaseFromName(std::string_view name, Ease& out) {
  for (auto& n : kNames) {
    if (name == n.name) {
      out = n.ease;
      return true;
    }
  }
  return false;
}

// Copies the curve, so later changes to `c` do not reach the easing.
Easing Easing::Of(const AnimationCurve& c) { return Easing(std::make_shared<const AnimationCurve>(c)); }

float Easing::operator()(float t) const {
  if (curve) return curve->Evaluate(t);
  return EaseValue(ease, t);
}

bool Easing::FromJson(const Json& value, Easing& out, std::string& error) {
  // A string is looked up among the easing names only. A curve preset missing there, such as
  // "smooth", has to be written as an object: {"preset": "smooth"}.
  if (value.is_string()) {
    Ease e;
    if (EaseFromName(value.get_ref<const std::string&>(), e)) {
      out = Easing(e);
      return true;
    }
    std::string names;
    for (auto& n : kNames) names += std::string(names.empty() ? "" : ", ") + n.name;
    error = "unknown easing '" + value.get<std::string>() + "' (" + names + ", or a curve)";
    return false;
  }
  AnimationCurve c;
  if (!AnimationCurve::FromJson(value, c, error)) return false;
  out = Easing(std::make_shared<const AnimationCurve>(std::move(c)));
  return true;
}

}  // namespace engine
