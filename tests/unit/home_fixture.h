#pragma once
// The home screen on the shipped content: a 720 x 1280 headless screen with its canvas, the game
// manager on a fresh (or given) saved state, and the screen built from its template.
#include <cstdlib>
#include <string>

#include "config/GameResources.h"
#include "state/GameDataJson.h"
#include "state/GameDataStorage.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "dressup/Pinnet.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "app/GameSetup.h"
#include "support/PresentationWorld.h"
#include "ui/GameUI.h"
#include "util/ObjectPool.h"

namespace home {

class HomeTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    test::PresentationTest::SetUp();
    app::RegisterComponents();
    pinnet::GameResources::ResetForTests();
  }
  void TearDown() override {
    test::PresentationTest::TearDown();
    pinnet::GameResources::ResetForTests();
  }

  // A fresh world on a screen of that size (the saved state in the store stays).
  void NewWorld(int width, int height) {
    engine::World::Reset();
    pinnet::GameResources::ResetForTests();
    engine::App::SetScreenSize(width, height);
  }

  // Stores `data` as the saved state the game manager will start from.
  static void Save(const pinnet::GameData& data) {
    engine::Prefs().SetString(pinnet::GameDataStorage::kKey, pinnet::GameDataToText(data));
  }
  // A fresh saved game as the shipped tables make it (needs the catalogue).
  static pinnet::GameData Fresh() {
    pinnet::GameResources::Initialise();
    return pinnet::GameData();
  }

  // The game manager on the stored (or a fresh) state, its screen framework with the root canvas,
  // and the home screen from the registry, not shown yet. The manager's own start-up (loading,
  // transition, cutscene) stays off: these tests open the home screen themselves.
  pinnet::UIHome* MakeHome() {
    gm = engine::GameObject::Create("GameManager")->AddComponent<pinnet::GameManager>();
    gm->SetEnabled(false);
    home = pinnet::GameUI::Get<pinnet::UIHome>();
    engine::Canvas* root = pinnet::GameUI::Canvas();
    canvas = root ? root->gameObject() : nullptr;
    test::RunFrames(1);
    return canvas ? home : nullptr;
  }

  // A screenshot into $PINNET_HOME_SHOTS when set (for looking at the layout by eye).
  static void Shot(const std::string& name) {
    const char* dir = std::getenv("PINNET_HOME_SHOTS");
    if (!dir || !*dir) return;
    std::string error = engine::Screenshot(std::string(dir) + "/" + name + ".png");
    EXPECT_TRUE(error.empty()) << error;
  }

  engine::GameObject* canvas = nullptr;
  pinnet::GameManager* gm = nullptr;
  pinnet::UIHome* home = nullptr;
};

}  // namespace home
