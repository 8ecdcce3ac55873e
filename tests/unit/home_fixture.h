#pragma once
// The home screen on the shipped content: a 720 x 1280 headless screen with its canvas, the game
// manager on a fresh (or given) saved state, and the screen built from its template.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/GameResources.h"
#include "core/GameDataJson.h"
#include "core/GameDataStorage.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "dressup/Pinnet.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/anim/Register.h"
#include "support/PresentationWorld.h"
#include "util/ObjectPool.h"

namespace home {

class HomeTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    test::PresentationTest::SetUp();
    engine::RegisterAnimationAndAudio();
    engine::RegisterPresentation();
    pinnet::RegisterDressupComponents();
    pinnet::RegisterHomeComponents();
    pinnet::GameResources::ResetForTests();
    canvas = MakeTallCanvas();
  }
  void TearDown() override {
    test::PresentationTest::TearDown();
    pinnet::GameResources::ResetForTests();
  }

  // The root canvas with the game's rule for tall screens: about 640 units of width stay in view
  // and the extra height goes to the layout.
  static engine::GameObject* MakeTallCanvas() {
    engine::GameObject* root = MakeCanvas();
    auto* scaler = root->GetComponent<engine::CanvasScaler>();
    float w = 720, h = 1280, a = static_cast<float>(engine::App::ScreenWidth()) / engine::App::ScreenHeight();
    if (a < w / h) {
      scaler->screenMatchMode = engine::CanvasScaler::MatchMode::MatchWidthOrHeight;
      scaler->matchWidthOrHeight = std::min(1.0f, (w - 640) / (w - h * a));
    }
    engine::UpdateLayout();
    return root;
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

  // The game manager on the stored (or a fresh) state, and the home screen built under the canvas.
  pinnet::UIHome* MakeHome() {
    gm = engine::GameObject::Create("GameManager")->AddComponent<pinnet::GameManager>();
    engine::GameObject* g = engine::Instantiate(engine::LoadTemplate("UI/UIHome"), canvas);
    if (!g) return nullptr;
    home = g->GetComponent<pinnet::UIHome>();
    test::RunFrames(1);
    return home;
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
