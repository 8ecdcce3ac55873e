#pragma once
// The simple animation component ("Animation"): one clip (or a few named ones) played with
// Play() and Stop(), wrapped once, looped or ping-ponged, sampled in LateUpdate. Stop holds the
// pose where it is.
//
// Template:
//   { "type": "Animation", "clip": { "name": "BubbleFadeIn", "tracks": [ ... ] },
//     "clips": { "Wobble": "ANIM/Wobble" },
//     "wrapMode": "once", "playAutomatically": true, "speed": 1, "unscaledTime": false }
//   clip     the default clip (same format as an Animator state; "name" names it)
//   clips    more clips by name, for Play(name)
//   wrapMode once, loop, pingPong, clampForever: for clips that give no wrap of their own
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class LegacyAnimation : public Component {
 public:
  // The default clip; it becomes the first clip.
  void SetClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  const AnimationClip* clip() const { return clips_.empty() ? nullptr : clips_.front().clip.get(); }
  const AnimationClip* GetClip(std::string_view name) const;

  // Plays the default clip (or the named one) from its start, stopping any other.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return current_ >= 0 && head_.playing; }
  bool IsPlaying(std::string_view name) const;
  float time() const { return head_.time; }

  // Raised with the clip's name when a clip that does not repeat reaches its end.
  Event<std::string> onClipEnd;

  WrapMode wrapMode = WrapMode::Once;
  bool playAutomatically = true;  // play the default clip whenever the component is switched on
  float speed = 1;
  bool unscaledTime = false;

  void Deserialize(PropertyReader& props) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Entry {
    std::shared_ptr<const AnimationClip> clip;
    ClipBinding binding;
  };
  bool PlayIndex(int index);
  WrapMode Wrap(const AnimationClip& c) const { return c.wrapGiven ? c.wrap : wrapMode; }
  std::vector<Entry> clips_;
  int current_ = -1;
  ClipPlayhead head_;
};

}  // namespace engine
