#pragma once
// A clean world on a small content folder of its own (tables and configuration written by the
// test), with the device clock under the test's control.
#include <memory>
#include <string>

#include "config/GameResources.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "support/TestWorld.h"

namespace spine {

// Four outfit types with free and paid rows, two make-up types, a wardrobe, two rooms. Table
// texts end without a line break, as the table format asks.
inline const char* kOutfitTable =
    "ID\tItemType\tItemID\tPaymentType\tPrice\tScore\n"
    "1\t1\t1\t0\t0\t10\n"
    "2\t1\t2\t1\t200\t12\n"
    "3\t1\t3\t0\t0\t11\n"
    "4\t2\t1\t2\t0\t10\n"
    "5\t2\t2\t0\t0\t10\n"
    "6\t4\t7\t0\t0\t20\n"
    "7\t9\t1\t3\t0\t5";
inline const char* kMakeupTable =
    "ID\tItemType\tItemID\tPaymentType\tPrice\tScore\n"
    "1\t1\t1\t0\t0\t3\n"
    "2\t1\t2\t0\t0\t3\n"
    "3\t5\t4\t1\t150\t3";
inline const char* kWardrobeTable =
    "ID\tItemType\tItemID\tPaymentType\tPrice\tScore\n"
    "11\t1\t1\t0\t0\t1\n"
    "12\t1\t2\t2\t0\t1\n"
    "13\t4\t1\t0\t0\t1";
inline const char* kDecorationTable =
    "ID\tName\tRoom\tType\tStar\tOptionPayment1\tOptionPayment2\tOptionPayment3\n"
    "1\tBed\t1\t1\t1\t0\t0\t2\n"
    "2\tLamp\t1\t2\t2\t0\t2\t-1\n"
    "3\tRug\t1\t3\t2\t0\t2\t2\n"
    "4\tSofa\t2\t1\t3\t0\t0\t2\n"
    "5\tShelf\t2\t2\t3\t0\t0\t2";
inline const char* kGameConfig = R"({
  "availableRoom": 2,
  "defaultProfileName": "Tester",
  "profileConfigs": [ {"id": 2, "reachStar": 0}, {"id": 4, "reachStar": 5}, {"id": 5, "reachStar": -1} ]
})";
inline const char* kShopConfig = R"({"freeCoinValue": 100, "freeCoinCooldown": 5, "popularCoinValue": 300, "popularCooldown": 60})";

class SpineTest : public test::WorldTest {
 protected:
  void SetUp() override {
    test::WorldTest::SetUp();
    engine::Log::SetQuiet(true);
    test::WriteFile(content_.path() / "CONFIG/OutfitConfig.tsv", kOutfitTable);
    test::WriteFile(content_.path() / "CONFIG/MakeupConfig.tsv", kMakeupTable);
    test::WriteFile(content_.path() / "CONFIG/WardrobeConfig.tsv", kWardrobeTable);
    test::WriteFile(content_.path() / "CONFIG/DecorationConfig.tsv", kDecorationTable);
    test::WriteFile(content_.path() / "BUILTIN/GameConfig.json", kGameConfig);
    test::WriteFile(content_.path() / "BUILTIN/ShopConfig.json", kShopConfig);
    UseContent(content_.path());
    auto clock = std::make_unique<engine::ManualClock>(kMidnight + 12 * 3600.0, 0);
    clock_ = clock.get();
    engine::DeviceClock::Set(std::move(clock));
    engine::Random::Seed(7);
  }
  void TearDown() override {
    test::WorldTest::TearDown();
    engine::DeviceClock::Set(nullptr);
    pinnet::GameResources::ResetForTests();
    engine::Resources::SetRoot(PINNET_ASSETS_DIR);
    engine::Resources::ClearCache();
    engine::Random::SeedFromClock();
    engine::Log::SetQuiet(false);
  }
  // Points the content store at `root` and starts the catalogue afresh on it.
  static void UseContent(const std::filesystem::path& root) {
    engine::Resources::SetRoot(root);
    engine::Resources::ClearCache();
    pinnet::GameResources::ResetForTests();
    pinnet::GameResources::Initialise();
  }

  static constexpr int32_t kMidnight = 20810 * 86400;  // 2026-12-23 00:00 on the game clock
  test::TempDir content_{"spine-content"};
  engine::ManualClock* clock_ = nullptr;
};

}  // namespace spine
