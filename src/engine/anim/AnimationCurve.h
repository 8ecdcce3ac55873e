#pragma once
// Keyframe curves as the editor makes them: keys with time, value and tangents, evaluated with
// cubic Hermite segments; an infinite tangent makes a step. Outside the keys the curve clamps,
// loops or ping-pongs.
//
// JSON: {"keys": [[0, 0], [1, 1]], "preset": "easeInOut", "preWrap": "clamp", "postWrap": "pingPong"}
//   keys     [time, value] or [time, value, inTangent, outTangent]; a tangent may be "inf" (step)
//   preset   tangents of keys given without them: "linear" (default), "easeInOut" (flat),
//            "smooth" (slope between the neighbours), "constant" (steps);
//            without keys the preset alone is the curve over 0..1
//   preWrap, postWrap   "clamp" (default), "loop", "pingPong"
// A bare string is a preset over 0..1: "easeInOut".
#include <limits>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

class PropertyReader;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  static constexpr float kStep = std::numeric_limits<float>::infinity();

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float t) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Adds a key in time order (a key at the same time is replaced); returns its index.
  int AddKey(Keyframe k);
  void Clear() { keys_.clear(); }
  // Tangents that make the curve piecewise linear, or smooth through the neighbours.
  void SetLinearTangents();
  void SetSmoothTangents();

  CurveWrap preWrap = CurveWrap::Clamp;
  CurveWrap postWrap = CurveWrap::Clamp;

  // Parses the JSON form above; on failure `error` says what is wrong and `out` is untouched.
  static bool FromJson(const Json& value, AnimationCurve& out, std::string& error);

 private:
  void Sort();
  float Wrap(float t) const;
  std::vector<Keyframe> keys_;
};

// Reads a curve property of a component, logging file, node and key when it is malformed.
bool ReadCurve(PropertyReader& props, const char* key, AnimationCurve& out);

}  // namespace engine
