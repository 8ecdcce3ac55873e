// The result screen on the shipped content: the multiplier zones of the bar, the offer as it
// opens, booking once whatever the player taps, the navigation each result offers, and the
// balances shown when the screen goes before its pieces have flown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/UIResult.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Widgets.h"
#include "home_fixture.h"
#include "rewards/UICollector.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

TEST(ResultZones, TheBarReadsItsFixedTable) {
  struct Case {
    float bar;
    int32_t multiple;
  };
  const Case cases[] = {
      {0.5f, 5},   {0.3f, 4},   {0.1f, 3},   {0.95f, 2},  {1.0f, 1},   {0.0f, 2},
      // Each border, from both sides (thousandths, rounded half to even: 0.0795 reads 80).
      {0.079f, 2}, {0.0795f, 3}, {0.08f, 3}, {0.244f, 3}, {0.245f, 4}, {0.409f, 4}, {0.41f, 5},
      {0.589f, 5}, {0.59f, 4},  {0.754f, 4}, {0.755f, 3}, {0.919f, 3}, {0.92f, 2}, {0.999f, 2}, {0.9996f, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(UIResult::MultipleAt(c.bar), c.multiple) << "bar " << c.bar;
}

TEST(ResultZones, TheZonesCoverTheBarOnceAndMirrorEachOtherAboutTheMiddle) {
  for (int s = 0; s < 1000; ++s) {
    int32_t m = UIResult::MultipleAt(static_cast<float>(s) / 1000);
    EXPECT_GE(m, 2) << s << " thousandths fall in no zone";
    EXPECT_EQ(m, UIResult::MultipleAt(static_cast<float>(999 - s) / 1000)) << s << " thousandths";
  }
}

class ResultScreenTest : public home::HomeTest {
 protected:
  // The game manager on a saved game past the first battle with these balances, and the
  // result screen, not shown yet.
  UIResult* MakeResult(int32_t coins, int32_t stars, bool applyDesign = false) {
    GameData d = Fresh();
    d.guide.intro = true;
    d.guide.battle = true;
    d.guide.applyDesign = applyDesign;
    d.currencies = {coins, stars, 0, 0};
    Save(d);
    if (!MakeHome()) return nullptr;
    result = GameUI::Get<UIResult>();
    return result;
  }
  void Open(bool won) {
    Battle::FindOpponent();
    Battle::Submit({}, {});
    result->Show(won, 321);
    test::RunFrames(1);
  }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }
  static void RunSeconds(double seconds) { test::RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

  UIResult* result = nullptr;
};

TEST_F(ResultScreenTest, TheOfferOpensOnTheMiddleZoneWhateverThePreviousResultLeft) {
  ASSERT_NE(MakeResult(1000, 5), nullptr);
  Open(true);
  result->HoldPointerAt(0.95f);
  ASSERT_EQ(result->rewardMultiple, 2);
  result->Hide();

  Open(true);
  EXPECT_EQ(result->rewardMultiple, 5);
  EXPECT_EQ(result->textBonusCoin->text(), std::to_string(5 * Battle::RewardCoin()));
  EXPECT_EQ(result->textBonusMultiple->text(), "\u00d75");
  // The pointer stands still for its first seconds, then swings and the offer follows it.
  RunSeconds(1.5);
  EXPECT_FLOAT_EQ(result->pingPongSlider->normalizedValue(), 0.5f);
  std::vector<int32_t> seen;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    test::RunFrames(1);
    ASSERT_EQ(result->rewardMultiple, result->GetRewardMultiple());
    ASSERT_EQ(result->textBonusCoin->text(), std::to_string(result->rewardMultiple * Battle::RewardCoin()));
    if (seen.empty() || seen.back() != result->rewardMultiple) seen.push_back(result->rewardMultiple);
  }
  // A whole swing passes every zone, from the middle out and back.
  EXPECT_GE(seen.size(), 7u);
  for (int32_t m : {2, 3, 4, 5}) EXPECT_NE(std::find(seen.begin(), seen.end(), m), seen.end()) << "x" << m;
}

TEST_F(ResultScreenTest, TheResultIsBookedOnceAtTheFirstAnswer) {
  ASSERT_NE(MakeResult(1000, 5), nullptr);
  Open(true);
  const int32_t coins = Battle::RewardCoin(), stars = Battle::RewardStar();
  result->ButtonNoThankClick();
  EXPECT_FALSE(Shown(result->buttonNoThanks.get()));
  EXPECT_FALSE(Shown(result->buttonGetBonus.get()));
  // Later answers (a tap in the same frame, a late bonus) book nothing more.
  result->ButtonNoThankClick();
  result->ButtonGetBonusClick();
  EXPECT_EQ(gm->gameData().currencies[0], 1000 + coins);
  EXPECT_EQ(gm->gameData().currencies[1], 5 + stars);
  EXPECT_EQ(gm->gameData().profile.totalGame, 1);
  EXPECT_EQ(gm->gameData().profile.bestScore, 321);
  // Booked, not shown yet: the counters wait for the pieces.
  EXPECT_EQ(gm->displayCurrencies[Currencies::Coin], 1000);
  EXPECT_EQ(result->textCoin->text(), "1000");
  RunSeconds(4);
  EXPECT_EQ(gm->displayCurrencies[Currencies::Coin], 1000 + coins);
  EXPECT_EQ(result->textCoin->text(), std::to_string(1000 + coins));
  EXPECT_TRUE(result->groupNavigationButton->activeInHierarchy());
}

TEST_F(ResultScreenTest, EachResultOffersItsOwnWayOn) {
  struct Case {
    bool won, applyDesign;
    bool star, replay, next;
  };
  for (const Case& c : {Case{true, false, true, false, false}, Case{true, true, true, false, true},
                        Case{false, false, false, true, false}, Case{false, true, false, true, false}}) {
    SCOPED_TRACE(std::string(c.won ? "won" : "lost") + (c.applyDesign ? ", decoration guide done" : ""));
    NewWorld(720, 1280);
    ASSERT_NE(MakeResult(100, 1, c.applyDesign), nullptr);
    Open(c.won);
    EXPECT_EQ(Shown(result->reactionWin.get()), c.won);
    EXPECT_EQ(Shown(result->reactionLose.get()), !c.won);
    EXPECT_EQ(Shown(result->rewardStar.get()), c.star);
    EXPECT_FALSE(result->groupNavigation->activeInHierarchy());
    result->ButtonNoThankClick();
    RunSeconds(0.6);
    // The pieces fly; only coins after a loss.
    EXPECT_EQ(GameUI::Get<UICollector>()->totalCollectItem, UIResult::kCoinPieces + (c.star ? UIResult::kStarPieces : 0));
    EXPECT_TRUE(result->groupNavigation->activeInHierarchy());
    EXPECT_FALSE(result->groupNavigationButton->activeInHierarchy()) << "the buttons wait for the pieces";
    RunSeconds(4);
    ASSERT_TRUE(result->groupNavigationButton->activeInHierarchy());
    EXPECT_TRUE(Shown(result->buttonHome.get()));
    EXPECT_EQ(Shown(result->buttonReplay.get()), c.replay);
    EXPECT_EQ(Shown(result->buttonContinue.get()), c.next);
  }
}

TEST_F(ResultScreenTest, LeavingBeforeThePiecesFlyBringsTheShownBalancesUpToTheBooked) {
  ASSERT_NE(MakeResult(1000, 5), nullptr);
  Open(true);
  result->ButtonNoThankClick();
  result->Hide();
  EXPECT_EQ(gm->displayCurrencies[Currencies::Coin], gm->gameData().currencies[0]);
  EXPECT_EQ(gm->displayCurrencies[Currencies::Star], gm->gameData().currencies[1]);
  RunSeconds(2);
  // Nothing flies later from the hidden screen to count a second time.
  EXPECT_EQ(GameUI::Get<UICollector>()->totalCollectItem, 0);
  EXPECT_EQ(gm->displayCurrencies[Currencies::Coin], gm->gameData().currencies[0]);
}

}  // namespace
