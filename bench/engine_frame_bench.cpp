// One frame of a scene of 2,000 objects with 200 running routines: time and heap allocations.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Spinner : Component {
  float angle = 0;
  void Update() override {
    // The step follows deltaTime, so a frame of 1/60 s adds 1.5 degrees; the angle is never
    // wrapped at 360.
    angle += 90.0f * Time::deltaTime;
    transform().localEulerAngles.z = angle;
  }
};

struct Pulser : Component {
  int beats = 0;
  void Start() override { StartRoutine(Pulse()); }
  Routine Pulse() {
    // The loop has no exit, so each routine lasts through the measured frames. A round passes
    // through three kinds of wait; odd beats set the x scale to 1.1, even ones back to 1.
    for (;;) {
      co_await Seconds(0.25f);
      ++beats;
      co_await NextFrame();
      transform().localScale = {1.0f + (beats % 2) * 0.1f, 1, 1};
      co_await RealSeconds(0.1f);
    }
  }
};

void BuildScene() {
  GameObject* root = GameObject::Create("root");
  root->transform().sizeDelta = {720, 1280};
  // Starts at 1 for the root. A full group adds 50, so 39 groups bring it to 1951; the last group
  // makes 1952 and gets only 48 items before the cap of 2000.
  int made = 1;
  for (int g = 0; g < 40; ++g) {
    GameObject* group = GameObject::Create("group", root);
    ++made;
    for (int i = 0; i < 49 && made < 2000; ++i, ++made) {
      GameObject* o = GameObject::Create("item", group);
      o->AddComponent<Spinner>();
      if (i < 5) o->AddComponent<Pulser>();  // 40 groups x 5 = 200 routines
    }
  }
}
}  // namespace

static void BM_EngineFrame_2000Objects_200Routines(benchmark::State& state) {
  AppOptions options;
  options.headless = true;
  options.noDraw = true;
  App::SetOptions(options);
  World::Reset();
  BuildScene();
  // Two simulated seconds, several rounds of every Pulser, before allocations are counted.
  for (int i = 0; i < 120; ++i) App::Frame(1.0 / 60.0);  // warm up
  double allocsPerFrame = bench::AllocationsPerFrame(state, [&] { App::Frame(1.0 / 60.0); });
  state.counters["objects"] = static_cast<double>(World::ObjectCount());
  state.counters["routines"] = static_cast<double>(Routines::Count());
  state.counters["allocs_per_frame"] = allocsPerFrame;
  World::Reset();
}
BENCHMARK(BM_EngineFrame_2000Objects_200Routines)->Unit(benchmark::kMicrosecond);
