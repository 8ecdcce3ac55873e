// One save of a late-game state: building the text, and the full commit to the SQLite store
// (backup copy plus the new text, each a synchronous commit), as done at most once a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "state/GameData.h"
#include "state/GameDataJson.h"
#include "state/GameDataStorage.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace pinnet;

namespace {

// Every room open and decorated, every item owned: the largest text the game writes.
GameData LateGame() {
  engine::Resources::SetRoot(PINNET_ASSETS_DIR);
  GameResources::ResetForTests();
  GameResources::Initialise();
  GameData d;
  while (true) {
    size_t before = d.rooms.size();
    d.AddNewRoom();
    if (d.rooms.size() == before) break;
  }
  for (RoomData& r : d.rooms)
    for (size_t i = 0; i < r.decorations.size(); ++i) r.decorations[i] = static_cast<int32_t>(i % 3) + 1;
  if (auto outfits = GameResources::Config<OutfitConfig>())
    for (const ItemRef& row : outfits->Data()) d.AddOutfit(row->ItemType(), row->ItemID());
  if (auto makeups = GameResources::Config<MakeupConfig>())
    for (const ItemRef& row : makeups->Data()) d.AddMakeUp(row->ItemType(), row->ItemID());
  if (auto wardrobe = GameResources::Config<WardrobeConfig>())
    for (const ItemRef& row : wardrobe->Data()) d.wardrobe.ownedItems.push_back(row->ID());
  d.wardrobe.equipItems = {1, 5, 9};
  d.currencies = {123456, 78, 0, 0};
  d.statistics = {45, 210, 20810 * 86400, 1, 98765.4321f};
  d.profile.totalGame = 320;
  return d;
}

}  // namespace

static void BM_GameDataToText(benchmark::State& state) {
  GameData d = LateGame();
  size_t bytes = 0;
  size_t before = bench::Allocations();
  for (auto _ : state) {
    std::string text = GameDataToText(d);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameDataToText)->Unit(benchmark::kMicrosecond);

static void BM_GameDataFromText(benchmark::State& state) {
  std::string text = GameDataToText(LateGame());
  for (auto _ : state) {
    GameData d;
    std::string error;
    benchmark::DoNotOptimize(GameDataFromText(text, d, error));
  }
}
BENCHMARK(BM_GameDataFromText)->Unit(benchmark::kMicrosecond);

// The whole save of a changed tree: the new text, then its copy in the backup file, both durable
// on return.
static void BM_GameDataSaveToSqlite(benchmark::State& state) {
  GameData d = LateGame();
  auto dir = std::filesystem::temp_directory_path() / ("pinnet-save-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    engine::SqliteKeyValueStore store((dir / engine::kPrefsFile).string());
    engine::SqliteKeyValueStore backup((dir / engine::kBackupFile).string());
    GameDataStorage storage;
    storage.Load(store, backup);
    for (auto _ : state) {
      d.currencies[0] += 1;  // a change, as every end-of-frame save has one
      if (!storage.Save(store, backup, d)) state.SkipWithError("the store refused the save");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameDataSaveToSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();
