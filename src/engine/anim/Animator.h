#pragma once
// Animator: named states, each a clip of tracks (see AnimationClip.h), played by state name from
// its start. The default state plays whenever the animator is switched on. States are sampled in
// LateUpdate, after Update and the routines, so a state played from code this frame shows its
// first pose in this frame's drawing; properties a state does not animate keep their values.
//
// Template:
//   { "type": "Animator", "defaultState": "Idle", "speed": 1, "unscaledTime": false,
//     "states": {
//       "Show": { "length": 0.35, "loop": false, "next": "Idle", "speed": 1, "tracks": [ ... ] },
//       "Idle": "ANIM/PanelIdle" } }
//   next          the state that follows when a non-looping state ends
//   unscaledTime  run on real time (curtains that play while the game is paused)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class Animator : public Component {
 public:
  // Adds or replaces a state.
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string next = "", float speed = 1);
  bool HasState(std::string_view name) const;
  const AnimationClip* GetClip(std::string_view state) const;

  // Plays the state from `normalizedTime` (0: its start), restarting it if it is the current one.
  // False (and logged) for an unknown state; false while the animator is switched off.
  bool Play(std::string_view state, float normalizedTime = 0);
  // Holds the current pose; the state stays current but no longer plays.
  void Stop();

  // True while the current state plays: looping states until stopped, others until they end.
  bool IsPlaying() const { return current_ >= 0 && head_.playing; }
  bool IsPlaying(std::string_view state) const;
  // The current state's name (also after it ended); empty when none.
  const std::string& GetCurrentState() const;
  // Time in the current state over its length: 0 at the start, 1 at the end of one pass, above 1
  // for the later passes of a looping state.
  float normalizedTime() const;
  float stateTime() const { return head_.time; }

  // Applies the current state's pose now (tools and tests).
  void Evaluate();

  // Raised with the state's name when a non-looping state reaches its end.
  Event<std::string> onStateEnd;

  std::string defaultState;
  float speed = 1;
  bool unscaledTime = false;

  void Deserialize(PropertyReader& props) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::string next;
    float speed = 1;
    ClipBinding binding;
  };
  int IndexOf(std::string_view name) const;
  WrapMode Wrap(const State& s) const { return s.clip->wrap; }
  void Sample(State& s);

  std::vector<State> states_;
  int current_ = -1;
  ClipPlayhead head_;
};

}  // namespace engine
