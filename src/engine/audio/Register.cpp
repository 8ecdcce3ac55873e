/*
 * Binds the two audio component types to their template names, then calls a hook installer
 * declared here by hand, so that declaration must match its definition.
 */
#include "engine/audio/Register.h"

#include "engine/Template.h"
#include "engine/audio/Audio.h"

namespace engine {
namespace detail {
void RegisterAudioResetHook();
}

void RegisterAudioComponents() {
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
  detail::RegisterAudioResetHook();
}

}  // namespace engine
