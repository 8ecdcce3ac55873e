/*
 * Ties the game to the engine: Game() hands over its name, the callbacks that register component
 * types and build the world, and the extra options, while Commands() lists the tasks run from the
 * command line. The gallery option only records its choice in g_gallery, so its handler has to run
 * before buildWorld reads the flag. The normal world comes from one template, whose component
 * types must be registered by then.
 */
#include "app/GameSetup.h"

#include <iostream>

#include "app/Autoplay.h"
#include "app/Gallery.h"
#include "app/Tour.h"
#include "battle/BalanceReport.h"
#include "battle/BattleSetup.h"
#include "config/ContentCheck.h"
#include "core/CoreSetup.h"
#include "decoration/DecorationSetup.h"
#include "dressup/DressupSetup.h"
#include "dressup/Lookbook.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/present/Register.h"
#include "engine/present/ScenarioUi.h"
#include "engine/audio/Audio.h"
#include "engine/present/Presentation.h"
#include "flow/FlowSetup.h"
#include "sdk/SdkSetup.h"
#include "flow/Screens.h"
#include "rewards/RewardsSetup.h"
#include "story/StorySetup.h"
#include "ui/UiSetup.h"
#include "util/UtilSetup.h"

namespace app {

void RegisterComponents() {
  engine::RegisterEngineComponents();
  engine::InstallScenarioUi();
  // The game's folders, lowest first; the screens come with the flow's screen list.
  sdk::RegisterSdkComponents();
  pinnet::RegisterUtilComponents();
  pinnet::RegisterUiComponents();
  pinnet::RegisterCoreComponents();
  pinnet::RegisterDressupComponents();
  pinnet::RegisterBattleComponents();
  pinnet::RegisterDecorationComponents();
  pinnet::RegisterRewardsComponents();
  pinnet::RegisterStoryComponents();
  pinnet::RegisterFlowComponents();
  RegisterGalleryComponents();
}

void BuildWorld() {
  // Opens the sound device (silent when headless or without one); the quit step closes it.
  engine::StartAudio();
  // Canvases, input to the UI, layout and drawing; the quit step stops it.
  engine::StartPresentation();
  auto scene = engine::LoadTemplate("Scene");
  // Without the template the world stays empty and the log says why; the audio and presentation
  // started above are left running for the quit step to stop.
  if (!scene) {
    engine::Log::Error("the scene template 'Scene' is missing from the content folder");
    return;
  }
  engine::Instantiate(scene);
}

namespace {
// Set by the option's handler and read when the world is built; nothing turns it off again.
bool g_gallery = false;  // `--gallery`: the widget gallery instead of the game's world
}

engine::App::Game Game() {
  return {.name = "pinnet",
          .organisation = "Pinnet",
          .title = "Pinnet",
          .registerComponents = RegisterComponents,
          .buildWorld =
              [] {
                // The gallery returns first, so with both --gallery and --autoplay given the bot
                // is not started.
                if (g_gallery) return BuildGallery();
                BuildWorld();
                StartAutoplayIfAsked();
              },
          .options = {{"--gallery", "", "show the widget gallery instead of the game",
                       [](const std::string&) {
                         // The empty string means the option was accepted, as with SetAutoplay and
                         // SetTour; a text would be the error.
                         g_gallery = true;
                         return std::string();
                       }},
                      {"--autoplay", "N", "a bot plays N battles through the screens, a line per battle, then a summary",
                       SetAutoplay},
                      {"--tour", "DIR", "write a picture of every screen and pop-up into DIR, numbered in playing order (headless, on a fresh data folder; --screen WxH sets the size)",
                       SetTour}}};
}

// The number after each name is how many values the command takes: 0 for the content check, which
// ignores its list, and 1 for the other two, whose values[0] relies on it.
std::vector<engine::App::Command> Commands() {
  return {
      {"--check-content", 0, "check every table, configuration and referenced picture, sound and template",
       [](const std::vector<std::string>&) { return pinnet::RunContentCheck(std::cout, pinnet::ScreenClassNames()); }},
      {"--lookbook", 1, "DIR: contact sheets of every item on the doll and every thumbnail, as PNG files",
       [](const std::vector<std::string>& values) { return pinnet::RunLookbook(values[0]); }},
      {"--balance", 1, "N: plays N battles of the battle rules per way of dressing (with --seed to repeat) and prints the figures",
       [](const std::vector<std::string>& values) { return pinnet::RunBalanceCommand(values[0], std::cout); }},
  };
}

}  // namespace app
