#include "engine/anim/Register.h"

#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/Audio.h"

namespace engine {
namespace detail {
void RegisterAudioResetHook();
}

void RegisterAnimationAndAudio() {
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<LegacyAnimation>("Animation");
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
  detail::RegisterAudioResetHook();
}

}  // namespace engine
