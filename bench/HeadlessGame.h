#pragma once
// Starting the game headless for a frame benchmark: the off-screen surface at a screen size, the
// shipped content, an empty in-memory store and the game's components.
#include <memory>

#include "app/GameSetup.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "ui/GameUI.h"

namespace bench {

// A clean headless world at that size, nothing built in it yet.
inline void StartHeadless(int width, int height) {
  engine::AppOptions options;
  options.headless = true;
  engine::App::SetOptions(options);
  engine::Resources::SetRoot(PINNET_ASSETS_DIR);
  engine::SetPrefs(std::make_unique<engine::MemoryKeyValueStore>());
  engine::App::SetScreenSize(width, height);
  engine::World::Reset();
  app::RegisterComponents();
}

// The game's world through its start-up to home, then every layer hidden, as a returning player
// whose first battle is done.
inline void StartAtHomeAfterFirstBattle(int width, int height) {
  StartHeadless(width, height);
  app::BuildWorld();
  for (int i = 0; i < 600 && !pinnet::GameUI::Get<pinnet::UIHome>()->IsActive(); ++i) engine::App::Frame(1.0 / 60.0);
  pinnet::GameData& data = pinnet::GameManager::Instance()->gameData();
  data.guide.intro = data.guide.battle = true;
  pinnet::GameUI::HideAll(true);
}

}  // namespace bench
