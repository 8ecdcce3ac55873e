// The collector: the shares of a burst, the arc, and what the displayed balances do as the
// pieces land (climb in step, end exactly at the booked total, overlap, early hide, payments).
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "rewards/UICollectItem.h"
#include "rewards_fixture.h"
#include "ui/GameUI.h"

using namespace pinnet;

namespace {

TEST(RewardsShares, EveryBurstAddsExactlyItsTotalAndEachPieceMovesTheCounter) {
  struct Case {
    int32_t pieces, total;
    size_t expectPieces;
  };
  // The last number is how many shares come back: the pieces asked for, but no more than the size
  // of the total and at least one. So 10 pieces for 3 give 3 shares, 10 for -5 give 5, and 10 for
  // 0 give a single share of 0. The smallest int32 is written as a subtraction because 2147483648
  // does not fit an int literal.
  const Case cases[] = {
      {10, 25, 10}, {10, 100, 10}, {10, 3, 3},  {10, 1, 1},   {10, 0, 1},   {1, 7, 1},
      {3, 10, 3},   {10, -5, 5},   {1, -40, 1}, {7, 2147483647, 7}, {10, -2147483647 - 1, 10}, {4, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces for " + std::to_string(c.total));
    std::vector<int32_t> shares = UICollector::Shares(c.pieces, c.total);
    ASSERT_EQ(shares.size(), c.expectPieces);
    // The int64_t start value makes the sum run in 64 bits, so totals at the ends of the int32
    // range cannot overflow on the way.
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), int64_t{0}), c.total);
    auto [lo, hi] = std::minmax_element(shares.begin(), shares.end());
    // For 3 pieces and a total of 10 this allows only two shares of 3 and one of 4. The
    // subtraction is widened for the same reason as the sum.
    EXPECT_LE(int64_t{*hi} - *lo, 1) << "shares as even as whole numbers allow";
    if (c.total != 0) {
      for (int32_t s : shares) EXPECT_NE(s, 0) << "a piece that adds nothing";
    }
  }
}

TEST(RewardsArc, RunsFromStartToEndAndBowsToTheSideOfItsCentre) {
  // The chord runs straight up the y axis, so any bow shows in x alone and the middle of the arc
  // stays at y 3.
  engine::Vector3 a{0, 0, 0}, b{0, 6, 0};
  for (float offset : {4.0f, -4.0f, 0.5f}) {
    SCOPED_TRACE(offset);
    engine::Vector3 s = ArcPoint(a, b, offset, 0), e = ArcPoint(a, b, offset, 1), m = ArcPoint(a, b, offset, 0.5f);
    EXPECT_NEAR(s.x, a.x, 1e-4);
    EXPECT_NEAR(s.y, a.y, 1e-4);
    EXPECT_NEAR(e.x, b.x, 1e-4);
    EXPECT_NEAR(e.y, b.y, 1e-4);
    // The centre lies to the right of an upward chord for a positive offset: the arc bows left.
    EXPECT_LT(m.x * offset, -0.1f);
    EXPECT_NEAR(m.y, 3, 1e-3);
  }
  // With equal ends the chord has no length and no direction. The result must still be the point
  // itself, not a division by zero.
  EXPECT_EQ(ArcPoint(a, a, 3, 0.5f), a);
}

class CollectorTest : public rewards::RewardsTest {
 protected:
  engine::Vector3 From() const { return {0, 0, 0}; }
};

TEST_F(CollectorTest, ABurstClimbsTheDisplayedBalanceInStepToTheBookedTotal) {
  struct Case {
    int32_t pieces, total;
  };
  for (Case c : {Case{10, 25}, Case{10, 3}, Case{1, 7}}) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces for " + std::to_string(c.total));
    // Each case gets a new world, so Start begins again from 1000 coins and an empty list of
    // announced balances.
    NewWorld(720, 1280);
    Start(1000, 5);
    Book(Currencies::Coin, c.total);
    EXPECT_EQ(Displayed(Currencies::Coin), 1000) << "booked, not yet shown";
    UICollector* collector = GameUI::Get<UICollector>();
    collector->Tween(Currencies::Coin, c.pieces, c.total, From(), home->CoinCollectPosition());
    EXPECT_TRUE(collector->IsShown());
    test::RunFrames(2);
    EXPECT_EQ(home->textCoin->text(), "1000") << "nothing lands at once";
    RunSeconds(4);
    EXPECT_FALSE(collector->IsShown());
    EXPECT_EQ(collector->totalCollectItem, 0);
    EXPECT_EQ(Displayed(Currencies::Coin), 1000 + c.total);
    EXPECT_EQ(home->textCoin->text(), std::to_string(1000 + c.total));
    ASSERT_FALSE(coinsShown.empty());
    EXPECT_TRUE(std::is_sorted(coinsShown.begin(), coinsShown.end()));
    // Booking announces nothing here, so the list holds landings alone: ten for 10 pieces of 25,
    // three for 10 pieces of 3, one for a single piece of 7.
    EXPECT_EQ(coinsShown.size(), UICollector::Shares(c.pieces, c.total).size()) << "one step per landing piece";
  }
}

TEST_F(CollectorTest, OverlappingBurstsHideTogetherAndRunOnlyTheLatestCallback) {
  Start(100, 10);
  Book(Currencies::Star, 3);
  Book(Currencies::Coin, 50);
  UICollector* collector = GameUI::Get<UICollector>();
  int first = 0, second = 0;
  collector->Tween(Currencies::Star, 1, 3, From(), home->StarCollectPosition(), [&] { ++first; });
  collector->Tween(Currencies::Coin, 10, 50, From(), home->CoinCollectPosition(), [&] { ++second; });
  // The second burst adds its 10 pieces to the star still on its way; it does not replace it.
  EXPECT_EQ(collector->totalCollectItem, 11);
  RunSeconds(4);
  // The earlier callback is dropped, not queued: a caller whose burst is followed by another
  // before the collector hides is not called back. Both amounts still reach their counters.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Displayed(Currencies::Star), 13);
  EXPECT_EQ(Displayed(Currencies::Coin), 150);
  EXPECT_EQ(home->textStar->text(), "13");
}

TEST_F(CollectorTest, APaymentLowersTheCounterWhenItsPieceLands) {
  Start(100, 10);
  Book(Currencies::Star, -4);
  // A payment swaps the two positions, so the piece leaves from the counter. The single piece
  // carries the whole -4, which is why the counter goes from 10 to 6 in one step.
  GameUI::Get<UICollector>()->Tween(Currencies::Star, 1, -4, home->StarCollectPosition(), From());
  test::RunFrames(2);
  EXPECT_EQ(home->textStar->text(), "10");
  RunSeconds(3);
  EXPECT_EQ(home->textStar->text(), "6");
  EXPECT_EQ(starsShown, std::vector<int32_t>{6});
}

TEST_F(CollectorTest, HidingBeforeThePiecesLandSettlesTheDisplayedBalanceAtOnce) {
  Start(100, 10);
  Book(Currencies::Coin, 40);
  UICollector* collector = GameUI::Get<UICollector>();
  bool hidden = false;
  collector->Tween(Currencies::Coin, 10, 40, From(), home->CoinCollectPosition(), [&] { hidden = true; });
  RunSeconds(0.2);  // some pieces launched, none landed
  // Hiding counts all 40 coins at once, whether their pieces had launched or not, and still runs
  // the callback.
  GameUI::HideAll(true);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(Displayed(Currencies::Coin), 140);
  EXPECT_EQ(collector->totalCollectItem, 0);
  // This runs past the time the pieces would have landed; a late landing would push the balance
  // over 140.
  RunSeconds(3);
  EXPECT_EQ(Displayed(Currencies::Coin), 140) << "no piece lands a second time";
}

}  // namespace
