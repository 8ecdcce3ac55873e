/*
 * Calls the four modules' registrations in turn; StartPresentation repeats the last two, so those
 * must tolerate being called again.
 */
#include "engine/present/Register.h"

#include "engine/anim/Register.h"
#include "engine/audio/Register.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"

namespace engine {

void RegisterEngineComponents() {
  RegisterAnimComponents();
  RegisterAudioComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
}

}  // namespace engine
