#pragma once
// The reward layers on the shipped content, over the home screen: the game manager on a saved
// game past the intro with known balances, the home screen shown, and helpers that run the
// game clock and watch the displayed balances.
#include <vector>

#include "home_fixture.h"
#include "rewards/UICollector.h"
#include "rewards/UIRewardReceived.h"

namespace rewards {

class RewardsTest : public home::HomeTest {
 protected:
  // Home shown with these stored (and displayed) balances.
  void Start(int32_t coins, int32_t stars) {
    pinnet::GameData d = Fresh();
    d.guide.intro = true;
    d.currencies = {coins, stars, 0, 0};
    Save(d);
    ASSERT_NE(MakeHome(), nullptr);
    home->Show();
    test::RunFrames(1);
    coinsShown.clear();
    starsShown.clear();
    gm->onCurrencyChanged.Add([this](pinnet::Currencies c, int32_t v) {
      if (c == pinnet::Currencies::Coin) coinsShown.push_back(v);
      if (c == pinnet::Currencies::Star) starsShown.push_back(v);
    });
  }
  // Books an amount the way granting screens do: stored now, displayed later.
  void Book(pinnet::Currencies c, int32_t value) { ASSERT_TRUE(gm->CurrencyModifier(c, value, "test", false)); }
  int32_t Displayed(pinnet::Currencies c) { return gm->displayCurrencies[c]; }
  static void RunSeconds(double seconds) { test::RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

  std::vector<int32_t> coinsShown, starsShown;  // every displayed balance announced, in order
};

}  // namespace rewards
