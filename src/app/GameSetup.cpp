#include "app/GameSetup.h"

#include "core/CoreSetup.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/anim/Register.h"
#include "engine/audio/Audio.h"
#include "engine/render/Presentation.h"

namespace app {

void RegisterComponents() {
  pinnet::core::RegisterComponents();
  pinnet::core::RegisterScenarioCommands();
  engine::RegisterAnimationAndAudio();
  engine::RegisterPresentation();
}

void BuildWorld() {
  // Opens the sound device (silent when headless or without one); the quit step closes it.
  engine::StartAudio();
  // Canvases, input to the UI, layout and drawing; the quit step stops it.
  engine::StartPresentation();
  auto scene = engine::LoadTemplate("Scene");
  if (!scene) {
    engine::Log::Error("the scene template 'Scene' is missing from the content folder");
    return;
  }
  engine::Instantiate(scene);
}

engine::App::Game Game() { return {RegisterComponents, BuildWorld}; }

std::vector<engine::App::Command> Commands() { return {}; }

}  // namespace app
