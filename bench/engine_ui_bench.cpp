// One frame of a busy screen (update, layout, drawing into the 720 x 1280 off-screen surface):
// time and heap allocations per frame. The screen: sliced panels and buttons, outlined texts, a
// slider, a radial fill, a toggle, an input field, a masked list of 40 cards laid out by a
// layout group, a grid, a sorting group, looping confetti and a tutorial cut-out.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "AllocationCounter.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "engine/present/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "support/UiGallery.h"

using namespace engine;

namespace {
void BuildBusyScreen() {
  GameObject* camObj = GameObject::Create("UICamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->isMain = true;
  GameObject* root = GameObject::Create("UICanvas");
  root->layer = 5;
  root->AddComponent<Canvas>()->worldCamera = cam;
  root->AddComponent<CanvasScaler>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* gallery = test::BuildUiGallery(root, 40, true);
  auto* ps = gallery->Find("confetti")->GetComponent<ParticleSystem>();
  ps->loop = true;
  ps->duration = 1;
  ps->rateOverTime = 60;
  ps->maxParticles = 300;
  ps->Restart();
}

// Counts the coin counter up by one each frame, as a reward count-up does.
struct CountUp : Component {
  Text* text = nullptr;
  int value = 12500;
  char buffer[16];
  void Update() override {
    std::snprintf(buffer, sizeof buffer, "%d", ++value);
    text->SetText(buffer);
  }
};

void RunScreen(benchmark::State& state, bool draw, bool counting = false) {
  AppOptions options;
  options.headless = true;
  options.noDraw = !draw;
  App::SetOptions(options);
  Resources::SetRoot(PINNET_ASSETS_DIR);
  SetPrefs(std::make_unique<MemoryKeyValueStore>());
  App::SetScreenSize(720, 1280);
  World::Reset();
  StartPresentation();
  BuildBusyScreen();
  if (counting) {
    GameObject* coin = World::Find("UICanvas/Gallery/coins/textCoin");
    coin->AddComponent<CountUp>()->text = coin->GetComponent<Text>();
  }
  for (int i = 0; i < 180; ++i) App::Frame(1.0 / 60.0);  // warm caches, particles at their steady count
  double allocsPerFrame = bench::AllocationsPerFrame(state, [&] { App::Frame(1.0 / 60.0); });
  state.counters["objects"] = static_cast<double>(World::ObjectCount());
  state.counters["drawn_items"] = static_cast<double>(DrawList::ItemCount());
  state.counters["draw_calls"] = Renderer::FrameStats().drawCalls;
  state.counters["allocs_per_frame"] = allocsPerFrame;
  World::Reset();
  StopPresentation();
}
}  // namespace

static void BM_UiFrame_BusyScreen_Draw720x1280(benchmark::State& state) { RunScreen(state, true); }
BENCHMARK(BM_UiFrame_BusyScreen_Draw720x1280)->Unit(benchmark::kMillisecond);

// The same with one text changing every frame: it is laid out and rasterised again each time.
static void BM_UiFrame_BusyScreen_CountingText_Draw720x1280(benchmark::State& state) { RunScreen(state, true, true); }
BENCHMARK(BM_UiFrame_BusyScreen_CountingText_Draw720x1280)->Unit(benchmark::kMillisecond);

static void BM_UiFrame_BusyScreen_NoDraw(benchmark::State& state) { RunScreen(state, false); }
BENCHMARK(BM_UiFrame_BusyScreen_NoDraw)->Unit(benchmark::kMicrosecond);
