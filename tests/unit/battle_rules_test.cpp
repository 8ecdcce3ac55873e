// Battle rules on the shipped content: themes, opponents, judging, rewards and their booking.
#include <gtest/gtest.h>

#include <set>

#include "battle/Battle.h"
#include "battle/Name.h"
#include "battle_fixture.h"
#include "engine/Log.h"
#include "engine/Time.h"

using pinnet::Battle;
using pinnet::Currencies;
using pinnet::Judgement;

namespace {

// Plays battles through the static functions of Battle and checks both what they return and what
// they leave in the saved data and the sent events. A battle runs in a fixed order: FindOpponent
// or Replay draws, Submit hands over the looks, Judge totals them, GetRewards settles stars and
// coins, and ApplyRewards books them. A multiplier belongs between the last two steps, a bonus
// after the booking. Battle state outlives a single call, so tests that loop over a table either
// measure differences in the balances or put fresh data in place for each row. The flag
// guide.battle separates the guided first battle from later ones.
class BattleRulesTest : public battle::BattleTest {};

TEST_F(BattleRulesTest, FirstBattleIsThePrincessThemeAndRandomThemesNeverRepeatTheLastDrawn) {
  Battle::FindOpponent();
  EXPECT_EQ(Battle::Theme(), 4);
  Battle::Replay();  // a rematch of the first battle is still the guided one
  EXPECT_EQ(Battle::Theme(), 4);
  data().guide.battle = true;

  std::set<int32_t> seen;
  // Starts at 4 because the guided theme counts as the last draw too, so the first random draw
  // must already avoid it.
  int32_t previous = 4;
  for (int i = 0; i < 300; ++i) {
    // Alternating the two calls shows that they share one memory of the last draw; a separate
    // memory for each would let a theme repeat across them.
    if (i % 2) Battle::Replay();
    else Battle::FindOpponent();
    ASSERT_NE(Battle::Theme(), previous) << "draw " << i;
    ASSERT_GE(Battle::Theme(), 1);
    ASSERT_LE(Battle::Theme(), 9);
    previous = Battle::Theme();
    seen.insert(previous);
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST_F(BattleRulesTest, SetThemeClampsAndTheNextDrawStillAvoidsTheLastRandomTheme) {
  Battle::FindOpponent();
  // Values outside 1 to 9 go to the nearer end: -5 becomes 1 and 12 becomes 9.
  const struct {
    int32_t asked, expected;
  } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {6, 6}, {9, 9}, {10, 9}, {12, 9}};
  for (const auto& c : cases) {
    Battle::SetTheme(c.asked);
    EXPECT_EQ(Battle::Theme(), c.expected) << "SetTheme(" << c.asked << ")";
  }

  data().guide.battle = true;
  // Counts how often a draw lands on the theme just set by hand. At 1 in 8, 400 rounds give about
  // 50, so the bound of 20 leaves wide room for chance, while a SetTheme that overwrote the last
  // draw would give 0.
  int pickedAgain = 0;
  for (int i = 0; i < 400; ++i) {
    Battle::Replay();
    int32_t drawn = Battle::Theme();
    // Stays within 1 to 9 and differs from the drawn theme: 4 gives 5, and 9 wraps to 1.
    int32_t picked = drawn % 9 + 1;  // any other theme
    Battle::SetTheme(picked);
    Battle::Replay();
    ASSERT_NE(Battle::Theme(), drawn);
    pickedAgain += Battle::Theme() == picked;
  }
  // The picked theme is not remembered as the last draw, so it comes again (1 in 8).
  EXPECT_GT(pickedAgain, 20);
}

TEST_F(BattleRulesTest, JudgingLiftsOnlyALosingFirstBattleAndBreaksTiesByOnePoint) {
  // A losing first battle ends 1 to 4 points above the bot, so 100 against 200 gives 201 to 204. A
  // tie adds exactly one point in either kind of battle, and a player already ahead keeps her own
  // sum.
  const struct {
    bool first;
    int32_t player, bot;
    int32_t lowest, highest;  // the player's judged total
  } cases[] = {
      {true, 100, 200, 201, 204}, {true, 200, 200, 201, 201}, {true, 300, 200, 300, 300}, {true, 0, 0, 1, 1},
      {false, 100, 200, 100, 100}, {false, 200, 200, 201, 201}, {false, 300, 200, 300, 300},
  };
  for (const auto& c : cases) {
    // Collects the distinct totals over many rounds, since the lift is random. The losing first
    // battle must show all four, 204 - 201 + 1, and every other row just one.
    std::set<int32_t> lifts;
    for (int i = 0; i < 200; ++i) {
      Judgement j = Battle::Judge(c.player, c.bot, c.first);
      ASSERT_EQ(j.botScore, c.bot);
      ASSERT_GE(j.playerScore, c.lowest) << c.player << " vs " << c.bot << (c.first ? " (first)" : "");
      ASSERT_LE(j.playerScore, c.highest) << c.player << " vs " << c.bot << (c.first ? " (first)" : "");
      // A tie counts as a win in later battles too, because the extra point puts the player ahead.
      ASSERT_EQ(j.PlayerWins(), c.first || c.player >= c.bot);
      lifts.insert(j.playerScore);
    }
    EXPECT_EQ(lifts.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << "every lift of 1 to 4 occurs";
  }
}

TEST_F(BattleRulesTest, JudgeSumsBothListsOfEachSide) {
  // Must be a later battle: in a first one a losing 157 would be lifted above the bot and the
  // exact sum could not be checked.
  data().guide.battle = true;
  Battle::FindOpponent();
  Battle::Submit({Item(1, 100), Item(2, 50)}, {Item(1, 7)});
  Judgement j = Battle::Judge();
  int32_t bot = Battle::ScoreCalculate(Battle::BotOutfits()) + Battle::ScoreCalculate(Battle::BotMakeups());
  EXPECT_EQ(j.botScore, bot);
  // The player's pieces give 100 + 50 + 7 = 157. The bot's look is drawn, so it may happen to
  // total 157 as well, and the tie point then makes 158.
  EXPECT_EQ(j.playerScore, bot == 157 ? 158 : 157);
  EXPECT_EQ(Battle::ScoreCalculate({}), 0);
  // A null entry is skipped and adds nothing, leaving 5 + 6.
  EXPECT_EQ(Battle::ScoreCalculate({Item(1, 5), nullptr, Item(2, 6)}), 11);
}

TEST_F(BattleRulesTest, TheFirstBattleIsWonWhateverThePlayerWears) {
  // The look is worth a single point, so the narrow margin checked below comes from the judging
  // and not from the clothes.
  Judgement j = PlayTo({Item(6, 1)});
  EXPECT_TRUE(j.PlayerWins());
  EXPECT_GE(j.playerScore - j.botScore, 1);
  EXPECT_LE(j.playerScore - j.botScore, 4);
}

TEST_F(BattleRulesTest, RewardsPayAndBookByResult) {
  const struct {
    bool first, won;
    int32_t stars, coins;
    const char* source;
  } cases[] = {
      {true, true, 2, 100, "win"},
      {false, true, 1, 100, "win"},
      {false, false, 0, 50, "lose"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first ? "first battle, " : "later battle, ") + (c.won ? "won" : "lost"));
    // Fresh data and an empty event list keep the previous row's booking out of the totals and
    // event counts below.
    data() = pinnet::GameData();
    data().guide.battle = !c.first;
    data().profile.totalGame = c.first ? 0 : 5;
    data().profile.totalStar = 3;
    // Index 0 holds coins and index 1 stars. Unequal starting balances make a payment into the
    // wrong one show up.
    data().currencies[0] = 10;
    data().currencies[1] = 3;
    events.clear();

    Battle::FindOpponent();
    Battle::GetRewards(c.won);
    EXPECT_EQ(Battle::RewardStar(), c.stars);
    EXPECT_EQ(Battle::RewardCoin(), c.coins);
    Battle::ApplyRewards(0);

    EXPECT_EQ(data().profile.totalGame, c.first ? 1 : 6);
    EXPECT_TRUE(data().guide.battle);
    EXPECT_TRUE(data().IsDirty());
    // Stars are booked twice, in the profile's running total and in the spendable balance, and
    // both must move together.
    EXPECT_EQ(data().profile.totalStar, 3 + c.stars);
    EXPECT_EQ(data().Currency(Currencies::Star), 3 + c.stars);
    EXPECT_EQ(data().Currency(Currencies::Coin), 10 + c.coins);
    // Booked without touching the displayed balances: the screens let them catch up.
    EXPECT_EQ(gm->displayCurrencies[Currencies::Coin], 0);

    auto sources = Sent("resource_source");
    // A payment of zero sends no event, so a lost battle reports its coins alone. Stars go out
    // before coins, which is why the coin event is read from the back.
    ASSERT_EQ(sources.size(), c.stars > 0 ? 2u : 1u);
    if (c.stars > 0) {
      EXPECT_EQ(sources[0]["name"], "Star");
      EXPECT_EQ(sources[0]["item"], "win");
      EXPECT_EQ(sources[0]["amount"], static_cast<double>(c.stars));
    }
    EXPECT_EQ(sources.back()["name"], "Coin");
    EXPECT_EQ(sources.back()["item"], c.source);
    EXPECT_EQ(sources.back()["amount"], static_cast<double>(c.coins));
    EXPECT_EQ(sources.back()["level"], c.first ? 1 : 6);  // reported after the battle is counted

    auto ends = Sent("level_start", "status");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["status"], c.won ? "win" : "lose");
    // The end of the battle is reported by GetRewards, before ApplyRewards counts the game, so its
    // level is one lower than the level on the coin event.
    EXPECT_EQ(ends[0]["level"], c.first ? 0 : 5);
  }
}

TEST_F(BattleRulesTest, AVideoMultipliesTheCoinsOfTheResultOnly) {
  // Gets the first battle out of the way, so that each win below pays one star and not two.
  PlayFirstBattle();
  // One multiplier counts per result: {3, 3} pays 300, not 900. Zero and negative values leave the
  // plain 100.
  const struct {
    std::vector<int32_t> multiples;
    int32_t coins;
  } cases[] = {{{}, 100}, {{3}, 300}, {{5}, 500}, {{3, 3}, 300}, {{0}, 100}, {{-2}, 100}};
  for (const auto& c : cases) {
    int32_t coins = data().Currency(Currencies::Coin), stars = data().Currency(Currencies::Star);
    Battle::FindOpponent();
    Battle::GetRewards(true);
    for (int32_t m : c.multiples) Battle::RewardMultiple(m);
    EXPECT_EQ(Battle::RewardCoin(), c.coins);
    EXPECT_EQ(Battle::RewardStar(), 1);
    Battle::ApplyRewards(0);
    EXPECT_EQ(data().Currency(Currencies::Coin) - coins, c.coins);
    EXPECT_EQ(data().Currency(Currencies::Star) - stars, 1);
  }
}

// The result screen books the result as it opens; a watched bonus video then books only the
// extra coins, once, and never touches the stars.
TEST_F(BattleRulesTest, ABonusOnABookedResultAddsOnlyTheExtraCoins) {
  PlayFirstBattle();
  // The first bonus uses up the claim: for {4, 5} it adds 300 to the 100 already booked, and the 5
  // is refused. Multipliers of 1, 0 and -3 add nothing and take nothing back.
  const struct {
    std::vector<int32_t> multiples;
    int32_t coins;
  } cases[] = {{{}, 100}, {{4}, 400}, {{5}, 500}, {{4, 5}, 400}, {{1}, 100}, {{0}, 100}, {{-3}, 100}};
  for (const auto& c : cases) {
    engine::Log::Capture log;
    int32_t coins = data().Currency(Currencies::Coin), stars = data().Currency(Currencies::Star);
    Battle::FindOpponent();
    Battle::GetRewards(true);
    Battle::ApplyRewards(0);
    EXPECT_EQ(data().Currency(Currencies::Coin) - coins, 100);
    for (int32_t m : c.multiples) Battle::ApplyBonus(m);
    EXPECT_EQ(Battle::RewardCoin(), c.coins);
    EXPECT_EQ(data().Currency(Currencies::Coin) - coins, c.coins);
    EXPECT_EQ(data().Currency(Currencies::Star) - stars, 1);
    // The warning belongs to a second bonus only; a lone multiplier of 0 or -3 is ignored without
    // it.
    EXPECT_EQ(log.Contains("a bonus came for no booked result"), c.multiples.size() > 1);
  }
  // No bonus before the result is booked.
  engine::Log::Capture log;
  int32_t coins = data().Currency(Currencies::Coin);
  Battle::FindOpponent();
  Battle::GetRewards(true);
  // The result is settled but not yet booked, so the bonus is refused and the balance stays as it
  // was.
  Battle::ApplyBonus(3);
  EXPECT_EQ(data().Currency(Currencies::Coin), coins);
  EXPECT_TRUE(log.Contains("a bonus came for no booked result"));
}

TEST_F(BattleRulesTest, AResultIsBookedOnce) {
  engine::Log::Capture log;
  Battle::FindOpponent();
  Battle::ApplyRewards(10);  // nothing to pay yet
  EXPECT_EQ(data().profile.totalGame, 0);
  EXPECT_FALSE(data().guide.battle);
  Battle::GetRewards(true);
  Battle::ApplyRewards(10);
  Battle::ApplyRewards(10);
  // Comes after the booking, so it is refused with a warning and the coins stay at 100.
  Battle::RewardMultiple(2);
  EXPECT_EQ(data().profile.totalGame, 1);
  EXPECT_EQ(data().Currency(Currencies::Coin), 100);
  EXPECT_EQ(data().Currency(Currencies::Star), 2);
  EXPECT_TRUE(log.Contains("rewards applied with no result to pay"));
  EXPECT_TRUE(log.Contains("multiplier came with no result"));
}

TEST_F(BattleRulesTest, BestScoreOnlyGrows) {
  const struct {
    int32_t score, best;
  } steps[] = {{500, 500}, {300, 500}, {500, 500}, {701, 701}, {0, 701}};
  for (const auto& s : steps) {
    Battle::FindOpponent();
    // Booking uses up the result, so each step needs a new one. Losing every time also shows that
    // the best score does not depend on winning.
    Battle::GetRewards(false);
    Battle::ApplyRewards(s.score);
    EXPECT_EQ(data().profile.bestScore, s.best) << "after a score of " << s.score;
  }
}

TEST_F(BattleRulesTest, AnOpponentIsFoundWithANameAnAvatarAndALevelStart) {
  engine::Time::time = 12.5;
  data().profile.totalGame = 4;
  data().guide.battle = true;
  std::set<int32_t> bots;
  const auto& names = pinnet::Name::Names();
  for (int i = 0; i < 200; ++i) {
    Battle::FindOpponent();
    bots.insert(Battle::BotID());
    ASSERT_NE(std::find(names.begin(), names.end(), Battle::BotName()), names.end()) << Battle::BotName();
  }
  EXPECT_EQ(bots, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FLOAT_EQ(Battle::TimePlay(), 12.5f);
  auto starts = Sent("level_start");
  ASSERT_EQ(starts.size(), 200u);
  EXPECT_EQ(starts[0]["level"], 4);
  EXPECT_EQ(starts[0]["world_id"], 0);
  EXPECT_TRUE(starts[0]["time_stamp"].is_number_float());
  EXPECT_FALSE(starts[0].contains("status"));

  // A rematch keeps the opponent and the start time and reports no start; its end counts the
  // time from the first search.
  int32_t bot = Battle::BotID();
  std::string name = Battle::BotName();
  engine::Time::time = 40.0;
  Battle::Replay();
  EXPECT_EQ(Battle::BotID(), bot);
  EXPECT_EQ(Battle::BotName(), name);
  EXPECT_EQ(Sent("level_start").size(), 200u);
  Battle::GetRewards(true);
  // Searches ran at 12.5 and the clock now stands at 40, hence 27.5.
  EXPECT_DOUBLE_EQ(Sent("level_start", "status").at(0)["time_play"].get<double>(), 27.5);
  engine::Time::Reset();
}

TEST_F(BattleRulesTest, ANewOpponentClearsTheLastBattle) {
  PlayFirstBattle();
  Battle::FindOpponent();
  Battle::Submit({Item(2, 5)}, {Item(1, 5)});
  // Settled but deliberately not booked, so the next search has a pending reward to drop.
  Battle::GetRewards(true);
  Battle::FindOpponent();
  EXPECT_TRUE(Battle::PlayerOutfits().empty());
  EXPECT_TRUE(Battle::PlayerMakeups().empty());
  EXPECT_TRUE(Battle::BotOutfits().empty());
  EXPECT_TRUE(Battle::BotMakeups().empty());
  EXPECT_EQ(Battle::RewardCoin(), 0);
  EXPECT_EQ(Battle::RewardStar(), 0);
  Battle::ApplyRewards(0);  // the cleared result pays nothing
  // Still 1, from the first battle alone.
  EXPECT_EQ(data().profile.totalGame, 1);
}

TEST_F(BattleRulesTest, ASeedRepeatsABattleInAFreshWorld) {
  auto play = [this] {
    engine::World::Reset();
    // The reset world needs a new manager, and gm must point to it before data() is used again.
    gm = engine::GameObject::Create("GameManager")->AddComponent<pinnet::GameManager>();
    // Seeded after the setup and before the search, so that opponent, name, theme and look all
    // come from the same sequence.
    engine::Random::Seed(99);
    data().guide.battle = true;
    Battle::FindOpponent();
    Battle::Submit({Item(2, 100)}, {});
    std::vector<int32_t> seen{Battle::BotID(), Battle::Theme()};
    for (const auto& item : Battle::BotOutfits()) seen.push_back(item->ID());
    // Marks where outfits end and make-up begins; without it, a piece moving from one list to the
    // other could go unnoticed.
    seen.push_back(-1);
    for (const auto& item : Battle::BotMakeups()) seen.push_back(item->ID());
    return std::make_pair(seen, Battle::BotName());
  };
  auto first = play();
  EXPECT_EQ(play(), first);
}

}  // namespace
