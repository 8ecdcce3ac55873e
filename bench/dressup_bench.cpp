// One frame of the dress-up screen at 720 x 1280 while an item is carried towards the doll:
// update, layout and drawing into the off-screen surface, time and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "battle/Battle.h"
#include "dressup/UIDressUp.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/present/Presentation.h"
#include "engine/ui/EventSystem.h"
#include "ui/GameUI.h"

using namespace engine;

namespace {

void RunDressUpDrag(benchmark::State& state, int width, int height) {
  bench::StartAtHomeAfterFirstBattle(width, height);
  pinnet::Battle::FindOpponent();
  pinnet::UIDressUp* screen = pinnet::GameUI::Get<pinnet::UIDressUp>();
  screen->Show();
  for (int i = 0; i < 60; ++i) App::Frame(1.0 / 60.0);
  GameObject* item = World::Find("Scene/UICanvas/Layer: 0/UIDressUp/context/layoutDressUp/taskbar/scrollRectOutfit/viewport/content/buttonHair_3");
  if (!item) {
    state.SkipWithError("the dress-up screen's list was not built");
    return;
  }
  // Press on the item and lift it; then the icon circles above the doll, frame after frame.
  Vector2 start = EventSystem::ScreenCenter(item);
  Input::SimulatePointerDown(start);
  App::Frame(1.0 / 60.0);
  Vector2 centre{width * 0.5f, height * 0.55f};
  int frame = 0;
  auto move = [&] {
    float a = static_cast<float>(frame++) * 0.05f;
    Input::SimulatePointerMove(centre + Vector2{std::cos(a) * width * 0.2f, std::sin(a) * height * 0.1f});
    App::Frame(1.0 / 60.0);
  };
  for (int i = 0; i < 120; ++i) move();  // warm caches: the carried icon drawn at every place
  double allocsPerFrame = bench::AllocationsPerFrame(state, move);
  state.counters["objects"] = static_cast<double>(World::ObjectCount());
  state.counters["allocs_per_frame"] = allocsPerFrame;
  Input::SimulatePointerUp(centre);
  App::Frame(1.0 / 60.0);
  World::Reset();
  StopPresentation();
}

}  // namespace

static void BM_DressUpDragFrame_720x1280(benchmark::State& state) { RunDressUpDrag(state, 720, 1280); }
BENCHMARK(BM_DressUpDragFrame_720x1280)->Unit(benchmark::kMillisecond);
