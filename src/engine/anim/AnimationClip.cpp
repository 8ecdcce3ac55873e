/*
 * Reads animation clips from JSON or code, ties their tracks to live objects, and writes the
 * sampled values to them. A table of animated properties supplies, for each name, a function that
 * finds the target on a node and a getter and setter working on up to four floats.
 * ClipBinding::Bind must run before Apply, with the same clip, because its slots match the clip's
 * tracks by index. ClipPlayhead keeps the raw time: Advance moves it and SampleTime folds it into
 * the clip's length according to the wrap mode.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Tint.h"
#include "engine/Time.h"

namespace engine {

// ---------------------------------------------------------------- properties

namespace {

// The null owner tells Bind that there is no component to watch, so the slot depends on the node
// alone. The component name is ignored.
void* FindTransform(GameObject* node, std::string_view, Component** owner) {
  *owner = nullptr;
  return &node->transform();
}

void* FindNode(GameObject* node, std::string_view, Component** owner) {
  *owner = nullptr;
  return node;
}

// Picks the first live component that takes a tint. A given name narrows the choice and may be
// either the class's own type name or its registered name.
void* FindTint(GameObject* node, std::string_view component, Component** owner) {
  for (auto& c : node->components()) {
    if (c->IsDestroyed()) continue;
    auto* tint = dynamic_cast<TintTarget*>(c.get());
    if (!tint) continue;
    if (!component.empty() && c->typeName() != component && ComponentRegistry::NameOf(*c) != component) continue;
    *owner = c.get();
    // Returned as void*, so it has to be the TintTarget pointer: the table's accessors cast it
    // straight back to that type, and the component's own address can differ from it. The
    // component goes out separately through owner so that its lifetime can be checked.
    return tint;
  }
  return nullptr;
}

// Undoes the void* of FindTransform; it is valid only for properties that use that finder.
RectTransform& T(void* p) { return *static_cast<RectTransform*>(p); }
const RectTransform& T(const void* p) { return *static_cast<const RectTransform*>(p); }

// Built on first use. Each entry gives the name, the number of channels, whether values step
// instead of blending, whether it is a colour, the finder, the getter, the setter, and the text
// Bind logs when the finder comes back empty.
std::vector<AnimatedProperty>& Table() {
  static std::vector<AnimatedProperty> table = [] {
    std::vector<AnimatedProperty> t;
    t.push_back({"anchoredPosition", 2, false, false, FindTransform,
                 [](const void* p, float* o) { o[0] = T(p).anchoredPosition.x; o[1] = T(p).anchoredPosition.y; },
                 [](void* p, const float* v) { T(p).anchoredPosition = {v[0], v[1]}; }, ""});
    t.push_back({"sizeDelta", 2, false, false, FindTransform,
                 [](const void* p, float* o) { o[0] = T(p).sizeDelta.x; o[1] = T(p).sizeDelta.y; },
                 [](void* p, const float* v) { T(p).sizeDelta = {v[0], v[1]}; }, ""});
    AnimatedProperty scale{"localScale", 3, false, false, FindTransform,
                           [](const void* p, float* o) {
                             o[0] = T(p).localScale.x; o[1] = T(p).localScale.y; o[2] = T(p).localScale.z;
                           },
                           [](void* p, const float* v) { T(p).localScale = {v[0], v[1], v[2]}; }, ""};
    t.push_back(scale);
    // A second name for the same accessors, so "scale" and "localScale" drive the same field.
    scale.name = "scale";
    t.push_back(scale);
    t.push_back({"localEulerAngles", 3, false, false, FindTransform,
                 [](const void* p, float* o) {
                   o[0] = T(p).localEulerAngles.x; o[1] = T(p).localEulerAngles.y; o[2] = T(p).localEulerAngles.z;
                 },
                 [](void* p, const float* v) { T(p).localEulerAngles = {v[0], v[1], v[2]}; }, ""});
    // Drives the z angle alone and leaves x and y as they are, unlike localEulerAngles, which
    // writes all three.
    t.push_back({"rotation", 1, false, false, FindTransform,
                 [](const void* p, float* o) { o[0] = T(p).localEulerAngles.z; },
                 [](void* p, const float* v) { T(p).localEulerAngles.z = v[0]; }, ""});
    t.push_back({"alpha", 1, false, false, FindTint,
                 [](const void* p, float* o) { o[0] = static_cast<const TintTarget*>(p)->GetAlpha(); },
                 [](void* p, const float* v) { static_cast<TintTarget*>(p)->SetAlpha(v[0]); },
                 "a component that takes a tint (an image, a text or a canvas group)"});
    t.push_back({"color", 4, false, true, FindTint,
                 [](const void* p, float* o) {
                   Color c = static_cast<const TintTarget*>(p)->GetTint();
                   o[0] = c.r; o[1] = c.g; o[2] = c.b; o[3] = c.a;
                 },
                 [](void* p, const float* v) { static_cast<TintTarget*>(p)->SetTint({v[0], v[1], v[2], v[3]}); },
                 "a component that takes a tint (an image, a text or a canvas group)"});
    t.push_back({"active", 1, true, false, FindNode,
                 [](const void* p, float* o) { o[0] = static_cast<const GameObject*>(p)->activeSelf() ? 1.0f : 0.0f; },
                 [](void* p, const float* v) {
                   auto* g = static_cast<GameObject*>(p);
                   // The value arrives as a float, so 0.5 and above means on. SetActive is called
                   // only on a change, not on every sample.
                   bool on = v[0] >= 0.5f;
                   if (g->activeSelf() != on) g->SetActive(on);
                 },
                 ""});
    return t;
  }();
  return table;
}

// "color.a" -> property "color", channel 3.
bool ResolveProperty(std::string_view spec, const AnimatedProperty*& prop, int& first, int& count) {
  // The full name is tried first, so a registered name that itself contains a dot wins over the
  // channel reading.
  if (const AnimatedProperty* p = AnimationProperties::Find(spec)) {
    prop = p;
    first = 0;
    count = p->channels;
    return true;
  }
  auto dot = spec.rfind('.');
  // Exactly one character must follow the last dot. In "sizeDelta.y" the dot is at 9 and the size
  // is 11, which passes and gives first 1 and count 1.
  if (dot == std::string_view::npos || dot + 2 != spec.size()) return false;
  const AnimatedProperty* p = AnimationProperties::Find(spec.substr(0, dot));
  // A property with a single channel has no parts to name, so "alpha.x" is refused.
  if (!p || p->channels < 2) return false;
  const char c = spec[dot + 1];
  const char* names = p->color ? "rgba" : "xyzw";
  // The loop ends at the property's own channel count, so "localScale.w" finds no match among x, y
  // and z.
  for (int i = 0; i < p->channels; ++i) {
    if (names[i] == c) {
      prop = p;
      first = i;
      count = 1;
      return true;
    }
  }
  return false;
}

// Prints 0.5 as "0.5", where std::to_string would give "0.500000" in the error messages.
std::string Num(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

}  // namespace

void AnimationProperties::Register(AnimatedProperty property) {
  auto& t = Table();
  for (auto& p : t) {
    if (p.name == property.name) {
      // Overwritten in place, so tracks that already point at this entry use the new accessors.
      p = std::move(property);
      return;
    }
  }
  t.push_back(std::move(property));
}

const AnimatedProperty* AnimationProperties::Find(std::string_view name) {
  for (auto& p : Table())
    if (p.name == name) return &p;
  return nullptr;
}

std::string AnimationProperties::Names() {
  std::string s;
  for (auto& p : Table()) s += (s.empty() ? "" : ", ") + p.name;
  return s;
}

// An unknown name returns false and leaves the output unchanged, so a caller's default survives.
bool WrapModeFromName(std::string_view name, WrapMode& out) {
  if (name == "once" || name == "default" || name == "clamp") out = WrapMode::Once;
  else if (name == "loop") out = WrapMode::Loop;
  else if (name == "pingPong") out = WrapMode::PingPong;
  else if (name == "clampForever") out = WrapMode::ClampForever;
  else return false;
  return true;
}

// ---------------------------------------------------------------- tracks

AnimationTrack& AnimationTrack::Key(float time, std::initializer_list<float> values) {
  TrackKey k;
  k.time = time;
  int i = 0;
  for (float v : values)
    if (i < 4) k.value[i++] = v;
  // A single value fills all the track's channels, while a longer list is padded with zeros. With
  // three channels, {2} becomes 2, 2, 2 and {1, 2} becomes 1, 2, 0. Values past the fourth are
  // dropped.
  for (; i < count && i < 4; ++i) k.value[i] = values.size() == 1 ? *values.begin() : 0;
  // Keys may be added in any order; the insertion keeps them sorted by time, which Sample's binary
  // search relies on.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const TrackKey& key) { return t < key.time; });
  keys.insert(it, k);
  return *this;
}

// The easing belongs to the key that opens a segment: it shapes the values from this key to the
// next and takes the place of the track's own curve there.
AnimationTrack& AnimationTrack::Key(float time, std::initializer_list<float> values, Easing segment) {
  Key(time, values);
  for (auto& k : keys) {
    if (k.time == time) {
      k.hasEasing = true;
      k.easing = std::move(segment);
    }
  }
  return *this;
}

void AnimationTrack::Sample(float t, float* out) const {
  if (keys.empty()) return;
  // Finds the first key later than t, so the segment runs from the key before it. Times before the
  // first key or from the last key onwards hold that key's value.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const TrackKey& k) { return x < k.time; });
  if (it == keys.begin()) {
    for (int i = 0; i < count; ++i) out[i] = keys.front().value[i];
    return;
  }
  if (it == keys.end()) {
    for (int i = 0; i < count; ++i) out[i] = keys.back().value[i];
    return;
  }
  const TrackKey& a = *(it - 1);
  const TrackKey& b = *it;
  const bool step = property && property->step;
  float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
  // A step property keeps the earlier key's value until the next key is reached. Otherwise, with
  // keys 10 at time 0 and 20 at time 2, t = 0.5 gives u = 0.25, and a linear easing yields 12.5.
  float e = step ? 0 : (a.hasEasing ? a.easing(u) : easing(u));
  for (int i = 0; i < count; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * e;
}

// ---------------------------------------------------------------- clips

float AnimationClip::Length() const {
  // A negative length means none was given, and the latest track end is used. An explicit 0 counts
  // as given.
  if (length >= 0) return length;
  float end = 0;
  for (auto& t : tracks) end = std::max(end, t.EndTime());
  return end;
}

AnimationTrack& AnimationClip::Track(std::string path, std::string_view property, std::string component) {
  AnimationTrack& t = tracks.emplace_back();
  t.path = std::move(path);
  t.component = std::move(component);
  if (!ResolveProperty(property, t.property, t.first, t.count)) {
    Log::Error((source.empty() ? "clip '" + name + "'" : source) + ": unknown animated property '" + std::string(property) +
               "' (" + AnimationProperties::Names() + ")");
    // The track is kept with a null property, so the caller can still add keys to it, and Bind
    // passes over it.
    t.property = nullptr;
  }
  return t;
}

namespace {

// Turns one JSON value into the track's channels. The track's property must already be resolved,
// since the colour test reads it.
bool ParseValue(const Json& v, const AnimationTrack& track, float* out, std::string& error) {
  const int n = track.count;
  if (v.is_boolean()) {
    if (n != 1) {
      error = "true/false is a value of one channel";
      return false;
    }
    out[0] = v.get<bool>() ? 1.0f : 0.0f;
    return true;
  }
  // One number goes to every channel of the track; on a whole colour, 0.5 sets the alpha to 0.5 as
  // well.
  if (v.is_number()) {
    for (int i = 0; i < n; ++i) out[i] = v.get<float>();
    return true;
  }
  // Applies to whole colours only. A track on "color.a" has one channel and takes a plain number
  // instead.
  if (track.property->color && track.first == 0 && n == 4) {
    Color c;
    if (ParseColor(v, c)) {
      out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a;
      return true;
    }
    error = "a colour is \"#rrggbb\", \"#rrggbbaa\" or a list of 3 or 4 numbers";
    return false;
  }
  if (v.is_array() && static_cast<int>(v.size()) == n) {
    for (int i = 0; i < n; ++i) {
      if (!v[i].is_number()) {
        error = "value " + std::to_string(i) + " is not a number";
        return false;
      }
      out[i] = v[i].get<float>();
    }
    return true;
  }
  error = "expected " + (n == 1 ? std::string("a number") : "a number or a list of " + std::to_string(n) + " numbers");
  return false;
}

// Appends the track to the clip only once everything in it has parsed, so a failure leaves the
// clip's track list as it was. The index serves only the error messages.
bool ParseTrack(const Json& j, AnimationClip& clip, size_t index, std::string& error) {
  const std::string where = "track " + std::to_string(index);
  if (!j.is_object()) {
    error = where + " is not an object";
    return false;
  }
  for (auto& [k, v] : j.items()) {
    // Unknown fields are errors, so a misspelt name is reported instead of being silently ignored.
    if (k != "path" && k != "property" && k != "component" && k != "keys" && k != "curve") {
      error = where + ": unknown field '" + k + "' (path, property, component, keys, curve)";
      return false;
    }
  }
  std::string path;
  if (j.contains("path")) {
    if (!j["path"].is_string()) {
      error = where + ": 'path' is not a node path";
      return false;
    }
    path = j["path"].get<std::string>();
  }
  if (!j.contains("property") || !j["property"].is_string()) {
    error = where + ": 'property' is missing";
    return false;
  }
  const std::string property = j["property"].get<std::string>();
  AnimationTrack t;
  if (!ResolveProperty(property, t.property, t.first, t.count)) {
    error = where + ": unknown property '" + property + "' (" + AnimationProperties::Names() +
            ", or one channel of them such as anchoredPosition.x or color.a)";
    return false;
  }
  t.path = path;
  if (j.contains("component")) {
    if (!j["component"].is_string()) {
      error = where + ": 'component' is not a type name";
      return false;
    }
    t.component = j["component"].get<std::string>();
  }
  if (j.contains("curve")) {
    std::string e;
    if (!Easing::FromJson(j["curve"], t.easing, e)) {
      error = where + ": curve: " + e;
      return false;
    }
  }
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
    error = where + " (" + property + "): 'keys' must be a list of [time, value]";
    return false;
  }
  const Json& keys = j["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    const Json& k = keys[i];
    const std::string kw = where + " (" + property + "), key " + std::to_string(i);
    if (!k.is_array() || k.size() < 2 || k.size() > 3 || !k[0].is_number()) {
      error = kw + ": expected [time, value] or [time, value, easing]";
      return false;
    }
    TrackKey key;
    key.time = k[0].get<float>();
    if (!std::isfinite(key.time) || key.time < 0) {
      error = kw + ": the time must be a number of seconds from 0";
      return false;
    }
    // Times must strictly rise here, whereas Key sorts what it is given. They are compared as
    // floats, so two times that round to the same float are refused.
    if (!t.keys.empty() && key.time <= t.keys.back().time) {
      error = kw + ": time " + Num(key.time) + " is not after the previous key's " + Num(t.keys.back().time);
      return false;
    }
    std::string e;
    if (!ParseValue(k[1], t, key.value, e)) {
      error = kw + ": " + e;
      return false;
    }
    if (k.size() == 3) {
      if (!Easing::FromJson(k[2], key.easing, e)) {
        error = kw + ": " + e;
        return false;
      }
      key.hasEasing = true;
    }
    t.keys.push_back(std::move(key));
  }
  clip.tracks.push_back(std::move(t));
  return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& value, std::string name, std::string source,
                                                       std::string& error) {
  if (value.is_string()) {
    const std::string path = value.get<std::string>();
    auto json = Resources::LoadJson(path);
    if (!json) {
      error = "no animation clip at '" + path + "'";
      return nullptr;
    }
    // The path becomes the clip's source, which later messages quote. The file may itself hold a
    // path, in which case this repeats and each level puts its own path in front of the error.
    auto clip = FromJson(*json, std::move(name), path, error);
    if (!clip) error = path + ": " + error;
    return clip;
  }
  if (!value.is_object()) {
    error = "a clip is an object with tracks, or the path of one";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->source = std::move(source);
  for (auto& [k, v] : value.items()) {
    // "speed" and "next" are accepted here but not stored in the clip.
    if (k != "name" && k != "length" && k != "wrap" && k != "loop" && k != "tracks" && k != "speed" && k != "next") {
      error = "unknown field '" + k + "' (name, length, wrap, loop, tracks)";
      return nullptr;
    }
  }
  if (value.contains("name")) {
    if (!value["name"].is_string()) {
      error = "'name' is not a text";
      return nullptr;
    }
    clip->name = value["name"].get<std::string>();
  }
  if (value.contains("length")) {
    // A negative length has to be refused, because Length would take it to mean that none was
    // given.
    if (!value["length"].is_number() || value["length"].get<float>() < 0) {
      error = "'length' is not a number of seconds";
      return nullptr;
    }
    clip->length = value["length"].get<float>();
  }
  if (value.contains("loop")) {
    if (!value["loop"].is_boolean()) {
      error = "'loop' is not true or false";
      return nullptr;
    }
    clip->wrap = value["loop"].get<bool>() ? WrapMode::Loop : WrapMode::Once;
    clip->wrapGiven = true;
  }
  // Read after "loop", so "wrap" decides when both are present.
  if (value.contains("wrap")) {
    if (!value["wrap"].is_string() || !WrapModeFromName(value["wrap"].get<std::string>(), clip->wrap)) {
      error = "'wrap' is not once, loop, pingPong or clampForever";
      return nullptr;
    }
    clip->wrapGiven = true;
  }
  if (value.contains("tracks")) {
    const Json& tracks = value["tracks"];
    if (!tracks.is_array()) {
      error = "'tracks' is not a list";
      return nullptr;
    }
    for (size_t i = 0; i < tracks.size(); ++i)
      if (!ParseTrack(tracks[i], *clip, i, error)) return nullptr;
  }
  return clip;
}

// ---------------------------------------------------------------- binding

void ClipBinding::Bind(GameObject* root, const AnimationClip& clip) {
  tracks_.resize(clip.tracks.size());
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& t = clip.tracks[i];
    Slot& s = tracks_[i];
    if (!t.property) continue;
    // Bind can be called repeatedly: slots whose node and owner are still alive are kept, and the
    // others are looked up again. The path is not compared, so a binding belongs to one clip and
    // one root.
    if (s.target && s.node && (!s.needsOwner || s.owner)) continue;  // still good
    s.target = nullptr;
    s.node.reset();
    s.owner.reset();
    GameObject* node = root->Find(t.path);
    if (!node) {
      // The flag lives in the slot, so a track that keeps failing logs its error once and not on
      // each Bind.
      if (!s.reported)
        Log::Error((clip.source.empty() ? root->Path() : clip.source) + ": clip '" + clip.name + "', track '" +
                   t.path + "' (" + t.property->name + "): no such node below '" + root->Path() + "'");
      s.reported = true;
      continue;
    }
    Component* owner = nullptr;
    void* target = t.property->find(node, t.component, &owner);
    if (!target) {
      if (!s.reported)
        Log::Error((clip.source.empty() ? root->Path() : clip.source) + ": clip '" + clip.name + "', track '" +
                   t.path + "' (" + t.property->name + "): node '" + node->Path() + "' has no " +
                   (t.component.empty() ? std::string(t.property->needs) : "component " + t.component));
      s.reported = true;
      continue;
    }
    s.node = node;
    s.owner = owner;
    // A missing owner and one that has since died both read as null; this flag tells them apart.
    s.needsOwner = owner != nullptr;
    s.target = target;
  }
}

bool ClipBinding::Apply(const AnimationClip& clip, float time, const Component* owner) {
  const size_t n = std::min(tracks_.size(), clip.tracks.size());
  for (size_t i = 0; i < n; ++i) {
    const AnimationTrack& t = clip.tracks[i];
    Slot& s = tracks_[i];
    // A track without keys must be skipped, since Sample would write nothing and the setter would
    // receive uninitialised values.
    if (!s.target || !s.node || (s.needsOwner && !s.owner) || t.keys.empty()) continue;
    float v[4];
    // The setter writes all channels, so a track on one channel first reads the current values.
    // For "color.a", the getter fills four floats, Sample replaces v[3], and red, green and blue
    // go back unchanged.
    if (t.count != t.property->channels) t.property->get(s.target, v);
    t.Sample(time, v + t.first);
    t.property->set(s.target, v);
    // A step track such as "active" may have switched off the very object that plays the clip. The
    // remaining tracks are then left unwritten and the caller is told through false.
    if (t.property->step && owner && !owner->isActiveAndEnabled()) return false;
  }
  return true;
}

// ---------------------------------------------------------------- playhead

void ClipPlayhead::Start(float at) {
  time = at;
  playing = true;
  // Advance adds no time during this frame, so the first frame shows the clip at its starting
  // time.
  startFrame = Time::frameCount;
}

// Returns true once, when a clip in Once mode reaches its end and stops. Looping modes never end,
// and ClampForever holds the end while still playing.
bool ClipPlayhead::Advance(float dt, float length, WrapMode wrap) {
  if (!playing) return false;
  if (Time::frameCount != startFrame) time += dt;
  if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) return false;
  // A negative dt plays backwards, so the end is then time 0. With length 1, time 0.9 and dt 0.2,
  // the time reaches 1.1, is clamped to 1, and the last sample lands exactly on the end.
  const bool ended = dt >= 0 ? time >= length : time <= 0;
  if (!ended) return false;
  time = std::clamp(time, 0.0f, length);
  if (wrap == WrapMode::ClampForever) return false;
  playing = false;
  return true;
}

float ClipPlayhead::SampleTime(float length, WrapMode wrap) const {
  // Also keeps a zero length away from fmod, which would return NaN.
  if (length <= 0) return 0;
  switch (wrap) {
    case WrapMode::Loop: {
      float x = std::fmod(time, length);
      // std::fmod keeps the sign of the time, so backward play needs the shift: with length 2,
      // time 5 gives 1 and time -0.5 gives 1.5.
      return x < 0 ? x + length : x;
    }
    case WrapMode::PingPong: {
      float x = std::fmod(time, 2 * length);
      if (x < 0) x += 2 * length;
      // One cycle is there and back, twice the length. With length 2, time 3 lies on the way back
      // and gives 4 - 3 = 1.
      return x > length ? 2 * length - x : x;
    }
    default: return std::clamp(time, 0.0f, length);
  }
}

}  // namespace engine
