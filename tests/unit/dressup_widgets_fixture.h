#pragma once
// The dress-up widgets on the shipped content: the game manager on a saved state with a given
// coin balance (and with it the screen framework and its root canvas), and a small bench under
// the root canvas: a horizontal list of item buttons at the bottom and a drop area with a swipe
// area above it, as the dress-up screen places them.
#include <string>

#include "config/GameResources.h"
#include "dressup/UIButtonItem.h"
#include "dressup/UIDropArea.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "home_fixture.h"
#include "ui/UISwipeArea.h"

namespace dressup {

class WidgetsTest : public home::HomeTest {
 protected:
  // A fresh world of that size with the game manager on a fresh game holding `coins`.
  void StartGame(int32_t coins, int width = 720, int height = 1280) {
    NewWorld(width, height);
    pinnet::GameData d = Fresh();
    d.currencies = {coins, 0, 0, 0};
    Save(d);
    gm = engine::GameObject::Create("GameManager")->AddComponent<pinnet::GameManager>();
    gm->SetEnabled(false);  // no frame step of its own: the tests drive what happens
    engine::Canvas* root = pinnet::GameUI::Canvas();
    canvas = root ? root->gameObject() : nullptr;
    test::RunFrames(1);
  }

  // The bench: three item buttons (hair 1, 5 and 7: free, coin, video) in the list, none owned
  // unless asked.
  void BuildBench() {
    ASSERT_NE(canvas, nullptr);
    engine::Template bench;
    bench.path = "test/bench";
    bench.root = engine::Json::parse(R"({"name": "bench", "rect": {"anchor": "stretch"}, "children": [
      {"name": "dropArea", "rect": {"anchor": "top", "pos": [0, -100], "size": [600, 600]}, "components": [
        {"type": "Image", "color": "#ffffff00"}, {"type": "UIDropArea", "swipeArea": "dropArea/swipe"}],
       "children": [{"name": "swipe", "rect": {"anchor": "stretch"}, "components": [{"type": "UISwipeArea"}]}]},
      {"name": "list", "rect": {"anchor": "bottom", "pos": [0, 80], "size": [600, 240]}, "components": [
        {"type": "Image", "color": "#ffeeee"},
        {"type": "ScrollRect", "content": "list/viewport/content", "viewport": "list/viewport", "vertical": false}],
       "children": [{"name": "viewport", "rect": {"anchor": "stretch"}, "components": [{"type": "RectMask2D"}], "children": [
         {"name": "content", "rect": {"anchor": "stretch-left", "pivot": [0, 0.5], "size": [1200, 0]}, "components": [
           {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "left", "childControlWidth": false,
            "childControlHeight": false, "childForceExpandWidth": false, "childForceExpandHeight": false}],
          "children": [
            {"name": "free", "template": "UI/Widgets/ButtonItem"},
            {"name": "coin", "template": "UI/Widgets/ButtonItem"},
            {"name": "video", "template": "UI/Widgets/ButtonItem"}]}]}]}]})");
    engine::GameObject* g = engine::Instantiate(bench, canvas);
    ASSERT_NE(g, nullptr);
    list = g->Find<engine::ScrollRect>("list");
    dropArea = g->Find<pinnet::UIDropArea>("dropArea");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(dropArea, nullptr);
    auto table = pinnet::GameResources::Config<pinnet::OutfitConfig>();
    const char* names[] = {"free", "coin", "video"};
    const int32_t ids[] = {1, 5, 7};
    for (int i = 0; i < 3; ++i) {
      buttons[i] = g->FindDeep(names[i])->GetComponent<pinnet::UIButtonItem>();
      ASSERT_NE(buttons[i], nullptr);
      pinnet::ItemRef row = table->GetItem(pinnet::Outfits::Hair, ids[i]);
      ASSERT_NE(row, nullptr);
      buttons[i]->OnStart(row, false, pinnet::UIButtonItem::Thumbnail(pinnet::Modes::DressUp, *row), list);
    }
    test::RunFrames(1);
    engine::UpdateLayout();
  }

  int32_t Coins() const { return gm->gameData().Currency(pinnet::Currencies::Coin); }

  engine::ScrollRect* list = nullptr;
  pinnet::UIDropArea* dropArea = nullptr;
  pinnet::UIButtonItem* buttons[3] = {};
};

}  // namespace dressup
