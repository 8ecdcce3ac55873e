// One frame of the widget gallery (`pinnet --gallery`): update, layout and drawing into the
// off-screen surface, time and heap allocations (operator new) per frame. At rest the heart
// pulses and the dial runs; in play a burst of confetti is in flight and the list glides.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "app/Gallery.h"
#include "app/GameSetup.h"
#include "engine/App.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "engine/present/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

void RunGallery(benchmark::State& state, int width, int height, bool inPlay) {
  bench::StartHeadless(width, height);
  app::BuildGallery();
  GameObject* screen = World::Find("Gallery/UICanvas/screen");
  if (!screen) {
    state.SkipWithError("the gallery was not built");
    return;
  }
  auto* burst = screen->Find("body/misc/tileBurst/burst")->GetComponent<ParticleSystem>();
  auto* list = screen->Find("body/listSection/list")->GetComponent<ScrollRect>();
  // Every second and a half: a new burst, and the list flung the other way.
  int frame = 0;
  float fling = 2400;
  auto play = [&] {
    if (!inPlay || frame++ % 90 != 0) return;
    burst->Restart();
    list->SetVelocity({0, fling});
    fling = -fling;
  };
  for (int i = 0; i < 180; ++i) {  // warm caches: every picture and text drawn once
    play();
    App::Frame(1.0 / 60.0);
  }
  double allocsPerFrame = bench::AllocationsPerFrame(state, [&] {
    play();
    App::Frame(1.0 / 60.0);
  });
  state.counters["objects"] = static_cast<double>(World::ObjectCount());
  state.counters["drawn_items"] = static_cast<double>(DrawList::ItemCount());
  state.counters["draw_calls"] = Renderer::FrameStats().drawCalls;
  state.counters["allocs_per_frame"] = allocsPerFrame;
  World::Reset();
  StopPresentation();
}

}  // namespace

static void BM_GalleryFrame_AtRest_720x1280(benchmark::State& state) { RunGallery(state, 720, 1280, false); }
BENCHMARK(BM_GalleryFrame_AtRest_720x1280)->Unit(benchmark::kMillisecond);

static void BM_GalleryFrame_InPlay_720x1280(benchmark::State& state) { RunGallery(state, 720, 1280, true); }
BENCHMARK(BM_GalleryFrame_InPlay_720x1280)->Unit(benchmark::kMillisecond);

static void BM_GalleryFrame_InPlay_1080x2340(benchmark::State& state) { RunGallery(state, 1080, 2340, true); }
BENCHMARK(BM_GalleryFrame_InPlay_1080x2340)->Unit(benchmark::kMillisecond);
