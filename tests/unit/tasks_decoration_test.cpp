// The decoration road on the shipped content, over the home screen: the task pop-up's cards,
// banner and finished state, paying a card, the not-enough-stars pop-up, the room's coins and
// the next room; the decoration screen's looks, previews, saving (a video look only after a
// granted video) and its panel kept clear of the slot; the rating pop-up's closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UIPopupRating.h"
#include "decoration/UIButtonDecoration.h"
#include "decoration/UIDecoration.h"
#include "decoration/UIRoom.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "rewards/UIPopupNES.h"
#include "rewards/UIPopupTask.h"
#include "rewards/UITaskBoard.h"
#include "rewards_fixture.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

// Shared ground for the tests below: StartWith saves a hand-built game and shows the home on it,
// the Open helpers bring up a screen and run one frame, and the tests then press buttons through
// their click signals or handlers. Data() holds what is stored, while Displayed() holds what the
// counters show; the two differ while a star or coin is in flight.
class DecorationRoad : public rewards::RewardsTest {
 protected:
  // Home shown on a saved game past the first battle, with these rooms and balances.
  void StartWith(std::vector<RoomData> rooms, int32_t stars, bool reviewed = true) {
    GameData d = Fresh();
    d.guide.intro = d.guide.battle = d.guide.tasks = true;
    // The second balance is the stars. Coins start at zero, so a coin amount read later is exactly
    // what the test paid out.
    d.currencies = {0, stars, 0, 0};
    d.rooms = std::move(rooms);
    d.reviewed = reviewed;
    // The game is saved before the home is made, so the home comes up on these rooms and balances.
    Save(d);
    // A failed ASSERT leaves only StartWith, not the test that called it, and it compiles here
    // only because the function returns void.
    ASSERT_NE(MakeHome(), nullptr);
    home->Show();
    test::RunFrames(1);
  }
  // One entry per slot: 0 is a slot still empty, any other number is the look chosen for it. The
  // length of the list sets the number of slots, so {1, 0, 0, 0, 0} is a five-slot room with only
  // its first slot filled.
  static RoomData Room(int32_t id, std::vector<int32_t> slots, bool rewarded = false) {
    // The size has to be read here, before the next line moves the list away.
    RoomData r(id, static_cast<int32_t>(slots.size()));
    r.decorations = std::move(slots);
    r.rewarded = rewarded;
    return r;
  }
  // The pointer is good only while the pop-up is open. A test that looks at it after closing holds
  // it in an engine::Ref, which then reads as null.
  UIPopupTask* OpenTasks() {
    UIPopupTask* task = GameUI::Get<UIPopupTask>();
    task->Show();
    test::RunFrames(1);
    return task;
  }
  // Names come back in the order the cards are shown, so comparing the lists checks the order as
  // well.
  static std::vector<std::string> BoardNames(const UIPopupTask& task) {
    std::vector<std::string> names;
    for (UITaskBoard* b : task.ShownBoards()) names.push_back(b->Decoration()->Name());
    return names;
  }
  // Looks offered by the decoration screen: option number, and whether it carries the video marker.
  static std::vector<std::pair<int, bool>> Looks(const UIDecoration& screen) {
    std::vector<std::pair<int, bool>> looks;
    for (UIButtonDecoration* b : screen.ShownButtons()) looks.emplace_back(b->Option(), b->iconAds->activeSelf());
    return looks;
  }
  // Types count from 1, so type 1 is decorations[0] in the stored room.
  UIDecoration* OpenDecoration(int32_t type) {
    UIDecoration* screen = GameUI::Get<UIDecoration>();
    screen->Show(type);
    test::RunFrames(1);
    return screen;
  }
  GameData& Data() { return gm->gameData(); }
};

// The cards are the first two zero slots of the newest room. With {2, 0, 1, 0, 0}, slots 2, 4 and
// 5 are empty: the cards are slots 2 and 4, and two filled slots of five read "2/5".
TEST_F(DecorationRoad, TheTaskPopUpOffersTheNextEmptySlotsAndTheFinishedRoom) {
  struct Case {
    const char* what;
    std::vector<RoomData> rooms;
    std::vector<std::string> boards;
    const char* progress;  // none: the finished text instead
    // True when every slot is filled but the room's coins are not yet claimed.
    bool claimable;
  };
  const Case cases[] = {
      {"a fresh room", {Room(1, {0, 0, 0, 0, 0})}, {"Cozy Bed", "Reading Lamp"}, "0/5", false},
      {"gaps are offered in slot order", {Room(1, {2, 0, 1, 0, 0})}, {"Reading Lamp", "Window Curtains"}, "2/5", false},
      {"one slot left", {Room(1, {1, 1, 1, 1, 0})}, {"Dressing Table"}, "4/5", false},
      {"every slot unlocked", {Room(1, {1, 2, 1, 3, 2})}, {}, "5/5", true},
      {"a later room", {Room(1, {1, 1, 1, 1, 1}, true), Room(2, {0, 0, 0, 0, 0, 0})}, {"Comfy Sofa", "Coffee Table"}, "0/6", false},
      {"the last room claimed", {Room(1, {1, 1, 1, 1, 1}, true), Room(2, {1, 1, 1, 1, 1, 1}, true), Room(3, {1, 1, 1, 1, 1, 1, 1}, true)},
       {}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewWorld(720, 1280);
    StartWith(c.rooms, 0);
    UIPopupTask* task = OpenTasks();
    EXPECT_EQ(task->layoutMain->activeSelf(), c.progress != nullptr);
    EXPECT_EQ(task->textFull->activeSelf(), c.progress == nullptr);
    // With every room claimed the main layout is hidden, so its cards and banner are not looked
    // at.
    if (c.progress) {
      EXPECT_EQ(task->textProcess->text(), c.progress);
      EXPECT_EQ(BoardNames(*task), c.boards);
      EXPECT_EQ(task->buttonBanner->Interactable(), c.claimable);
      EXPECT_EQ(task->giftBoxAnimation->IsPlaying(UIPopupTask::kGiftBoxState), c.claimable);
      EXPECT_EQ(task->claimHint->activeSelf(), c.claimable);
    }
  }
}

TEST_F(DecorationRoad, PayingACardUnlocksItsSlotAtOnceAndOpensTheDecorationScreenOnceTheStarLands) {
  StartWith({Room(1, {0, 0, 0, 0, 0})}, 5);
  engine::Ref<UIPopupTask> task = OpenTasks();  // gone once hidden
  UITaskBoard* lamp = task->ShownBoards().at(1);
  // The second card costs 2 stars, so the stored balance falls from 5 to 3 within this call,
  // before any frame runs.
  lamp->button->onClick.Raise();
  // Stored and saved with the payment; shown when the star lands.
  EXPECT_EQ(Data().Currency(Currencies::Star), 3);
  // The paid slot is stored with look 1, although the room goes on showing look 0 until a look is
  // pressed.
  EXPECT_EQ(Data().rooms[0].decorations, (std::vector<int32_t>{0, 1, 0, 0, 0}));
  EXPECT_TRUE(Data().guide.design);
  EXPECT_EQ(Displayed(Currencies::Star), 5);
  EXPECT_TRUE(task->UseManualHide()) << "the back key waits for the star";
  // Waits at most 300 frames, so a star that never lands fails the next check instead of hanging
  // the test. Stopping on the very frame the counter changes lets the test see the short pause
  // before the decoration screen opens.
  for (int i = 0; i < 60 * 5 && Displayed(Currencies::Star) != 3; ++i) test::RunFrames(1);
  EXPECT_EQ(Displayed(Currencies::Star), 3);
  EXPECT_FALSE(GameUI::Get<UIDecoration>()->IsActive());
  RunSeconds(0.6);
  UIDecoration* screen = GameUI::Get<UIDecoration>();
  ASSERT_TRUE(screen->IsActive());
  EXPECT_EQ(screen->DecorationType(), 2);
  EXPECT_EQ(task.get(), nullptr);
  EXPECT_FALSE(home->mainLayout->activeSelf());
  EXPECT_FALSE(home->dollShadow->activeSelf());
  EXPECT_EQ(home->CurrentRoom()->slotDecorations[1].ShownOption(), 0) << "the locked look until a look is pressed";
}

// Coins flying in meanwhile (free coins, say) take over the collector's callback: the paid slot
// still opens, and input comes back.
TEST_F(DecorationRoad, ABurstOfCoinsDuringTheStarsFlightLeavesNoPaymentStranded) {
  StartWith({Room(1, {0, 0, 0, 0, 0})}, 1);
  OpenTasks()->ShownBoards().at(0)->button->onClick.Raise();
  Book(Currencies::Coin, 50);
  // No frame has run since the card was pressed, so the star is still on its way when the coins
  // set off.
  GameUI::Get<UICollector>()->Tween(Currencies::Coin, 5, 50, {0, 0, 0}, home->CoinCollectPosition());
  // Long enough for both flights to land and for the pause before the decoration screen.
  RunSeconds(6);
  EXPECT_TRUE(GameUI::Get<UIDecoration>()->IsActive());
  ASSERT_NE(engine::EventSystem::current(), nullptr);
  EXPECT_TRUE(engine::EventSystem::current()->enabled()) << "input is back";
  EXPECT_EQ(Displayed(Currencies::Star), 0);
  EXPECT_EQ(Displayed(Currencies::Coin), 50);
}

TEST_F(DecorationRoad, TooFewStarsOpenTheNotEnoughPopUpAndPayNothing) {
  StartWith({Room(1, {1, 0, 0, 0, 0})}, 1);
  engine::Ref<UIPopupTask> task = OpenTasks();
  // Slot 1 is already filled, which makes the lamp the first card.
  task->ShownBoards().at(0)->button->onClick.Raise();  // the lamp, 2 stars
  test::RunFrames(1);
  EXPECT_TRUE(GameUI::Get<UIPopupNES>()->IsActive());
  EXPECT_EQ(Data().Currency(Currencies::Star), 1);
  EXPECT_EQ(Data().rooms[0].decorations, (std::vector<int32_t>{1, 0, 0, 0, 0}));
  // Accepting the offer of a new game leaves both the task pop-up and the home.
  GameUI::Get<UIPopupNES>()->OnButtonNewGameClick();
  test::RunFrames(1);
  EXPECT_EQ(task.get(), nullptr);
  EXPECT_FALSE(home->IsActive());
}

// Claiming room 1 pays 300 coins and adds room 2, so the list grows from one to two. Claiming room
// 3 pays 800 and the list stays at three.
TEST_F(DecorationRoad, TheRoomsCoinsArePaidOnceAndOpenTheNextRoomUnlessItWasTheLast) {
  struct Case {
    const char* what;
    std::vector<RoomData> rooms;
    size_t roomsAfter;
    int32_t coins;
  };
  const Case cases[] = {
      {"room 1", {Room(1, {1, 2, 1, 3, 2})}, 2, 300},
      {"the last available room", {Room(1, {1, 1, 1, 1, 1}, true), Room(2, {1, 1, 1, 1, 1, 1}, true), Room(3, {1, 1, 1, 1, 1, 1, 1})}, 3,
       800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewWorld(720, 1280);
    StartWith(c.rooms, 0);
    // The unclaimed room is the last in each list.
    size_t claimed = c.rooms.size() - 1;
    UIPopupTask* task = OpenTasks();
    task->OnButtonRewardClick();
    task->OnButtonRewardClick();  // a second press on the way out pays nothing more
    EXPECT_EQ(Data().Currency(Currencies::Coin), c.coins);
    EXPECT_TRUE(Data().rooms[claimed].rewarded);
    EXPECT_EQ(Data().rooms.size(), c.roomsAfter);
    // The home has already switched to the newest room, before another frame runs.
    EXPECT_EQ(home->CurrentRoom()->slotDecorations.size(), Data().rooms.back().decorations.size());
    EXPECT_TRUE(GameUI::Get<UIRewardReceived>()->IsActive());
    test::RunFrames(1);
    task = OpenTasks();
    // After room 1 the reopened pop-up has new cards to offer; the finished text appears only
    // after the third room.
    EXPECT_EQ(task->textFull->activeSelf(), c.roomsAfter == 3);
  }
}

TEST_F(DecorationRoad, TheDecorationScreenOffersTheSlotsLooksPreviewsThemAndSavesTheLastPressed) {
  StartWith({Room(1, {1, 0, 1, 0, 0})}, 0);
  UIDecoration* rug = OpenDecoration(3);  // looks: free, video, none
  // The missing third look gets no button at all.
  EXPECT_EQ(Looks(*rug), (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
  EXPECT_FALSE(rug->buttonSave->gameObject()->activeSelf());
  rug->Hide();
  test::RunFrames(1);
  engine::Ref<UIDecoration> bed = OpenDecoration(1);  // free, free, video
  EXPECT_EQ(Looks(*bed.get()), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}}));
  UIRoom* room = home->CurrentRoom();
  // Look 3 comes first because the slot already shows 1: each press then has to change the room.
  // Look n sits at index n - 1.
  for (int option : {3, 1}) {
    bed->ShownButtons()[static_cast<size_t>(option - 1)]->button->onClick.Raise();
    EXPECT_EQ(room->slotDecorations[0].ShownOption(), option);
    EXPECT_EQ(bed->selection->parent(), bed->ShownButtons()[static_cast<size_t>(option - 1)]->gameObject());
  }
  EXPECT_EQ(Data().rooms[0].decorations[0], 1) << "a preview saves nothing";
  // Look 2 is pressed and then look 1, so a save that kept an earlier press would store 2.
  bed->ShownButtons()[1]->button->onClick.Raise();
  bed->ShownButtons()[0]->button->onClick.Raise();
  bed->OnButtonSaveClick();
  test::RunFrames(1);
  EXPECT_EQ(Data().rooms[0].decorations, (std::vector<int32_t>{1, 0, 1, 0, 0}));
  EXPECT_EQ(bed.get(), nullptr);
  EXPECT_TRUE(home->mainLayout->activeSelf());
  EXPECT_TRUE(home->dollShadow->activeSelf());
  EXPECT_FALSE(GameUI::Get<UIPopupRating>()->IsActive()) << "already reviewed";
}

TEST_F(DecorationRoad, AVideoLookWithoutAGrantedVideoSavesNothing) {
  StartWith({Room(1, {1, 0, 0, 0, 0})}, 0);
  UIDecoration* bed = OpenDecoration(1);
  bed->ShownButtons()[2]->button->onClick.Raise();
  EXPECT_TRUE(bed->saveAds->activeSelf());
  bed->OnButtonSaveClick();  // no ad is ready in this world
  test::RunFrames(1);
  EXPECT_EQ(Data().rooms[0].decorations[0], 1);
  EXPECT_TRUE(bed->IsActive());
  EXPECT_EQ(home->CurrentRoom()->slotDecorations[0].ShownOption(), 3) << "the preview stays";
}

// The panel of looks stands on the half of the screen away from the slot, so the preview shows.
TEST_F(DecorationRoad, ThePanelOfLooksKeepsClearOfTheSlot) {
  for (auto [w, h] : {std::pair{720, 1280}, std::pair{1080, 2340}}) {
    NewWorld(w, h);
    StartWith({Room(1, {1, 1, 1, 1, 1})}, 0);
    for (int32_t type = 1; type <= 5; ++type) {
      SCOPED_TRACE("slot " + std::to_string(type) + " on " + std::to_string(w) + "x" + std::to_string(h));
      UIDecoration* screen = OpenDecoration(type);
      // Positions are brought up to date before the rectangles are read.
      engine::UpdateLayout();
      engine::Rect look = engine::RectTransformUtility::ScreenRect(*home->CurrentRoom()->GetSlotTransform(type));
      engine::Rect panel = engine::RectTransformUtility::ScreenRect(screen->panel->transform());
      // Only the middle of the slot is held clear; the panel may still overlap its edges.
      float lookMiddle = look.y + look.height / 2;
      EXPECT_TRUE(lookMiddle < panel.y || lookMiddle > panel.y + panel.height) << "the panel covers the slot's middle";
      // Without these bounds a slot lying off the screen would count as clear of the panel.
      EXPECT_GE(lookMiddle, 0);
      EXPECT_LE(lookMiddle, h);
      screen->Hide();
      test::RunFrames(1);
    }
  }
}

TEST_F(DecorationRoad, TheFirstSavedDecorationOpensTheRatingPopUpWhoseClosingEndsTheTutorial) {
  StartWith({Room(1, {1, 0, 0, 0, 0})}, 0, false);
  int due = 0;
  gm->onDailyRewardDue.Add([&due] { ++due; });
  UIDecoration* bed = OpenDecoration(1);
  // Look 2 of the bed is free, so saving it needs no video.
  bed->ShownButtons()[1]->button->onClick.Raise();
  bed->OnButtonSaveClick();
  test::RunFrames(1);
  UIPopupRating* rating = GameUI::Get<UIPopupRating>();
  ASSERT_TRUE(rating->IsActive());
  EXPECT_TRUE(rating->UseManualHide()) << "the back key leaves it";
  // Capture starts just before the press, so the address found in the log comes from that press.
  engine::Log::Capture log;
  rating->OnButtonRateUsClick();
  EXPECT_TRUE(log.Contains("https://pinnet.example/store")) << "the store page from the configuration";
  EXPECT_TRUE(Data().reviewed);
  EXPECT_TRUE(Data().guide.applyDesign);
  EXPECT_EQ(due, 1) << "the daily reward held back by the tutorial";
  // The press has already ended the tutorial and raised the daily reward once; hiding afterwards
  // must not raise it again, so the count stays at 1.
  rating->Hide();
  EXPECT_EQ(due, 1) << "a closed pop-up does nothing more";
}

TEST(OpenURL, OnlyWebAddressesWithoutSpacesArePassedOn) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://pinnet.example/store", true},  {"http://pinnet.example/a?b=c&d", true}, {"", false},
      {"pinnet.example", false},               {"https://", false},                      {"https:///path", false},
      {"file:///etc/passwd", false},           {"javascript:alert(1)", false},           {"https://a.example/x y", false},
      {"https://a.example/\n--help", false},   {"-https://a.example", false},            {"HTTPS://a.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::App::IsOpenableURL(c.url), c.openable) << c.url;
}

}  // namespace
