/*
 * Registers two component types with the engine's registry, each under the string name by which
 * templates refer to it.
 */
#include "util/UtilSetup.h"

#include "engine/Template.h"
#include "util/AudioManager.h"
#include "util/ParticleSystemCallback.h"

namespace pinnet {

void RegisterUtilComponents() {
  engine::ComponentRegistry::Register<AudioManager>("AudioManager");
  engine::ComponentRegistry::Register<ParticleSystemCallback>("ParticleSystemCallback");
}

}  // namespace pinnet
