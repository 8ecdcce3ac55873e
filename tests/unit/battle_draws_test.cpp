// The random side of a battle: the weighted draw, the bot's outfit and make-up over a seeded run,
// opponent names, and content that lacks what a draw needs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "battle/Battle.h"
#include "battle/Name.h"
#include "battle/WeightedRandom.h"
#include "battle_fixture.h"
#include "config_fixture.h"
#include "engine/Log.h"

using pinnet::Battle;
using pinnet::Outfits;
using pinnet::WeightedRandom;

namespace {

// Only 1 and 2 get in, so the total is 40 + 30 = 70. The repeated 1 does not raise its weight to
// 99, and zero, negative and NaN weights add neither an entry nor a share. An empty draw gives the
// type's default value, 0 for int.
TEST(WeightedRandomTest, AddKeepsTheFirstWeightAndIgnoresWeightsThatCannotBeDrawn) {
  WeightedRandom<int> draw;
  EXPECT_EQ(draw.Result(), 0);  // nothing to draw
  draw.Add(1, 40);
  draw.Add(2, 30);
  draw.Add(1, 99);  // already there
  draw.Add(3, 0);
  draw.Add(4, -5);
  draw.Add(5, NAN);
  EXPECT_FLOAT_EQ(draw.DropRate(), 70);
  EXPECT_EQ(draw.Count(), 2u);
}

// The shares end at 40, 70 and 100, and each upper end still belongs to its own entry: 40 picks 1,
// while 40.01 picks 2. A number beyond the total falls to the last entry instead of to none.
TEST(WeightedRandomTest, PickWalksTheSharesInTheOrderAdded) {
  WeightedRandom<int> draw;
  draw.Add(1, 40);
  draw.Add(2, 30);
  draw.Add(3, 30);
  const struct {
    float r;
    int expected;
  } cases[] = {{0, 1}, {40, 1}, {40.01f, 2}, {70, 2}, {70.01f, 3}, {100, 3}, {100.5f, 3}};
  for (const auto& c : cases) EXPECT_EQ(draw.Pick(c.r), c.expected) << "r = " << c.r;
}

// Weights 1 and 3 give the second value 3 / 4 of the draws. Over 20000 draws one standard
// deviation is about 0.003, so 0.015 leaves room for nearly five. The generator is seeded from the
// clock afterwards, so the fixed seed does not carry over into other tests.
TEST(WeightedRandomTest, ResultFollowsTheWeights) {
  engine::Random::Seed(3);
  WeightedRandom<int> draw;
  draw.Add(7, 1);
  draw.Add(8, 3);
  int eights = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) eights += draw.Result() == 8;
  EXPECT_NEAR(eights / double(n), 0.75, 0.015);
  engine::Random::SeedFromClock();
}

TEST(NameTest, EveryLineIsANameAndNothingEmptyIsOne) {
  using V = std::vector<std::string>;
  const struct {
    const char* text;
    V names;
  } cases[] = {
      {"Luna\nMia", {"Luna", "Mia"}},
      {"Luna\nMia\n", {"Luna", "Mia"}},
      {"Luna\r\nMia\r\n", {"Luna", "Mia"}},
      {"\n\nLuna\n  \n Mia \n", {"Luna", "Mia"}},
      {"Mary Ann", {"Mary Ann"}},
      {"", {}},
      {"\n", {}},
  };
  // Spaces and carriage returns at the ends of a line go, those inside a name stay, and a line
  // with nothing left is dropped.
  for (const auto& c : cases) EXPECT_EQ(pinnet::Name::Parse(c.text), c.names) << '"' << c.text << '"';
}

// ---------------------------------------------------------------- the bot over a seeded run

class BotDrawTest : public battle::BattleTest {};

TEST_F(BotDrawTest, TheBotAlwaysWearsAWholeLookInTypeOrder) {
  data().guide.battle = true;
  const int n = 20000;
  std::map<int, int> patterns;             // 1 necklace (and hat and socks), 2 hat only, 3 socks only
  std::map<int, int> dresses;              // by pattern
  std::map<int32_t, int> makeupTypes;      // times each make-up type was worn
  int emptyMakeup = 0;
  std::set<pinnet::PaymentTypes> payments;
  for (int i = 0; i < n; ++i) {
    Battle::FindOpponent();
    Battle::Submit({}, {});
    std::map<Outfits, int> worn;
    // Starts below the lowest type, 1. Asking for strictly rising types checks the order and rules
    // out two items of one type in a single comparison.
    int32_t last = 0;
    for (const auto& item : Battle::BotOutfits()) {
      ASSERT_GT(item->ItemType(), last) << "one item per type, in type order";
      last = item->ItemType();
      worn[static_cast<Outfits>(item->ItemType())]++;
      payments.insert(item->PaymentType());
    }
    ASSERT_TRUE(worn.count(Outfits::Hair) && worn.count(Outfits::Shoes) && worn.count(Outfits::Bag)) << "battle " << i;
    bool dress = worn.count(Outfits::Dress) > 0;
    ASSERT_EQ(worn.count(Outfits::Top), dress ? 0u : 1u) << "battle " << i;
    ASSERT_EQ(worn.count(Outfits::Bottom), dress ? 0u : 1u) << "battle " << i;

    bool necklace = worn.count(Outfits::Necklace), hat = worn.count(Outfits::Hat), socks = worn.count(Outfits::Socks);
    // The necklace is looked at first because that pattern has a hat and socks too. A look with
    // none of the three counts as 3 and then fails the socks check, so a bot without any of them
    // cannot slip through.
    int pattern = necklace ? 1 : hat ? 2 : 3;
    ASSERT_EQ(hat, pattern != 3) << "battle " << i;
    ASSERT_EQ(socks, pattern != 2) << "battle " << i;
    patterns[pattern]++;
    dresses[pattern] += dress;

    // Make-up types have their own numbering from 1, so the order check starts afresh.
    last = 0;
    for (const auto& item : Battle::BotMakeups()) {
      ASSERT_GT(item->ItemType(), last);
      last = item->ItemType();
      makeupTypes[item->ItemType()]++;
    }
    emptyMakeup += Battle::BotMakeups().empty();
  }
  // Bounds of about four standard deviations: a weight, chance or threshold taken the wrong way
  // round lands far outside them.
  EXPECT_NEAR(patterns[1] / double(n), 0.40, 0.015);
  EXPECT_NEAR(patterns[2] / double(n), 0.30, 0.015);
  EXPECT_NEAR(patterns[3] / double(n), 0.30, 0.015);
  // A share of its own pattern's battles, not of all n. With some 8000 or 6000 battles instead of
  // 20000 the spread is greater, hence the wider bounds.
  EXPECT_NEAR(dresses[1] / double(patterns[1]), 0.5, 0.025);
  EXPECT_NEAR(dresses[2] / double(patterns[2]), 0.6, 0.03);
  EXPECT_NEAR(dresses[3] / double(patterns[3]), 0.4, 0.03);
  for (int32_t type = 1; type <= 5; ++type) EXPECT_NEAR(makeupTypes[type] / double(n), 0.34, 0.015) << "make-up type " << type;
  // Each of five types is left out with chance 1 - 0.34 = 0.66, independently, so all are missing
  // in 0.66^5, about 0.125 of the battles.
  EXPECT_NEAR(emptyMakeup / double(n), std::pow(0.66, 5), 0.01);
  // Drawn from the whole table, whatever the player could own.
  EXPECT_EQ(payments.size(), 4u);
}

// ---------------------------------------------------------------- content that lacks rows or names

class MissingContentTest : public battle::BattleTest {
 protected:
  // The temporary content comes after the base has set up on the shipped one, and before
  // Initialise runs again with it in place. The tests write their files later still, so they rely
  // on the tables being read when first needed.
  void SetUp() override {
    battle::BattleTest::SetUp();
    content_ = std::make_unique<TempContent>();
    pinnet::GameResources::Initialise();
  }
  void TearDown() override {
    // Held by pointer so that it can go before the base TearDown resets the resources.
    content_.reset();
    battle::BattleTest::TearDown();
  }
  std::unique_ptr<TempContent> content_;
};

TEST_F(MissingContentTest, ATypeWithoutRowsIsLeftOffTheBotWithOneLogLine) {
  // Hair and eyes only: every other type has no row.
  content_->Write("CONFIG/OutfitConfig.tsv", "ID\tItemType\tItemID\tPaymentType\tPrice\tScore\n1\t1\t1\t0\t0\t10");
  content_->Write("CONFIG/MakeupConfig.tsv", "ID\tItemType\tItemID\tPaymentType\tPrice\tScore\n1\t1\t1\t0\t0\t3");
  content_->Write("Names.txt", "Luna\n");
  engine::Log::Capture log;
  data().guide.battle = true;
  // Fifty battles meet the missing types again and again, which is what gives the single log line
  // below its meaning.
  for (int i = 0; i < 50; ++i) {
    Battle::FindOpponent();
    Battle::Submit({Item(2, 10)}, {});
    ASSERT_EQ(Battle::BotOutfits().size(), 1u);
    EXPECT_EQ(Battle::BotOutfits()[0]->ItemType(), 1);
    for (const auto& item : Battle::BotMakeups()) EXPECT_EQ(item->ItemType(), 1);
    EXPECT_EQ(Battle::BotName(), "Luna");
  }
  int shoesLines = 0;
  for (const auto& line : log.Lines()) shoesLines += line.find("OutfitConfig has no Shoes rows") != std::string::npos;
  EXPECT_EQ(shoesLines, 1);
  EXPECT_TRUE(log.Contains("MakeupConfig has no Lip rows"));
}

TEST_F(MissingContentTest, WithoutNamesTheOpponentIsStillCalledSomething) {
  // The null entry stands for no file at all. The list's type is spelled out because it cannot be
  // deduced from literals mixed with nullptr.
  for (const char* text : std::initializer_list<const char*>{"", "\n\n", nullptr}) {
    engine::World::Reset();  // names are read again in a new world
    // The reset clears the old world, so the fixture's pointer is set to a new manager before it
    // is used again.
    gm = engine::GameObject::Create("GameManager")->AddComponent<pinnet::GameManager>();
    if (text) content_->Write("Names.txt", text);
    else content_->Remove("Names.txt");
    engine::Log::Capture log;
    Battle::FindOpponent();
    EXPECT_EQ(Battle::BotName(), pinnet::Name::kFallback);
    EXPECT_TRUE(log.Contains(text ? "'Names' is empty" : "'Names' is missing")) << (text ? text : "(no file)");
    Battle::FindOpponent();
    EXPECT_EQ(log.Lines().size(), 1u) << "told once";
  }
}

}  // namespace
