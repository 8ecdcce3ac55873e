#pragma once
// Animation clips: tracks that drive properties of nodes below an animated object over time.
// Shared by the Animator (named states) and the single-clip Animation component.
//
// JSON of a clip (an Animator state, or the clip of an Animation):
//   { "length": 0.35, "wrap": "once", "tracks": [
//       { "path": "panel", "property": "localScale", "curve": "easeOutBack",
//         "keys": [[0, [0.6, 0.6, 1]], [0.35, [1, 1, 1]]] },
//       { "path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1, "easeOut"]] },
//       { "path": "badge", "property": "active", "keys": [[0, false], [0.3, true]] } ] }
//   length   seconds; default the last key's time
//   wrap     once (default), loop, pingPong, clampForever; "loop": true is short for wrap loop
//   path     node path below the animated object ("" or "." is the object itself)
//   property anchoredPosition, sizeDelta, localScale (scale), localEulerAngles, rotation (z),
//            alpha, color, active; a single channel as "anchoredPosition.x", "color.a", ...
//            (AnimationProperties::Register adds more)
//   component  optional: the registered type name of the component an alpha/color track drives
//            (default the first component on the node that takes a tint)
//   keys     [time, value] or [time, value, easing]; the easing shapes the segment from that key
//            to the next; a value is a number (one channel, or every channel), a list with one
//            number per channel, a colour "#rrggbbaa", or true/false for active
//   curve    the easing of every segment without its own (default linear); active always steps
// A clip may also be a resource path ("ANIM/BubbleFadeIn") naming a JSON file of this form.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/anim/Easing.h"

namespace engine {

// A property a track can drive on a node.
struct AnimatedProperty {
  std::string name;
  int channels = 1;
  bool step = false;   // values jump from key to key instead of blending
  bool color = false;  // key values may be colours
  // What the property drives on `node` and, when that is a component, the component (so a
  // binding notices when it goes); none when the node lacks it.
  void* (*find)(GameObject* node, std::string_view component, Component** owner) = nullptr;
  void (*get)(const void* target, float* out) = nullptr;
  void (*set)(void* target, const float* in) = nullptr;
  const char* needs = "";  // what the node must have, for the error message
};

class AnimationProperties {
 public:
  // Adds (or replaces) a property by name; the built-in ones are always there.
  static void Register(AnimatedProperty property);
  static const AnimatedProperty* Find(std::string_view name);
  static std::string Names();
};

enum class WrapMode { Once, Loop, PingPong, ClampForever };
bool WrapModeFromName(std::string_view name, WrapMode& out);

struct TrackKey {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
  bool hasEasing = false;
  Easing easing;  // of the segment that starts at this key, when hasEasing
};

struct AnimationTrack {
  std::string path;
  std::string component;
  const AnimatedProperty* property = nullptr;
  int first = 0;  // the channels driven: [first, first + count)
  int count = 1;
  Easing easing;
  std::vector<TrackKey> keys;

  // Builders for clips made in code.
  AnimationTrack& Key(float time, std::initializer_list<float> values);
  AnimationTrack& Key(float time, std::initializer_list<float> values, Easing segment);
  AnimationTrack& Ease(Easing e) {
    easing = std::move(e);
    return *this;
  }
  // The values at time t (count of them, written from out[0]).
  void Sample(float t, float* out) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

class AnimationClip {
 public:
  std::string name;
  float length = -1;  // below 0: the last key's time
  WrapMode wrap = WrapMode::Once;
  bool wrapGiven = false;  // false: the player's own wrap mode applies
  std::vector<AnimationTrack> tracks;
  std::string source;  // where the clip was read, for messages

  float Length() const;
  // A track driving `property` ("localScale", "color.a") of the node at `path`; an unknown
  // property is logged and the track does nothing.
  AnimationTrack& Track(std::string path, std::string_view property, std::string component = "");

  // Parses the JSON form above (or loads it from a resource path).
  static std::shared_ptr<AnimationClip> FromJson(const Json& value, std::string name, std::string source, std::string& error);
};

// A clip's tracks bound to the nodes of one animated object. Binding is done when a clip starts;
// sampling then costs no allocation.
class ClipBinding {
 public:
  // Resolves every track against `root`; missing nodes are logged once per track.
  void Bind(GameObject* root, const AnimationClip& clip);
  // Applies the clip at `time` (already wrapped). Returns false when the animated object itself
  // was switched off by an active track on the way (the caller then stops).
  bool Apply(const AnimationClip& clip, float time, const Component* owner);
  void Clear() { tracks_.clear(); }

 private:
  struct Slot {
    Ref<GameObject> node;
    Ref<Component> owner;
    bool needsOwner = false;
    void* target = nullptr;
    bool reported = false;
  };
  std::vector<Slot> tracks_;
};

// Time of a clip being played.
struct ClipPlayhead {
  float time = 0;           // seconds since the start, scaled by speed
  bool playing = false;
  int64_t startFrame = -1;  // the frame of the start, which samples the first pose and does not advance

  void Start(float at);
  // Advances by dt (unless this is the start frame). Returns true when a non-repeating clip
  // reached its end on this step; the playhead then stops (clampForever keeps playing).
  bool Advance(float dt, float length, WrapMode wrap);
  // The time within the clip for sampling.
  float SampleTime(float length, WrapMode wrap) const;
};

}  // namespace engine
