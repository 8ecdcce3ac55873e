/*
 * Keeps a list of clips with unique names, the first being the default, and plays at most one at a
 * time. PlayIndex binds the chosen clip to the node, restarts the shared playhead and shows the
 * first pose; LateUpdate then advances that playhead and samples the clip. current_ is an index
 * into the list, so it is reset when entries shift or are replaced.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

void LegacyAnimation::SetClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].clip->name == clip->name) {
      clips_.erase(clips_.begin() + static_cast<long>(i));
      break;
    }
  }
  // Inserting at the front can shift the other entries: a clip playing at index 1 would sit at 2
  // while current_ still said 1.
  Stop();
  current_ = -1;
  clips_.insert(clips_.begin(), Entry{std::move(clip), {}});
}

void LegacyAnimation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  for (auto& e : clips_) {
    if (e.clip->name == clip->name) {
      Stop();
      current_ = -1;
      // The replacement keeps its slot, so a default clip stays the default, and its empty binding
      // is filled by PlayIndex.
      e = Entry{std::move(clip), {}};
      return;
    }
  }
  clips_.push_back(Entry{std::move(clip), {}});
}

const AnimationClip* LegacyAnimation::GetClip(std::string_view name) const {
  for (auto& e : clips_)
    if (e.clip->name == name) return e.clip.get();
  return nullptr;
}

bool LegacyAnimation::Play() {
  if (clips_.empty()) {
    Log::Error(gameObject()->Path() + ": the animation has no clip to play");
    return false;
  }
  return PlayIndex(0);
}

bool LegacyAnimation::Play(std::string_view name) {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].clip->name == name) return PlayIndex(static_cast<int>(i));
  std::string names;
  for (auto& e : clips_) names += (names.empty() ? "" : ", ") + e.clip->name;
  Log::Error(gameObject()->Path() + ": the animation has no clip '" + std::string(name) + "' (" +
             (names.empty() ? std::string("it has none") : "clips: " + names) + ")");
  return false;
}

bool LegacyAnimation::PlayIndex(int index) {
  // A component that is switched off refuses quietly, leaving the current clip and playhead as
  // they were.
  if (!isActiveAndEnabled()) return false;
  Entry& e = clips_[index];
  current_ = index;
  e.binding.Bind(gameObject(), *e.clip);
  head_.Start(0);
  const float len = e.clip->Length();
  // Samples at once so that the first pose shows without waiting for the next LateUpdate.
  e.binding.Apply(*e.clip, head_.SampleTime(len, Wrap(*e.clip)), this);
  return true;
}

void LegacyAnimation::Stop() { head_.playing = false; }

bool LegacyAnimation::IsPlaying(std::string_view name) const {
  return isPlaying() && clips_[current_].clip->name == name;
}

void LegacyAnimation::LateUpdate() {
  if (current_ < 0 || !head_.playing) return;
  const int index = current_;
  Entry& e = clips_[index];
  const float dt = (unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
  const float len = e.clip->Length();
  const WrapMode wrap = Wrap(*e.clip);
  const bool ended = head_.Advance(dt, len, wrap);
  // A false result ends the update here, so onClipEnd is not raised even if the clip just ended.
  if (!e.binding.Apply(*e.clip, head_.SampleTime(len, wrap), this)) return;
  // Raised last, so a pose set by a handler that calls Play is not overwritten by this frame's
  // sampling.
  if (ended) onClipEnd.Raise(clips_[index].clip->name);
}

void LegacyAnimation::OnEnable() {
  if (playAutomatically && !clips_.empty()) PlayIndex(0);
}

void LegacyAnimation::OnDisable() {
  head_.playing = false;
  // Forgetting the clip means that switching on again resumes nothing; OnEnable can only start the
  // default from 0.
  current_ = -1;
}

void LegacyAnimation::Deserialize(PropertyReader& props) {
  props.Read("playAutomatically", playAutomatically);
  props.Read("speed", speed);
  props.Read("unscaledTime", unscaledTime);
  std::string wrap;
  if (props.Read("wrapMode", wrap) && !WrapModeFromName(wrap, wrapMode))
    props.Fail("wrapMode", "'" + wrap + "' is not once, loop, pingPong or clampForever");
  const std::string where = props.file() + ": node '" + props.node()->Path() + "'";
  // Read before "clips" so that it takes index 0; an entry of the same name below then replaces it
  // in place.
  if (const Json* c = props.Raw("clip")) {
    std::string error;
    auto clip = AnimationClip::FromJson(*c, c->is_string() ? c->get<std::string>() : "Default", where + ", Animation clip", error);
    if (clip) SetClip(std::move(clip));
    else props.Fail("clip", error);
  }
  if (const Json* list = props.Raw("clips")) {
    if (!list->is_object()) {
      props.Fail("clips", "expected an object of named clips");
    } else {
      for (auto& [name, value] : list->items()) {
        std::string error;
        auto clip = AnimationClip::FromJson(value, name, where + ", Animation clip '" + name + "'", error);
        if (!clip) {
          props.Fail("clips", "clip '" + name + "': " + error);
          continue;
        }
        clip->name = name;  // the key names it
        AddClip(std::move(clip));
      }
    }
  }
}

}  // namespace engine
