/*
 * Evaluates keyframe curves as cubic Hermite segments and builds them from code or JSON. Evaluate
 * folds the time into the range of the keys through Wrap, finds the surrounding pair by binary
 * search and blends their values and tangents. The search needs keys_ in ascending time, which the
 * constructor's sort, the insertion in AddKey and the order check in FromJson keep. An infinite
 * tangent marks a step and is tested before any arithmetic uses it. FromJson works on a local
 * curve and hands it over only on success, which ReadCurve relies on to leave a component's old
 * curve in place.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/Template.h"

namespace engine {

// Both tangents equal the slope between the keys, which reduces the Hermite segment to a straight
// line: (0, 0) to (2, 1) gives 0.5 at each key. Equal times get slope 0 instead of a division by
// zero.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// With infinite tangents Evaluate returns the start key's value and never blends.
AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, kStep, kStep}, {t1, value, kStep, kStep}});
}

// The sort is stable, so keys with the same time stay in the order they were given.
void AnimationCurve::Sort() {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// lower_bound stops at the first key not before k.time, so an equal time is found and replaced,
// and any other key goes in where the order holds. Adding 0.5 to keys at 0 and 1 returns index 1.
// The neighbours' tangents are not recomputed.
int AnimationCurve::AddKey(Keyframe k) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time, [](const Keyframe& a, float t) { return a.time < t; });
  if (it != keys_.end() && it->time == k.time) {
    *it = k;
  } else {
    it = keys_.insert(it, k);
  }
  return static_cast<int>(it - keys_.begin());
}

// Each key takes the slope of the segment before it as its in tangent and of the one after as its
// out tangent. Keys (0, 0), (1, 2), (2, 2) give the middle key 2 in and 0 out. An end key uses its
// only segment for both sides, and a lone key gets 0.
void AnimationCurve::SetLinearTangents() {
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    auto slope = [&](size_t a, size_t b) {
      float dt = keys_[b].time - keys_[a].time;
      return dt > 0 ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
    };
    float in = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0);
    float out = i + 1 < n ? slope(i, i + 1) : in;
    keys_[i].inTangent = in;
    keys_[i].outTangent = out;
  }
}

void AnimationCurve::SetSmoothTangents() {
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    float m = 0;  // the ends stay flat, so a curve never shoots past its first or last value
    if (i > 0 && i + 1 < n) {
      // The slope runs between the two neighbours and ignores the key's own value: for (0, 0), (1,
      // 3), (2, 4) the middle key gets 4 / 2 = 2.
      float dt = keys_[i + 1].time - keys_[i - 1].time;
      m = dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0;
    }
    keys_[i].inTangent = keys_[i].outTangent = m;
  }
}

// Reads the first and last key, so the curve must have keys; Evaluate returns early when it has
// none.
float AnimationCurve::Wrap(float t) const {
  const float first = keys_.front().time, last = keys_.back().time;
  const float span = last - first;
  // A time within the keys, both ends included, counts as Clamp and comes back unchanged, so a
  // looping curve still reaches its last value at exactly the last key.
  CurveWrap mode = t < first ? preWrap : (t > last ? postWrap : CurveWrap::Clamp);
  if (span <= 0 || mode == CurveWrap::Clamp) return std::clamp(t, first, last);
  // A ping-pong period is there and back, twice the span. With keys over 0..2, t = 3 leaves x = 3,
  // which mirrors to 1, while t = 5 leaves x = 1.
  float x = std::fmod(t - first, span * (mode == CurveWrap::PingPong ? 2 : 1));
  // fmod keeps the sign of its input, so times before the first key need one more period: looping
  // over 0..2, t = -0.5 becomes 1.5.
  if (x < 0) x += span * (mode == CurveWrap::PingPong ? 2 : 1);
  if (mode == CurveWrap::PingPong && x > span) x = 2 * span - x;
  return first + x;
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_[0].value;
  // fmod of an infinite time would give NaN in Wrap. Positive infinity becomes the last key's
  // time; negative infinity and NaN, which fails the comparison, become the first's.
  if (!std::isfinite(t)) t = t > 0 ? keys_.back().time : keys_.front().time;
  t = Wrap(t);
  // The segment whose start is the last key at or before t.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  if (it == keys_.begin()) return keys_.front().value;
  // Reached at exactly the last key's time, where no later key exists to form a segment.
  if (it == keys_.end()) return keys_.back().value;
  const Keyframe& k0 = *(it - 1);
  const Keyframe& k1 = *it;
  const float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  // A step on either side holds the whole segment at its start value. Blending with it would
  // multiply infinity by zero at the ends and give NaN.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const float u = (t - k0.time) / dt;
  const float u2 = u * u, u3 = u2 * u;
  // Tangents are value per unit of time, while u runs 0..1, so they are scaled by the segment's
  // duration.
  const float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
  // The four Hermite weights: at u = 0.5 they are 0.5, 0.125, 0.5 and -0.125, and at u = 0 and u =
  // 1 only the matching key's value remains.
  return (2 * u3 - 3 * u2 + 1) * k0.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * k1.value + (u3 - u2) * m1;
}

namespace {

// Also takes the clip wrap names "once" and "clampForever" as clamp. `out` is written only when
// the name is known.
bool ParseWrap(const Json& v, CurveWrap& out) {
  if (!v.is_string()) return false;
  const std::string& s = v.get_ref<const std::string&>();
  if (s == "clamp" || s == "once" || s == "clampForever") out = CurveWrap::Clamp;
  else if (s == "loop") out = CurveWrap::Loop;
  else if (s == "pingPong") out = CurveWrap::PingPong;
  else return false;
  return true;
}

// JSON numbers cannot be infinite, so a step is spelled as a string.
bool ParseTangent(const Json& v, float& out) {
  if (v.is_number()) {
    out = v.get<float>();
    return true;
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if (s == "inf" || s == "step" || s == "Infinity") {
      out = AnimationCurve::kStep;
      return true;
    }
  }
  return false;
}

// Keys given as [t, v], [t, v, in, out] or {"time", "value", "inTangent", "outTangent"}.
bool ParseKey(const Json& k, Keyframe& out, bool& hasTangents) {
  hasTangents = false;
  if (k.is_array()) {
    // Tangents come as a pair, so a list of three is refused; the object form below holds to the
    // same rule.
    if ((k.size() != 2 && k.size() != 4) || !k[0].is_number() || !k[1].is_number()) return false;
    out.time = k[0].get<float>();
    out.value = k[1].get<float>();
    if (k.size() == 4) {
      if (!ParseTangent(k[2], out.inTangent) || !ParseTangent(k[3], out.outTangent)) return false;
      hasTangents = true;
    }
    // Time and value must be finite, unlike tangents, where infinity has a meaning.
    return std::isfinite(out.time) && std::isfinite(out.value);
  }
  if (k.is_object()) {
    if (!k.contains("time") || !k["time"].is_number() || !k.contains("value") || !k["value"].is_number()) return false;
    out.time = k["time"].get<float>();
    out.value = k["value"].get<float>();
    bool in = k.contains("inTangent"), outT = k.contains("outTangent");
    if (in != outT) return false;
    if (in) {
      if (!ParseTangent(k["inTangent"], out.inTangent) || !ParseTangent(k["outTangent"], out.outTangent)) return false;
      hasTangents = true;
    }
    return std::isfinite(out.time) && std::isfinite(out.value);
  }
  return false;
}

// %g drops trailing zeros, so messages show 0.5 where std::to_string would show 0.500000.
std::string Num(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

}  // namespace

bool AnimationCurve::FromJson(const Json& value, AnimationCurve& out, std::string& error) {
  std::string preset = "linear";
  const Json* keysJson = nullptr;
  AnimationCurve curve;
  if (value.is_string()) {
    preset = value.get<std::string>();
  } else if (value.is_array()) {
    keysJson = &value;
  } else if (value.is_object()) {
    for (auto& [k, v] : value.items()) {
      // Unknown fields are errors, so a misspelt name is reported and not silently ignored.
      if (k != "keys" && k != "preset" && k != "preWrap" && k != "postWrap") {
        error = "unknown curve field '" + k + "' (keys, preset, preWrap, postWrap)";
        return false;
      }
    }
    if (value.contains("preset")) {
      if (!value["preset"].is_string()) {
        error = "'preset' is not a name";
        return false;
      }
      preset = value["preset"].get<std::string>();
    }
    if (value.contains("keys")) {
      keysJson = &value["keys"];
      if (!keysJson->is_array()) {
        error = "'keys' is not a list";
        return false;
      }
    }
    if (value.contains("preWrap") && !ParseWrap(value["preWrap"], curve.preWrap)) {
      error = "'preWrap' is not clamp, loop or pingPong";
      return false;
    }
    if (value.contains("postWrap") && !ParseWrap(value["postWrap"], curve.postWrap)) {
      error = "'postWrap' is not clamp, loop or pingPong";
      return false;
    }
  } else {
    error = "a curve is a preset name, a list of keys or an object with keys";
    return false;
  }

  const bool knownPreset = preset == "linear" || preset == "easeInOut" || preset == "smooth" || preset == "constant" ||
                           preset == "easeIn" || preset == "easeOut";
  if (!knownPreset) {
    error = "unknown curve preset '" + preset + "' (linear, easeInOut, smooth, constant, easeIn, easeOut)";
    return false;
  }

  // An empty bare list is an error, but an object with an empty "keys" falls back to its preset
  // over 0..1.
  if (!keysJson || keysJson->empty()) {
    if (keysJson && !value.is_object()) {
      error = "the curve has no keys";
      return false;
    }
    // End slopes of 2 make these exact parabolas: the Hermite form reduces to u * u for easeIn and
    // 2u - u * u for easeOut.
    if (preset == "easeIn") curve.keys_ = {{0, 0, 0, 0}, {1, 1, 2, 0}};
    else if (preset == "easeOut") curve.keys_ = {{0, 0, 0, 2}, {1, 1, 0, 0}};
    else curve.keys_ = {{0, 0}, {1, 1}};
    keysJson = nullptr;
  } else {
    if (preset == "easeIn" || preset == "easeOut") {
      error = "the preset '" + preset + "' is a whole curve and takes no keys";
      return false;
    }
    std::vector<bool> explicitTangents;
    for (size_t i = 0; i < keysJson->size(); ++i) {
      Keyframe k;
      bool hasTangents = false;
      if (!ParseKey((*keysJson)[i], k, hasTangents)) {
        error = "key " + std::to_string(i) + ": expected [time, value] or [time, value, inTangent, outTangent] with numbers";
        return false;
      }
      // Times must strictly rise, so 0, 0.5, 0.5 fails at key 2. This keeps the list sorted
      // without a call to Sort and every segment longer than zero.
      if (!curve.keys_.empty() && k.time <= curve.keys_.back().time) {
        error = "key " + std::to_string(i) + ": time " + Num(k.time) + " is not after the previous key's " +
                Num(curve.keys_.back().time);
        return false;
      }
      curve.keys_.push_back(k);
      explicitTangents.push_back(hasTangents);
    }
    // The tangent setters overwrite every key, so the parsed tangents are kept aside and put back
    // below for the keys that gave their own.
    std::vector<Keyframe> given = curve.keys_;
    if (preset == "linear") curve.SetLinearTangents();
    else if (preset == "smooth") curve.SetSmoothTangents();
    for (size_t i = 0; i < curve.keys_.size(); ++i) {
      if (explicitTangents[i]) {
        curve.keys_[i].inTangent = given[i].inTangent;
        curve.keys_[i].outTangent = given[i].outTangent;
      } else if (preset == "easeInOut") {
        curve.keys_[i].inTangent = curve.keys_[i].outTangent = 0;
      } else if (preset == "constant") {
        curve.keys_[i].inTangent = curve.keys_[i].outTangent = kStep;
      }
    }
    out = std::move(curve);
    return true;
  }
  if (preset == "linear") curve.SetLinearTangents();
  else if (preset == "constant")
    for (auto& k : curve.keys_) k.inTangent = k.outTangent = kStep;
  // easeInOut and smooth over two keys: flat tangents, already zero.
  out = std::move(curve);
  return true;
}

// Returns false both for no value, without a message, and for a malformed one, which is reported;
// `out` keeps its value in both cases.
bool ReadCurve(PropertyReader& props, const char* key, AnimationCurve& out) {
  const Json* raw = props.Raw(key);
  if (!raw) return false;
  std::string error;
  if (!AnimationCurve::FromJson(*raw, out, error)) {
    props.Fail(key, error);
    return false;
  }
  return true;
}

}  // namespace engine
