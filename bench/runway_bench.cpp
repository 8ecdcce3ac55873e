// One frame of the runway at 720 x 1280 with both dolls dressed and the winner's confetti
// falling: update, layout and drawing into the off-screen surface, time and heap allocations per
// frame (none). A second case times the frames of the show itself, both counters climbing; it
// allocates only at the moments a piece goes on (its picture looked up, the sparkle spawned).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "battle/Battle.h"
#include "battle/UIBattle.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "dressup/Pinnet.h"
#include "engine/App.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/present/Presentation.h"
#include "ui/GameUI.h"

using namespace engine;

namespace {

// The game started headless through to home, a later battle with a full look submitted, and the
// runway shown (not started).
pinnet::UIBattle* ShowRunway(int width, int height) {
  bench::StartAtHomeAfterFirstBattle(width, height);
  Random::Seed(3);
  pinnet::Battle::FindOpponent();
  auto outfits = pinnet::GameResources::Config<pinnet::OutfitConfig>();
  auto makeups = pinnet::GameResources::Config<pinnet::MakeupConfig>();
  pinnet::Battle::Submit({outfits->GetItem(pinnet::Outfits::Hair, 7), outfits->GetItem(pinnet::Outfits::Dress, 5),
                          outfits->GetItem(pinnet::Outfits::Socks, 2), outfits->GetItem(pinnet::Outfits::Shoes, 4),
                          outfits->GetItem(pinnet::Outfits::Necklace, 3), outfits->GetItem(pinnet::Outfits::Bag, 6)},
                         {makeups->GetItem(pinnet::MakeUps::Eyes, 4), makeups->GetItem(pinnet::MakeUps::Lip, 2)});
  pinnet::UIBattle* battle = pinnet::GameUI::Get<pinnet::UIBattle>();
  battle->Show();
  App::Frame(1.0 / 60.0);
  return battle;
}

void Finish() {
  World::Reset();
  StopPresentation();
}

// Both dolls wearing their looks, the confetti falling over them.
void BM_RunwayConfettiFrame_720x1280(benchmark::State& state) {
  pinnet::UIBattle* battle = ShowRunway(720, 1280);
  if (!battle->playerPinnet || !battle->botPinnet || !battle->confettiParticle) {
    state.SkipWithError("the runway's template lacks a doll or the confetti");
    return;
  }
  for (const pinnet::ItemRef& item : pinnet::Battle::PlayerOutfits())
    battle->playerPinnet->Equip(static_cast<pinnet::Outfits>(item->ItemType()), item);
  for (const pinnet::ItemRef& item : pinnet::Battle::PlayerMakeups())
    battle->playerPinnet->Equip(static_cast<pinnet::MakeUps>(item->ItemType()), item);
  for (const pinnet::ItemRef& item : pinnet::Battle::BotOutfits())
    battle->botPinnet->Equip(static_cast<pinnet::Outfits>(item->ItemType()), item);
  for (const pinnet::ItemRef& item : pinnet::Battle::BotMakeups())
    battle->botPinnet->Equip(static_cast<pinnet::MakeUps>(item->ItemType()), item);
  battle->confettiParticle->SetActive(true);
  auto frame = [] { App::Frame(1.0 / 60.0); };
  for (int i = 0; i < 300; ++i) frame();  // the rain at its full density, every picture rasterised
  double allocsPerFrame = bench::AllocationsPerFrame(state, frame);
  state.counters["objects"] = static_cast<double>(World::ObjectCount());
  state.counters["allocs_per_frame"] = allocsPerFrame;
  Finish();
}
BENCHMARK(BM_RunwayConfettiFrame_720x1280)->Unit(benchmark::kMillisecond);

// The frames of the show: dolls dressing, counters climbing. A show that has ended is set up
// again outside the measurement, as the versus screen would.
void BM_RunwayShowFrame_720x1280(benchmark::State& state) {
  pinnet::UIBattle* battle = ShowRunway(720, 1280);
  auto restart = [battle] {
    battle->Show();
    battle->StartBattle();
  };
  auto dressed = [battle] { return battle->playerShowOffDone && battle->botShowOffDone; };
  // One whole show first: every piece and number drawn once.
  restart();
  for (int i = 0; i < 60 * 10 && !dressed(); ++i) App::Frame(1.0 / 60.0);
  restart();
  size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    if (dressed()) {
      state.PauseTiming();
      restart();
      App::Frame(1.0 / 60.0);  // the show's first step: judging, the routines started
      state.ResumeTiming();
    }
    size_t before = bench::Allocations();
    App::Frame(1.0 / 60.0);
    allocations += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  Finish();
}
BENCHMARK(BM_RunwayShowFrame_720x1280)->Unit(benchmark::kMillisecond);

}  // namespace
