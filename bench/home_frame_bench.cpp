// One steady frame of the home screen of a later session (update, layout and drawing into the
// off-screen surface): time and heap allocations per frame, at 720 x 1280 and 1080 x 2340.
// The game starts as it does for a player (loading, curtain, home) and settles for three
// seconds before the frames are measured.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "app/GameSetup.h"
#include "config/GameResources.h"
#include "core/UIHome.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "state/GameData.h"
#include "state/GameDataJson.h"
#include "state/GameDataStorage.h"
#include "ui/GameUI.h"
#include "ui/UITransition.h"

using namespace engine;

namespace {

void RunHome(benchmark::State& state) {
  AppOptions options;
  options.headless = true;
  App::SetOptions(options);
  Resources::SetRoot(PINNET_ASSETS_DIR);
  SetPrefs(std::make_unique<MemoryKeyValueStore>());
  App::SetScreenSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  World::Reset();
  pinnet::GameResources::ResetForTests();
  pinnet::GameResources::Initialise();
  pinnet::GameData data;
  data.statistics.userStatus = 1;
  data.guide.intro = true;
  Prefs().SetString(pinnet::GameDataStorage::kKey, pinnet::GameDataToText(data));
  pinnet::GameResources::ResetForTests();
  app::RegisterComponents();
  App::SetGame(app::Game());
  App::StartWorld();
  auto atHome = [] {
    bool home = false;
    for (pinnet::UILayer* layer : pinnet::GameUI::ActiveLayers()) {
      if (dynamic_cast<pinnet::UITransition*>(layer)) return false;
      home = home || dynamic_cast<pinnet::UIHome*>(layer);
    }
    return home;
  };
  for (int i = 0; i < 60 * 20 && !atHome(); ++i) App::Frame(1.0 / 60.0);
  if (!atHome()) {
    state.SkipWithError("the game did not reach home");
    return;
  }
  for (int i = 0; i < 180; ++i) App::Frame(1.0 / 60.0);
  int rasterised = 0, frames = 0;
  double allocsPerFrame = bench::AllocationsPerFrame(state, [&] {
    App::Frame(1.0 / 60.0);
    rasterised += Renderer::FrameStats().rasterised;
    ++frames;
  });
  state.counters["rasterised_per_frame"] = frames ? static_cast<double>(rasterised) / frames : 0;
  state.counters["drawn_items"] = static_cast<double>(DrawList::ItemCount());
  state.counters["texture_MiB"] = static_cast<double>(Renderer::TextureBytes()) / (1 << 20);
  state.counters["allocs_per_frame"] = allocsPerFrame;
  App::QuitWorld();
  pinnet::GameResources::ResetForTests();
}

}  // namespace

BENCHMARK(RunHome)->Name("BM_HomeFrame_Steady")->ArgNames({"w", "h"})->Args({720, 1280})->Args({1080, 2340})->Unit(benchmark::kMillisecond);
