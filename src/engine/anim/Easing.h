#pragma once
// Easing: the shape of a move from 0 to 1 over normalised time, either a named function or a
// keyframe curve. Names: linear, constant (holds the start until the end), easeIn, easeOut,
// easeInOut (smoothstep, the editor's ease-in-out curve), easeIn/Out/InOut + Sine, Quad, Cubic,
// Quart, Expo, Back; easeOutElastic, easeOutBounce.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

class AnimationCurve;

enum class Ease : unsigned char {
  Linear, Constant, EaseIn, EaseOut, EaseInOut,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  OutElastic, OutBounce,
};

float EaseValue(Ease ease, float t);
const char* EaseName(Ease ease);
bool EaseFromName(std::string_view name, Ease& out);

// A named ease or a curve. The curve is shared, so an easing copied into a tween or a track keeps
// its curve alive.
struct Easing {
  Ease ease = Ease::Linear;
  std::shared_ptr<const AnimationCurve> curve;

  Easing() = default;
  Easing(Ease e) : ease(e) {}
  Easing(std::shared_ptr<const AnimationCurve> c) : curve(std::move(c)) {}
  // Copies the curve.
  static Easing Of(const AnimationCurve& c);

  float operator()(float t) const;

  // A name ("easeOutBack") or a curve (see AnimationCurve.h).
  static bool FromJson(const Json& value, Easing& out, std::string& error);
};

}  // namespace engine
