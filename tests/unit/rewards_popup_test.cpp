// The reward pop-up: its cards (currency icons and amounts, an outfit item's thumbnail), the
// timing of its own close, which rewards fly when it closes, and that neither the back key nor
// the screen fade closes it.
#include <gtest/gtest.h>

#include "config/GameResources.h"
#include "engine/render/Graphic.h"
#include "rewards/UIRewardItem.h"
#include "rewards/UIRewardUnboxing.h"
#include "rewards_fixture.h"
#include "ui/GameUI.h"

using namespace pinnet;

namespace {

class PopupTest : public rewards::RewardsTest {
 protected:
  // Keeps the order of rewardItems and leaves out inactive entries, so card i can be compared with
  // the i-th reward passed to Show.
  std::vector<UIRewardItem*> Cards(UIRewardReceived* popup) {
    std::vector<UIRewardItem*> shown;
    for (UIRewardItem* v : popup->rewardItems)
      if (v->gameObject()->activeInHierarchy()) shown.push_back(v);
    return shown;
  }
  // Gives null when the list cannot be loaded, so callers check the result before comparing with
  // it.
  static std::shared_ptr<engine::Sprite> Picture(const char* list, const char* name) {
    auto assets = GameResources::Load(list);
    return assets ? assets->Get<engine::Sprite>(name) : nullptr;
  }
};

TEST_F(PopupTest, CardsShowIconsAmountsAndThumbnailsThenCloseAfterTwoSeconds) {
  Start(500, 2);
  UIRewardReceived* popup = GameUI::Get<UIRewardReceived>();
  // An amount of 0 leaves the card's text blank, and an item shows its thumbnail, picked by outfit
  // and number (Top with 12 is Top_12), without a text. None of the four has a target position, so
  // the collector stays hidden afterwards.
  popup->Show({RewardData(Currencies::Coin, 250), RewardData(Currencies::Star, 0), RewardData(Currencies::Item, 12, ToInt(Outfits::Top)),
               RewardData(Currencies::AdBlock, 1)});
  test::RunFrames(1);
  EXPECT_EQ(GameUI::Get(), popup);
  std::vector<UIRewardItem*> cards = Cards(popup);
  ASSERT_EQ(cards.size(), 4u);
  struct Want {
    const char* list;
    const char* picture;
    const char* text;
  };
  const Want want[] = {{"UI", "Icon_Coin", "250"}, {"UI", "Icon_Star", ""}, {"Thumbnail_Outfit", "Top_12", ""}, {"UI", "Icon_AdBlock", "1"}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(want[i].picture);
    auto picture = Picture(want[i].list, want[i].picture);
    // Without this check a missing picture and a card without a sprite would compare equal, both
    // being null.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(cards[i]->itemIcon->sprite(), picture);
    EXPECT_EQ(cards[i]->textValue->text(), want[i].text);
  }
  // Four cards pop in 0.2 s apart; the list then stays 2 s.
  RunSeconds(0.8 + 2 - 0.1);
  EXPECT_TRUE(popup->IsShown());
  // Moves from about 2.7 s to 2.9 s, so the two checks stand on either side of the close at 2.8 s.
  RunSeconds(0.2);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(GameUI::Get<UICollector>()->IsShown()) << "nothing had a counter to fly to";
}

TEST_F(PopupTest, OnlyCoinsAndStarsWithACounterFlyAndTheyLandOnTheCounters) {
  Start(500, 2);
  Book(Currencies::Coin, 120);
  Book(Currencies::Star, 3);
  Book(Currencies::AdBlock, 1);
  UIRewardReceived* popup = GameUI::Get<UIRewardReceived>();
  // A reward flies only if it is coins or stars and also has a target. The ad-free reward has a
  // target and stays, and the last 9 coins have none. Those 9 were never booked either, so the
  // counter ends at 500 + 120 = 620.
  popup->Show({RewardData(Currencies::Coin, 120, home->CoinCollectPosition()), RewardData(Currencies::Star, 3, home->StarCollectPosition()),
               RewardData(Currencies::AdBlock, 1, home->CoinCollectPosition()), RewardData(Currencies::Item, 3, ToInt(Outfits::Hat)),
               RewardData(Currencies::Coin, 9)});
  // Five cards at 0.2 s make 1 s, then the list stays 2 s. The extra 0.1 s is enough for the
  // close, but too short for a piece to land.
  RunSeconds(1 + 2 + 0.1);
  ASSERT_FALSE(popup->IsShown());
  UICollector* collector = GameUI::Get<UICollector>();
  EXPECT_EQ(collector->totalCollectItem, 11) << "ten coin pieces and one star";
  EXPECT_EQ(home->textCoin->text(), "500");
  RunSeconds(3);
  EXPECT_EQ(home->textCoin->text(), "620");
  EXPECT_EQ(home->textStar->text(), "5");
  EXPECT_EQ(Displayed(Currencies::AdBlock), 0) << "ad-free is listed, never flown";
  EXPECT_GE(coinsShown.size(), 2u) << "the coins climbed, not jumped";
}

TEST_F(PopupTest, ASecondGrantSendsTheFirstOnItsWayAndTheBackKeyAndFadeLeaveItOpen) {
  Start(0, 0);
  UIRewardReceived* popup = GameUI::Get<UIRewardReceived>();
  Book(Currencies::Coin, 30);
  popup->Show({RewardData(Currencies::Coin, 30, home->CoinCollectPosition())});
  test::RunFrames(5);
  GameUI::HideOnTop();  // what the back key and a tap on the fade do
  EXPECT_TRUE(popup->IsShown());
  Book(Currencies::Coin, 20);
  // Showing again while the pop-up is open sends off the first list's coins without waiting for
  // its close. The count is 10 because the second grant is still on its card; its coins fly at the
  // later close, and 30 + 20 gives the final 50.
  popup->Show({RewardData(Currencies::Coin, 20, home->CoinCollectPosition())});
  EXPECT_EQ(GameUI::Get<UICollector>()->totalCollectItem, 10) << "the first grant's coins left at once";
  RunSeconds(6);
  EXPECT_EQ(home->textCoin->text(), "50");
}

TEST_F(PopupTest, TheUnboxingFlashesAfterItsBuildUpAndIsGoneAfter) {
  Start(0, 0);
  // Held as a Ref because the object is destroyed when it hides; the loop below tests it before
  // each read.
  engine::Ref<UIRewardUnboxing> unboxing(GameUI::Get<UIRewardUnboxing>());
  unboxing->Show();
  ASSERT_TRUE(unboxing->flashImage);
  RunSeconds(1.9);
  EXPECT_FLOAT_EQ(unboxing->flashImage->color.a, 0) << "no flash during the build-up";
  float brightest = 0;
  // The flash is brief, so every frame from about 1.9 s to 2.4 s is sampled and the peak kept; a
  // single reading could miss it.
  for (int i = 0; i < 30; ++i) {
    test::RunFrames(1);
    if (unboxing) brightest = std::max(brightest, unboxing->flashImage->color.a);
  }
  EXPECT_GT(brightest, 0.9f);
  RunSeconds(1);
  EXPECT_FALSE(unboxing) << "destroyed on hide";
}

}  // namespace
