// The purchase pop-up: what it shows for outfits and make-up, buying with and without enough
// coins, closing, and obtaining the item with a rewarded video.
#include <gtest/gtest.h>

#include "dressup/UIOrderConfirm.h"
#include "dressup_widgets_fixture.h"
#include "engine/render/Graphic.h"
#include "sdk/LocalAdNetwork.h"
#include "services/AdMediation.h"
#include "ui/Toast.h"
#include "ui/ToastBehaviour.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

// Both callbacks of the pop-up only count, so a test can tell a purchase, a close and a call made
// twice apart. GoogleTest builds a new fixture object for each test, which starts the counts at
// zero.
class OrderConfirmTest : public dressup::WidgetsTest {
 protected:
  // The pop-up offering hair 5 (200 coins), counting what it calls back.
  UIOrderConfirm* Offer(Modes mode = Modes::DressUp, ItemRef row = nullptr) {
    // A null row stands for the default offer. The table comes from the game's resources, so
    // StartGame has to run before this.
    if (!row) row = GameResources::Config<OutfitConfig>()->GetItem(Outfits::Hair, 5);
    UIOrderConfirm* popup = GameUI::Get<UIOrderConfirm>();
    // The lambdas hold the fixture, and the pop-up outlives a single offer, so each Show hands
    // over its own pair again.
    popup->Show(
        row, mode,
        [this](bool ads) {
          ++bought;
          boughtByAd = ads;
        },
        [this] { ++closed; });
    // Half a second at 60 frames a second. The tests tap the buttons right after this returns.
    test::RunFrames(30);  // the showing animation
    return popup;
  }

  int bought = 0, closed = 0;
  bool boughtByAd = false;
};

TEST_F(OrderConfirmTest, ShowsThumbnailPriceAndAPanelForTheMode) {
  StartGame(0);
  struct Case {
    Modes mode;
    ItemRef row;
    float height;
    const char* description;
  };
  const Case cases[] = {
      {Modes::DressUp, GameResources::Config<OutfitConfig>()->GetItem(Outfits::Hair, 5), 400, "This product cost: 200"},
      {Modes::MakeUp, GameResources::Config<MakeupConfig>()->GetItem(MakeUps::Lip, 4), 300, "This product cost: 150"},
  };
  // The two rows come from different tables and differ in price and panel height, so a value left
  // over from the first pass fails the second.
  for (const Case& c : cases) {
    ASSERT_NE(c.row, nullptr);
    UIOrderConfirm* popup = Offer(c.mode, c.row);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(GameUI::Get(), popup);
    EXPECT_EQ(popup->coinPrice, c.row->Price());
    EXPECT_EQ(popup->textDescription->text(), c.description);
    EXPECT_EQ(popup->textPrice->text(), std::to_string(c.row->Price()));
    EXPECT_EQ(popup->panelFade->transform().sizeDelta.y, c.height);
    EXPECT_NE(popup->itemIcon->sprite(), nullptr);
    EXPECT_EQ(popup->itemIcon->sprite(), UIButtonItem::Thumbnail(c.mode, *c.row));
    popup->Hide();
  }
  // Neither mode: the thumbnail stays as it was.
  auto before = GameUI::Get<UIOrderConfirm>()->itemIcon->sprite();
  // The sprite still held is that of lip 4, from the second pass of the loop. The texts do not
  // depend on the mode and move on to the new row's 350.
  UIOrderConfirm* popup = Offer(static_cast<Modes>(0), GameResources::Config<OutfitConfig>()->GetItem(Outfits::Hair, 8));
  EXPECT_EQ(popup->itemIcon->sprite(), before);
  EXPECT_EQ(popup->textDescription->text(), "This product cost: 350");
}

TEST_F(OrderConfirmTest, TooFewCoinsShowTheToastAndKeepThePopUpOpen) {
  // One coin short of the price of 200, the nearest balance that must be refused.
  StartGame(199);
  UIOrderConfirm* popup = Offer();
  Tap(popup->buttonBuy->gameObject());
  test::RunFrames(10);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(Coins(), 199);
  ASSERT_NE(Toast::Behaviour(), nullptr);
  EXPECT_EQ(Toast::Behaviour()->textMessage->text(), "Not enough coin");
}

TEST_F(OrderConfirmTest, EnoughCoinsBuyOnceWithoutTheCloseCallback) {
  // Exactly the price: the comparison has to let an equal balance through, and 200 - 200 leaves 0.
  StartGame(200);
  UIOrderConfirm* popup = Offer();
  Tap(popup->buttonBuy->gameObject());
  EXPECT_FALSE(popup->IsActive());
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(boughtByAd);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(Coins(), 0);
  // The balance on display has to follow at once, not only the stored one.
  EXPECT_EQ(gm->displayCurrencies[Currencies::Coin], 0);
  // The pop-up is kept for the next offer.
  EXPECT_EQ(GameUI::Get<UIOrderConfirm>(), popup);
}

TEST_F(OrderConfirmTest, CloseButtonRunsTheCloseCallbackOnly) {
  StartGame(500);
  UIOrderConfirm* popup = Offer();
  Tap(popup->buttonClose->gameObject());
  EXPECT_FALSE(popup->IsActive());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(OrderConfirmTest, WatchAdObtainsTheItemOnlyWhenTheVideoRewards) {
  enum class Viewer { NoFill, ClosesEarly, WatchesToTheEnd };
  for (Viewer viewer : {Viewer::NoFill, Viewer::ClosesEarly, Viewer::WatchesToTheEnd}) {
    SCOPED_TRACE(static_cast<int>(viewer));
    StartGame(0);
    // One fixture object serves all three viewers, so the counts of the pass before have to be
    // cleared by hand.
    bought = closed = 0;
    boughtByAd = false;
    auto network = std::make_unique<sdk::LocalAdNetwork>();
    // Ownership moves to InstallAds below, so the plain pointer is taken first. It is used only
    // until the network is uninstalled at the end of the pass.
    sdk::LocalAdNetwork* ads = network.get();
    // Set before the mediation starts, because the first video is requested during the frames that
    // follow.
    ads->fill = viewer != Viewer::NoFill;
    sdk::InstallAds(std::move(network));
    gm->StartRoutine(AdMediation::Instance()->Initialise());
    test::RunFrames(60);  // started and a video loaded (when there is one)
    UIOrderConfirm* popup = Offer();
    Tap(popup->buttonWatchAd->gameObject());
    test::RunFrames(5);
    EXPECT_EQ(ads->IsShowing(), viewer != Viewer::NoFill);
    if (viewer == Viewer::ClosesEarly) ads->Close();
    // In this network Skip ends the video with its reward, while Close ends it without one.
    if (viewer == Viewer::WatchesToTheEnd) ads->Skip();
    test::RunFrames(5);
    bool obtained = viewer == Viewer::WatchesToTheEnd;
    // Without a reward the pop-up stays open, so the player can still choose to pay or close.
    EXPECT_EQ(popup->IsActive(), !obtained);
    EXPECT_EQ(bought, obtained ? 1 : 0);
    EXPECT_EQ(boughtByAd, obtained);
    EXPECT_EQ(closed, 0);
    // The video is the whole payment: the balance of 0 would not cover the price, and it is not
    // touched.
    EXPECT_EQ(Coins(), 0);
    // The installed network is global. Removing it keeps this viewer's network out of the next
    // pass and of later tests.
    sdk::InstallAds(nullptr);
  }
}

}  // namespace
