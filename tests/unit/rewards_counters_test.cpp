// Balance counters: the text a balance is written as, and the home counters holding every
// balance the game allows on the screens of real phones, whole and without running into their
// neighbours.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "rewards/BalanceText.h"
#include "rewards_fixture.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

TEST(RewardsBalanceText, WholeUpToAHundredThousandThenThreeDigitsCutDown) {
  // Numbers are cut, never rounded up, so a balance is not shown as more than it is: 1999999 reads
  // 1.99M, and 999999 stays 999K instead of turning into 1.00M.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},           {7, "7"},           {99999, "99999"},     {100000, "100K"},    {123456, "123K"},
      {999999, "999K"},   {1000000, "1.00M"}, {1234567, "1.23M"},   {1999999, "1.99M"},  {45678901, "45.6M"},
      {999999999, "999M"},
      {1000000000, "1.00B"}, {std::numeric_limits<int32_t>::max(), "2.14B"}, {-25, "-25"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(BalanceText(value), text) << value;
}

class CountersTest : public rewards::RewardsTest {};

TEST_F(CountersTest, HomeCountersShowEveryReachableBalanceWhole) {
  // The shapes go from a 3:4 tablet to tall 9:20 phones, since the room for the counters changes
  // with the shape.
  const std::pair<int, int> screens[] = {{720, 1280}, {1080, 2340}, {1080, 2400}, {1440, 3200}, {1536, 2048}};
  // These fall on both sides of the switch to short forms: 99999 is written in full, 888888 as
  // 888K, 88888888 as 88.8M and the int32 maximum as 2.14B.
  const int32_t balances[] = {0, 88888, 99999, 888888, 1234567, 88888888, 888888888, std::numeric_limits<int32_t>::max()};
  for (auto [w, h] : screens) {
    for (int32_t balance : balances) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", balance " + std::to_string(balance));
      NewWorld(w, h);
      Start(balance, balance);
      // Layout has to be current before the rectangles and fitted sizes below are read.
      engine::UpdateLayout();
      // The rectangles are in screen space, so the half-unit tolerance is scaled to match each
      // screen.
      float unit = canvas->GetComponent<engine::Canvas>()->scaleFactor();
      engine::Rect settings = engine::RectTransformUtility::ScreenRect(home->buttonSettings->transform());
      engine::Rect star = engine::RectTransformUtility::ScreenRect(home->mainLayout->FindDeep("starCounter")->transform());
      for (engine::Text* t : {home->textCoin.get(), home->textStar.get()}) {
        EXPECT_EQ(t->text(), BalanceText(balance));
        // The text may shrink to fit its box, but not below size 28; the 0.01 absorbs float
        // rounding.
        EXPECT_GE(t->fittedFontSize(), 28 - 0.01f) << t->gameObject()->name();
        // The preferred width applies to the full font size, so it is scaled down to the fitted
        // one: 200 wide at size 40 needs 150 at size 30.
        float needed = t->preferredWidth() * t->fittedFontSize() / t->fontSize;
        EXPECT_LE(needed, t->transform().rect().width + 0.5f) << t->gameObject()->name() << " \"" << t->text() << "\" is cut off";
      }
      // The coin number stays clear of the "+" badge, the star counter of the settings button.
      engine::Rect coinText = engine::RectTransformUtility::ScreenRect(home->textCoin->transform());
      engine::Rect plus = engine::RectTransformUtility::ScreenRect(home->mainLayout->FindDeep("plus")->transform());
      EXPECT_LE(coinText.x + coinText.width, plus.x + 0.5f * unit);
      EXPECT_LE(star.x + star.width, settings.x + 0.5f * unit);
    }
  }
}

}  // namespace
