/*
 * Runs the closing and opening halves as two coroutines, timed by fixed waits rather than by the
 * animations, and clears onCovered through a world reset hook.
 */
#include "ui/UITransition.h"

#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "util/AudioManager.h"

namespace pinnet {

engine::Event<> UITransition::onCovered;

namespace {
[[maybe_unused]] const bool kHooked = [] {
  engine::World::AddResetHook("UITransition", [] { UITransition::onCovered.Clear(); });
  return true;
}();
}  // namespace

engine::Routine UITransition::OnBeginLoad() {
  if (AudioManager* audio = AudioManager::Existing()) audio->StopMusic();
  co_await engine::Seconds(kCoverSeconds);
  onCovered.Raise();
}

engine::Routine UITransition::OnAfterLoad() {
  // Without an animator the wait still runs, so Hide comes at the same moment.
  if (engine::Animator* a = animator.get()) a->Play(kFadeOutState, 0);
  co_await engine::Seconds(kFadeOutSeconds);
  Hide();
}

}  // namespace pinnet
