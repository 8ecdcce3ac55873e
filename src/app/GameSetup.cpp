#include "app/GameSetup.h"

#include "app/Gallery.h"
#include "core/CoreSetup.h"
#include "core/UIHome.h"

#include <iostream>

#include "config/ContentCheck.h"
#include "dressup/Lookbook.h"
#include "dressup/Pinnet.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/anim/Register.h"
#include "engine/ScenarioUi.h"
#include "engine/audio/Audio.h"
#include "engine/render/Presentation.h"
#include "ui/UiSetup.h"

namespace app {

void RegisterComponents() {
  engine::RegisterAnimationAndAudio();
  engine::RegisterPresentation();
  engine::InstallScenarioUi();
  pinnet::core::RegisterComponents();
  pinnet::RegisterUiComponents();
  pinnet::RegisterDressupComponents();
  pinnet::RegisterHomeComponents();
  pinnet::core::RegisterScenarioCommands();
  RegisterGalleryComponents();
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

engine::App::Game Game() { return {RegisterComponents, BuildWorld, BuildGallery}; }

std::vector<engine::App::Command> Commands() {
  return {
      {"--check-content", 0, "check every table, configuration and referenced picture, sound and template",
       [](const std::vector<std::string>&) { return pinnet::RunContentCheck(std::cout); }},
      {"--lookbook", 1, "DIR: contact sheets of every item on the doll and every thumbnail, as PNG files",
       [](const std::vector<std::string>& values) { return pinnet::RunLookbook(values[0]); }},
  };
}

}  // namespace app
