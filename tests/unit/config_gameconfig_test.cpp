/*
 * Checks how JSON text becomes game and shop settings and how the settings are then looked up.
 * FromJson returns null when the top level is an array; a doubtful value inside an object keeps
 * its default and is reported as an issue. Rooms and profiles are found by position, daily rewards
 * by a search for their day.
 */
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "config/ShopConfig.h"

using namespace pinnet;

namespace {
// Without an issues list the doubtful values go unreported, which suits the tests that look at the
// result alone.
std::shared_ptr<GameConfig> Parse(const char* text, std::vector<JsonIssue>* issues = nullptr) {
  return GameConfig::FromJson(engine::Json::parse(text), issues);
}
}  // namespace

TEST(GameConfig, DefaultsOfANewAsset) {
  auto c = Parse("{}");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->RewardStars(), 1);
  EXPECT_EQ(c->RewardCoinLose(), 50);  // the first value of the pair is for a loss
  EXPECT_EQ(c->RewardCoinWin(), 100);
  EXPECT_EQ(c->AvailableRoom(), 1);
  EXPECT_EQ(c->DefaultProfileName(), "Pinnet");
  // There is no entry to fall back on, so the result is null, unlike an id out of range in a
  // filled list.
  EXPECT_EQ(c->GetRoom(1), nullptr);  // no rooms at all
  EXPECT_EQ(c->GetProfile(1), nullptr);
}

TEST(GameConfig, PositionalLookups) {
  auto c = Parse(R"({"roomConfigs": [{"id": 1, "name": "A"}, {"id": 2, "name": "B"}, {"id": 9, "name": "C"}],
                     "profileConfigs": [{"id": 1, "reachStar": 0}, {"id": 2, "reachStar": 5}]})");
  // The id is a position counted from 1 and held within the list: -4 and 0 give the first room, 7
  // gives the third.
  struct Case {
    int id;
    const char* room;
  } cases[] = {{-4, "A"}, {0, "A"}, {1, "A"}, {2, "B"}, {3, "C"}, {7, "C"}};
  for (const auto& k : cases) {
    ASSERT_NE(c->GetRoom(k.id), nullptr);
    EXPECT_EQ(c->GetRoom(k.id)->name, k.room) << k.id;
  }
  // Position, not the entry's own id: id 9 is not found as 9 but stands third.
  EXPECT_EQ(c->GetRoom(9)->name, "C");
  EXPECT_EQ(c->GetProfile(2)->reachStar, 5);
  EXPECT_EQ(c->GetProfile(40)->id, 2);
}

TEST(GameConfig, ProfilesByStarsAndRewardsByDay) {
  auto c = Parse(R"({
    "profileConfigs": [{"id": 1, "reachStar": 0}, {"id": 2, "reachStar": 10}, {"id": 3, "reachStar": -1},
                       {"id": 4, "reachStar": 3}],
    "dailyRewards": [{"day": 2, "rewardDatas": [{"currency": "Coin", "quantity": 150}]},
                     {"day": 1, "rewardDatas": [{"currency": "Item", "type": "Dress", "id": 12}]},
                     {"day": 2, "rewardDatas": []}]})");
  auto ids = [](const std::vector<ProfileConfig>& list) {
    std::vector<int> out;
    for (const auto& p : list) out.push_back(p.id);
    return out;
  };
  // A profile is included when its reachStar is no higher than the stars given, so -1 passes at 0
  // stars. The order of the file is kept.
  EXPECT_EQ(ids(c->GetProfiles(0)), (std::vector<int>{1, 3}));
  EXPECT_EQ(ids(c->GetProfiles(3)), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(ids(c->GetProfiles(100)), (std::vector<int>{1, 2, 3, 4}));

  const DailyRewardConfig* day2 = c->GetRewardByDay(2);
  ASSERT_NE(day2, nullptr);
  ASSERT_EQ(day2->rewardDatas.size(), 1u);  // the first entry for day 2
  EXPECT_EQ(day2->rewardDatas[0], RewardData(Currencies::Coin, 150));
  // For an item the second value is its id, 12, in the place where coins carry their quantity.
  EXPECT_EQ(c->GetRewardByDay(1)->rewardDatas[0], RewardData(Currencies::Item, 12, ToInt(Outfits::Dress)));
  // Days are matched exactly, so an absent day gives null and not the nearest entry.
  EXPECT_EQ(c->GetRewardByDay(3), nullptr);
}

TEST(GameConfig, DoubtfulValuesAreReportedByPointer) {
  std::vector<JsonIssue> issues;
  auto c = Parse(R"({"rewardStars": "two", "rewardCoin": {"x": 20, "y": 1.5},
                     "dailyRewards": [{"day": 1, "rewardDatas": [{"currency": "Gem", "quantity": 5}]}],
                     "roomConfig": []})",
                 &issues);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->RewardStars(), 1);  // kept its default
  // The two halves of the pair are judged apart: x is taken as 20, while 1.5 is no integer and
  // leaves the win reward at 100.
  EXPECT_EQ(c->RewardCoinLose(), 20);
  EXPECT_EQ(c->RewardCoinWin(), 100);
  std::vector<std::string> pointers;
  for (const auto& i : issues) pointers.push_back(i.pointer);
  // Unknown keys of the top level come first, then the bad values in the order shown.
  EXPECT_EQ(pointers, (std::vector<std::string>{"/roomConfig", "/rewardStars", "/rewardCoin/y",
                                                "/dailyRewards/0/rewardDatas/0/currency"}));
  EXPECT_EQ(GameConfig::FromJson(engine::Json::parse("[]"), nullptr), nullptr);
}

// Fields left out of the JSON read as 0, while those given keep their values.
TEST(ShopConfig, ZerosUnlessAuthored) {
  auto s = ShopConfig::FromJson(engine::Json::parse(R"({"popularCoinValue": 300, "popularCooldown": 1800})"), nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->FreeCoinValue(), 0);
  EXPECT_EQ(s->FreeCoinCooldown(), 0);
  EXPECT_EQ(s->PopularCoinValue(), 300);
  EXPECT_EQ(s->PopularCooldown(), 1800);
}
