/*
 * Plays one named state at a time on the nodes below its object. Play binds the state's clip,
 * starts the playhead and applies the first pose; LateUpdate then advances the time, applies the
 * pose and, at the end of a clip, raises onStateEnd and moves on to the next state. The states
 * share the single playhead head_, and current_ is an index into states_, with -1 for none.
 * Disabling forgets the current state, and enabling starts the default one again. Deserialize adds
 * the states first and checks the names that refer to them afterwards.
 */
#include "engine/anim/Animator.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

namespace {
// GetCurrentState returns a reference, so the empty name must outlive the call.
const std::string kNone;
}

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string next, float stateSpeed) {
  if (!clip) return;
  int i = IndexOf(name);
  // The replacement comes with a fresh, unbound binding, so a current state being replaced stops
  // and must be played again.
  if (i == current_ && i >= 0) {
    current_ = -1;
    head_.playing = false;
  }
  State s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.next = std::move(next);
  s.speed = stateSpeed;
  // Replacing in place keeps the indices of the other states, and so current_, valid.
  if (i >= 0) states_[i] = std::move(s);
  else states_.push_back(std::move(s));
}

int Animator::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(std::string_view name) const { return IndexOf(name) >= 0; }

const AnimationClip* Animator::GetClip(std::string_view state) const {
  int i = IndexOf(state);
  return i >= 0 ? states_[i].clip.get() : nullptr;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  int i = IndexOf(state);
  if (i < 0) {
    std::string names;
    for (auto& s : states_) names += (names.empty() ? "" : ", ") + s.name;
    Log::Error(gameObject()->Path() + ": the animator has no state '" + std::string(state) + "' (" +
               (names.empty() ? std::string("it has none") : "states: " + names) + ")");
    return false;
  }
  // Tested after the lookup, so an unknown name is logged even while the animator is off.
  if (!isActiveAndEnabled()) return false;
  State& s = states_[i];
  current_ = i;
  s.binding.Bind(gameObject(), *s.clip);
  // The start is a fraction of the clip: 0.5 of a clip 0.4 long starts at 0.2.
  head_.Start(normalizedTime * s.clip->Length());
  Sample(s);
  return true;
}

void Animator::Stop() { head_.playing = false; }

bool Animator::IsPlaying(std::string_view state) const { return IsPlaying() && states_[current_].name == state; }

const std::string& Animator::GetCurrentState() const { return current_ >= 0 ? states_[current_].name : kNone; }

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  float len = states_[current_].clip->Length();
  // A clip without length counts as finished. Otherwise the value is not wrapped: 1.25 seconds
  // into a clip 0.5 long gives 2.5.
  return len > 0 ? head_.time / len : 1;
}

void Animator::Evaluate() {
  if (current_ >= 0) Sample(states_[current_]);
}

void Animator::Sample(State& s) {
  const float len = s.clip->Length();
  s.binding.Apply(*s.clip, head_.SampleTime(len, Wrap(s)), this);
}

void Animator::LateUpdate() {
  if (current_ < 0 || !head_.playing) return;
  // Kept because a listener of onStateEnd may change current_.
  const int index = current_;
  State& s = states_[index];
  // The two speeds multiply: 2 on the animator and 0.5 on the state play at normal rate.
  const float dt = (unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed * s.speed;
  const bool ended = head_.Advance(dt, s.clip->Length(), Wrap(s));
  // The pose is applied on the ending step too, so listeners find the final values in place. When
  // the clip switches its own object off, neither the event nor the next state follows.
  if (!s.binding.Apply(*s.clip, head_.SampleTime(s.clip->Length(), Wrap(s)), this)) return;  // switched itself off
  if (!ended) return;
  // From here the state is looked up by index again and not through `s`, since a listener that
  // adds a state may move the elements of states_.
  onStateEnd.Raise(states_[index].name);
  // A listener may have played another state, or the same one again.
  if (current_ == index && !head_.playing && !states_[index].next.empty() && isActiveAndEnabled())
    Play(states_[index].next);
}

void Animator::OnEnable() {
  if (!defaultState.empty() && HasState(defaultState)) Play(defaultState);
}

void Animator::OnDisable() {
  head_.playing = false;
  current_ = -1;
}

void Animator::Deserialize(PropertyReader& props) {
  props.Read("defaultState", defaultState);
  props.Read("speed", speed);
  props.Read("unscaledTime", unscaledTime);
  const Json* states = props.Raw("states");
  if (states && !states->is_object()) {
    props.Fail("states", "expected an object of named states");
    // Only the states are skipped; the checks on names below still run.
    states = nullptr;
  }
  const std::string where = props.file() + ": node '" + props.node()->Path() + "'";
  if (states) {
    for (auto& [name, value] : states->items()) {
      std::string error;
      auto clip = AnimationClip::FromJson(value, name, where + ", Animator state '" + name + "'", error);
      if (!clip) {
        props.Fail("states", "state '" + name + "': " + error);
        // One bad state is reported and left out while the others still load.
        continue;
      }
      std::string next;
      float stateSpeed = 1;
      // A state given as a resource path has no fields of its own and keeps no next state and
      // speed 1.
      if (value.is_object()) {
        if (value.contains("next")) {
          if (value["next"].is_string()) next = value["next"].get<std::string>();
          else props.Fail("states", "state '" + name + "': 'next' is not a state name");
        }
        if (value.contains("speed")) {
          if (value["speed"].is_number()) stateSpeed = value["speed"].get<float>();
          else props.Fail("states", "state '" + name + "': 'speed' is not a number");
        }
      }
      AddState(name, std::move(clip), std::move(next), stateSpeed);
    }
  }
  // Done after all states are in, because a state may name one that is listed later. Clearing a
  // wrong name keeps LateUpdate from trying to play it each time the state ends.
  for (auto& s : states_) {
    if (!s.next.empty() && !HasState(s.next)) {
      props.Fail("states", "state '" + s.name + "': its next state '" + s.next + "' does not exist");
      s.next.clear();
    }
  }
  if (!defaultState.empty() && !HasState(defaultState)) {
    props.Fail("defaultState", "there is no state '" + defaultState + "'");
    defaultState.clear();
  }
}

}  // namespace engine
