// The home screen: counters, avatar, doll, task progress, the room view and its scrolling, the
// listener discipline, the buttons, the intro step and the task hint.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/UIMatch.h"
#include "config/AssetData.h"
#include "config/ItemConfig.h"
#include "decoration/UIRoom.h"
#include "engine/World.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "home_fixture.h"
#include "rewards/UIPopupTask.h"
#include "story/GuideHand.h"
#include "story/UIGuide.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

// Runs the real home screen on a saved state and compares what it displays with that state. The
// tests store a GameData, build the manager and the screen with MakeHome, show the screen, then
// read its widgets, change the balances or rooms, or tap buttons through to other screens. Saving
// has to come before MakeHome, because the manager starts from the stored text. Tests that loop
// over several states call NewWorld in between, and the next MakeHome then sets the gm and home
// pointers again. The last test only takes pictures, and only on request.
class HomeScreenTest : public home::HomeTest {
 protected:
  // A saved game past the intro, with `slots` in room 1.
  static GameData Played(std::vector<int32_t> slots = {0, 0, 0, 0, 0}) {
    // Starts from the shipped tables instead of a hand-made state. With guide.intro still false,
    // showing home would open the intro overlay, which takes the first taps, so tests that tap the
    // buttons need it set.
    GameData d = Fresh();
    d.guide.intro = true;
    d.rooms.back().decorations = std::move(slots);
    return d;
  }
  // Saves, builds, shows and runs one frame, in that order. Gives null when MakeHome finds no root
  // canvas, so callers wrap it in ASSERT_NE before they touch home or gm.
  UIHome* ShowWith(const GameData& d) {
    Save(d);
    if (!MakeHome()) return nullptr;
    home->Show();
    test::RunFrames(1);
    return home;
  }
  // Asks the room view which option its slots show, not the saved numbers, so it tests the way
  // from data to view. Without a room the list is empty and differs from any expected list of
  // slots.
  std::vector<int32_t> ShownSlots() const {
    std::vector<int32_t> shown;
    if (UIRoom* room = home->CurrentRoom())
      for (const SlotDecoration& s : room->slotDecorations) shown.push_back(s.ShownOption());
    return shown;
  }
  // Looks at the whole parent chain, so an object that is itself switched on still counts as
  // inactive under a hidden parent. A null pointer counts as inactive too.
  bool Active(const engine::GameObject* g) const { return g && g->activeInHierarchy(); }
  bool Active(const engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }
  template <class T>
  bool Active(const engine::Ref<T>& r) const {
    // Unwraps the reference so that overload resolution picks the GameObject or the Component
    // version above.
    return Active(r.get());
  }
  // The toast a player sees: the toast view's text, or (before it has a view) its log line.
  static bool ToastShows(const engine::Log::Capture& log, const std::string& message) {
    // Searches the texts of the whole world for an exact, visible match, so the toast view need
    // not be known here.
    std::vector<engine::Text*> texts;
    engine::World::FindObjectsOfType(texts);
    for (engine::Text* t : texts)
      if (t->text() == message && t->gameObject()->activeInHierarchy()) return true;
    // The capture must be open before the action that raises the toast, or the line is not in it.
    return log.Contains("toast: " + message);
  }
};

TEST_F(HomeScreenTest, FreshGameShowsZeroBalancesItsAvatarRoomOneBareAndNoProgress) {
  // Fresh() and not Played(): the flags and rooms stay just as a new game has them.
  Save(Fresh());
  ASSERT_NE(MakeHome(), nullptr);
  home->Show();
  EXPECT_EQ(home->textCoin->text(), "0");
  EXPECT_EQ(home->textStar->text(), "0");
  auto list = GameResources::Load("UI");
  ASSERT_NE(list, nullptr);
  // The avatar number is read from the game data, so the expected sprite follows the tables:
  // number 3 would need the sprite "Avatar_3".
  int32_t avatar = gm->gameData().profile.avatar;
  EXPECT_GT(avatar, 0);
  EXPECT_EQ(home->avatar->sprite(), list->Get<engine::Sprite>("Avatar_" + std::to_string(avatar)));
  EXPECT_EQ(ShownSlots(), (std::vector<int32_t>{0, 0, 0, 0, 0})) << "every slot in its locked look";
  EXPECT_EQ(home->textProgress->text(), "0/5");
  EXPECT_FLOAT_EQ(home->sliderProgress->value(), 0);
  EXPECT_FALSE(Active(home->taskNotice));
  EXPECT_TRUE(home->IsShown());
}

TEST_F(HomeScreenTest, TaskProgressAndItsBadge) {
  struct Case {
    std::vector<int32_t> slots;
    bool rewarded;
    const char* text;
    float slider;
    bool badge;
  };
  // Progress counts the slots that are not 0, whatever option they hold: {1, 0, 3, 0, 0} has two
  // of five filled, so "2/5" and 2 / 5 = 0.4. The badge needs a full room whose reward is not yet
  // taken, which is why the last two rows differ only in the flag.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, false, "0/5", 0.0f, false},
      {{1, 0, 3, 0, 0}, false, "2/5", 0.4f, false},
      {{1, 2, 1, 3, 0}, false, "4/5", 0.8f, false},
      {{1, 2, 1, 3, 2}, false, "5/5", 1.0f, true},
      {{1, 2, 1, 3, 2}, true, "5/5", 1.0f, false},
  };
  for (const Case& c : cases) {
    GameData d = Played(c.slots);
    d.rooms.back().rewarded = c.rewarded;
    Save(d);
    ASSERT_NE(MakeHome(), nullptr);
    home->Show();
    EXPECT_EQ(home->textProgress->text(), c.text);
    EXPECT_NEAR(home->sliderProgress->value(), c.slider, 1e-6f) << c.text;
    EXPECT_EQ(Active(home->taskNotice), c.badge) << c.text << (c.rewarded ? " rewarded" : "");
    NewWorld(720, 1280);
  }
}

TEST_F(HomeScreenTest, UpdateTaskFollowsTheRoomAfterAReward) {
  ASSERT_NE(ShowWith(Played({1, 2, 1, 3, 2})), nullptr);
  ASSERT_TRUE(Active(home->taskNotice));
  // The data is changed behind the screen's back, so nothing is expected to move until UpdateTask
  // reads the rooms again. Progress then follows the newest room, no longer the finished one.
  gm->gameData().rooms.back().rewarded = true;
  gm->gameData().AddNewRoom();
  home->UpdateTask();
  EXPECT_FALSE(Active(home->taskNotice));
  EXPECT_EQ(home->textProgress->text(), "0/6") << "room 2 has six slots";
}

TEST_F(HomeScreenTest, OneCurrencyListenerWhileShownNoneWhileHidden) {
  Save(Played());
  ASSERT_NE(MakeHome(), nullptr);
  // Counted after the manager and screen exist but before the first show, so listeners that others
  // hold do not disturb the sums.
  size_t others = gm->onCurrencyChanged.Count();
  for (int i = 0; i < 6; ++i) {
    home->Show();
    // Rounds 1, 3 and 5 show twice but hide once. If the second show added another listener, the
    // count would be others + 2 here and the single hide would leave one behind.
    if (i % 2) home->Show();  // shown again without a hide between
    EXPECT_EQ(gm->onCurrencyChanged.Count(), others + 1) << "show " << i;
    EXPECT_TRUE(home->ListensToCurrency());
    home->Hide();
    EXPECT_EQ(gm->onCurrencyChanged.Count(), others) << "hide " << i;
    EXPECT_FALSE(home->ListensToCurrency());
  }
}

TEST_F(HomeScreenTest, BalanceChangesReachOnlyTheirOwnCounter) {
  GameData d = Played();
  d.currencies = {120, 7, 3, 1};
  ASSERT_NE(ShowWith(d), nullptr);
  EXPECT_EQ(home->textCoin->text(), "120");
  EXPECT_EQ(home->textStar->text(), "7");
  struct Case {
    Currencies currency;
    int32_t value;
    const char *coin, *star;
  };
  // The rows build on each other: 7 + 5 stars give 12, then 120 - 20 coins give 100. The last two
  // change balances without a counter here, so both texts must stay as they were.
  const Case cases[] = {
      {Currencies::Star, 5, "120", "12"},
      {Currencies::Coin, -20, "100", "12"},
      {Currencies::AdBlock, 1, "100", "12"},
      {Currencies::Item, 4, "100", "12"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(gm->CurrencyModifier(c.currency, c.value, "test", true));
    EXPECT_EQ(home->textCoin->text(), c.coin) << EnumName(c.currency);
    EXPECT_EQ(home->textStar->text(), c.star) << EnumName(c.currency);
  }
  home->Hide();
  // The stored balance goes from 100 to 150 with no listener attached. The text keeps 100 until
  // the next show reads the balance afresh.
  gm->CurrencyModifier(Currencies::Coin, 50, "test", true);
  EXPECT_EQ(home->textCoin->text(), "100") << "a hidden home screen does not follow the balances";
  home->Show();
  EXPECT_EQ(home->textCoin->text(), "150") << "each show starts from the stored balance";
}

TEST_F(HomeScreenTest, CountersStartFromTheStoredBalanceWhileRewardsStillFly) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  home->Hide();
  gm->CurrencyModifier(Currencies::Star, 3, "win", false);  // the displayed balance lags behind
  home->Show();
  // The stars began at 0, so a 3 comes from the stored balance and not from the displayed one that
  // still waits for the flight.
  EXPECT_EQ(home->textStar->text(), "3");
}

TEST_F(HomeScreenTest, TheDailyRewardButtonShowsWhileRewardsRemain) {
  // Day 6 is the last value that keeps the button and day 7 the first that hides it, so the pair
  // pins the limit.
  for (int32_t day : {0, 6, 7}) {
    GameData d = Played();
    d.dailyReward.day = day;
    ASSERT_NE(ShowWith(d), nullptr);
    EXPECT_EQ(Active(home->buttonDailyReward), day < 7) << "day " << day;
    NewWorld(720, 1280);
  }
}

TEST_F(HomeScreenTest, TheAvatarFollowsItsChangesAlsoWhileHidden) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  auto list = GameResources::Load("UI");
  // Picks a number that differs from the current one, so the sprite really has to change.
  int32_t other = gm->gameData().profile.avatar == 3 ? 4 : 3;
  home->Hide();
  // Unlike the balances, the avatar is followed while hidden: the sprite is checked with no show
  // in between.
  gm->ChangeAvatar(other);
  EXPECT_EQ(home->avatar->sprite(), list->Get<engine::Sprite>("Avatar_" + std::to_string(other)));
}

TEST_F(HomeScreenTest, TheDollWearsTheWornWardrobeItems) {
  GameData d = Played();
  auto wardrobe = GameResources::Config<WardrobeConfig>();
  ASSERT_NE(wardrobe, nullptr);
  ItemRef hair = nullptr, dress = nullptr;
  // Takes the first hair row with item id 2 and the first dress row. The saved list holds the
  // rows' own ID(), which is not the same field as ItemID().
  for (const ItemRef& row : wardrobe->Data()) {
    if (!hair && row->ItemType() == ToInt(Outfits::Hair) && row->ItemID() == 2) hair = row;
    if (!dress && row->ItemType() == ToInt(Outfits::Dress)) dress = row;
  }
  ASSERT_TRUE(hair && dress);
  // The unknown id stands between two good ones, so the dress check also proves that the rest of
  // the list is still worn after it.
  d.wardrobe.equipItems = {hair->ID(), 9999, dress->ID()};
  // The report about 9999 is expected, so the log is quiet during this show. The capture must
  // still receive it for the check below.
  engine::Log::SetQuiet(true);
  engine::Log::Capture log;
  ASSERT_NE(ShowWith(d), nullptr);
  engine::Log::SetQuiet(false);
  EXPECT_EQ(home->pinnet->GetSlot(Outfits::Hair)->Item, hair);
  EXPECT_EQ(home->pinnet->GetSlot(Outfits::Dress)->Item, dress);
  EXPECT_TRUE(log.Contains("9999")) << "an unknown row id is reported";
  // Taking the items off again shows the defaults at the next show.
  gm->gameData().wardrobe.equipItems.clear();
  home->Hide();
  home->Show();
  EXPECT_TRUE(home->pinnet->GetSlot(Outfits::Dress)->IsEmpty());
  EXPECT_TRUE(home->pinnet->GetSlot(Outfits::Hair)->IsEmpty());
}

TEST_F(HomeScreenTest, TheRoomViewShowsTheSavedLooksAndComesFromThePool) {
  ASSERT_NE(ShowWith(Played({2, 0, 1, 3, 0})), nullptr);
  EXPECT_EQ(ShownSlots(), (std::vector<int32_t>{2, 0, 1, 3, 0}));
  UIRoom* first = home->CurrentRoom();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->parent(), home->container);
  home->Hide();
  home->Show();
  EXPECT_EQ(home->CurrentRoom(), first) << "the same view, back from its pool";
  // Adding up activeSelf counts the active children only, so inactive room views left in the
  // container do not matter.
  int active = 0;
  for (auto& child : home->container->children()) active += child->activeSelf();
  EXPECT_EQ(active, 1) << "one room in the container";

  // A new room replaces the view; the old one waits in its pool.
  gm->gameData().rooms.back().decorations = {1, 1, 1, 1, 1};
  // The new room starts with six empty slots, while room 1 has just been filled. The zeros read
  // back below can therefore only come from room 2.
  gm->gameData().AddNewRoom();
  home->UpdateRoom(true);
  ASSERT_NE(home->CurrentRoom(), nullptr);
  EXPECT_EQ(home->CurrentRoom()->gameObject()->name(), "Room_2");
  // The old view can still be asked through its pointer because it was switched off for reuse, not
  // destroyed.
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(ShownSlots(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
}

TEST_F(HomeScreenTest, UpdateRoomResetsTheScrollOnlyWhenAsked) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  EXPECT_NEAR(home->scrollRect->horizontalNormalizedPosition(), 0.5f, 0.01f) << "a show starts in the middle";
  // The content follows the finger, so a drag to the right lowers the normalized position from its
  // middle value of 0.5.
  Drag(CenterOf(home->scrollRect->gameObject()), CenterOf(home->scrollRect->gameObject()) + engine::Vector2{300, 0});
  // Lets any movement left over from the drag die out; otherwise the position could still change
  // between the reading and the comparison.
  test::RunFrames(90);
  float dragged = home->scrollRect->horizontalNormalizedPosition();
  ASSERT_LT(dragged, 0.4f) << "a drag to the right shows the room's left side";
  home->UpdateRoom(false);
  EXPECT_NEAR(home->scrollRect->horizontalNormalizedPosition(), dragged, 1e-3f);
  home->UpdateRoom(true);
  EXPECT_NEAR(home->scrollRect->horizontalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(HomeScreenTest, ScrollingToADecorationBringsItsSlotIntoView) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  UIRoom* room = home->CurrentRoom();
  ASSERT_NE(room, nullptr);
  engine::Rect view = engine::RectTransformUtility::ScreenRect(home->scrollRect->transform());
  // Decoration types count from 1, so a room with five slots is asked for types 1 to 5.
  for (int32_t type = 1; type <= static_cast<int32_t>(room->slotDecorations.size()); ++type) {
    home->ScrollToDecorationType(type);
    test::RunFrames(30);
    engine::RectTransform* slot = room->GetSlotTransform(type);
    ASSERT_NE(slot, nullptr) << type;
    engine::Rect r = engine::RectTransformUtility::ScreenRect(*slot);
    // A slot near the end of the room cannot be brought to the middle, since the position must
    // stay between 0 and 1. The check asks only that the slot's centre lies inside the view.
    float centre = r.x + r.width / 2;
    EXPECT_GT(centre, view.x) << "type " << type;
    EXPECT_LT(centre, view.x + view.width) << "type " << type;
    float x = home->scrollRect->horizontalNormalizedPosition();
    EXPECT_GE(x, -0.001f) << "no further than the room's edge";
    EXPECT_LE(x, 1.001f) << "no further than the room's edge";
  }
}

TEST_F(HomeScreenTest, TheMainLayoutTheDollAndHerShadowHideTogether) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  // Active() is also false for a null, so the shadow is proved to exist before it is expected to
  // be hidden.
  ASSERT_NE(home->dollShadow.get(), nullptr);
  home->SetMainLayoutActive(false);
  EXPECT_FALSE(Active(home->mainLayout));
  EXPECT_FALSE(Active(home->pinnet));
  EXPECT_FALSE(Active(home->dollShadow)) << "no shadow on the floor without the doll";
  EXPECT_TRUE(Active(home->CurrentRoom())) << "the room stays for the decoration screen";
  home->SetMainLayoutActive(true);
  EXPECT_TRUE(Active(home->buttonBattle));
  EXPECT_TRUE(Active(home->pinnet));
  EXPECT_TRUE(Active(home->dollShadow));
}

TEST_F(HomeScreenTest, CollectPointsSitOnTheirCounters) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  // The corners read below are only current once the layout has run.
  engine::LayoutSystem::Run();
  // Treats corner 0 as the lower left and corner 2 as the upper right, which holds for rectangles
  // that are not rotated.
  auto inside = [](engine::Vector3 p, const engine::Component* c) {
    engine::Vector3 corners[4];
    c->transform().GetWorldCorners(corners);
    return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
  };
  EXPECT_TRUE(inside(home->CoinCollectPosition(), home->buttonCoin.get()));
  EXPECT_TRUE(inside(home->StarCollectPosition(), home->textStar->gameObject()->parent()->GetComponent<engine::Image>()));
}

TEST_F(HomeScreenTest, ButtonsOfScreensStillToComeSayComingSoonAndStay) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  struct Case {
    const char* name;
    engine::Button* button;
  };
  const Case cases[] = {
      {"wardrobe", home->buttonDress.get()},  {"shop", home->buttonShop.get()},
      {"coins", home->buttonCoin.get()},    {"stories", home->buttonStory.get()},
      {"daily", home->buttonDailyReward.get()}, {"profile", home->buttonProfile.get()},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.name;
    // A new capture for every button, so a log line found in it belongs to this tap and not to an
    // earlier one.
    engine::Log::Capture log;
    Tap(c.button->gameObject());
    test::RunFrames(2);
    EXPECT_TRUE(ToastShows(log, UIHome::kComingSoon)) << c.name;
    EXPECT_TRUE(home->IsShown()) << c.name;
  }
}

TEST_F(HomeScreenTest, TheBattleButtonHidesHomeAndOpensTheMatchWithANewOpponent) {
  ASSERT_NE(ShowWith(Played()), nullptr);
  Tap(home->buttonBattle->gameObject());
  test::RunFrames(2);
  EXPECT_FALSE(home->IsShown());
  UIMatch* match = GameUI::Get<UIMatch>();
  EXPECT_TRUE(match->IsShown());
  // Get() without a type gives the screen on top, so this checks the stacking as well as the
  // visibility.
  EXPECT_EQ(GameUI::Get(), match);
  EXPECT_GE(Battle::BotID(), 1);
  EXPECT_FALSE(Battle::BotName().empty()) << "Show(false) drew an opponent";
}

TEST_F(HomeScreenTest, FreshGameMarksTheBattleButtonAndTheTapStartsTheBattle) {
  Save(Fresh());
  ASSERT_NE(MakeHome(), nullptr);
  home->Show();
  test::RunFrames(1);
  ASSERT_TRUE(home->IntroGuideShown());
  UIGuide* guide = GameUI::Get<UIGuide>();
  ASSERT_TRUE(guide->buttonHandle);
  engine::GameObject* handle = guide->buttonHandle->gameObject();
  EXPECT_FALSE(handle->activeInHierarchy()) << "the tap target waits for the window to zoom in";
  // Aims at the real battle button while the window is still zooming. The tap must neither start
  // the battle nor use up the step.
  Tap(home->buttonBattle->gameObject());
  EXPECT_TRUE(home->IntroGuideShown()) << "the overlay takes the first taps";
  EXPECT_FALSE(gm->gameData().guide.intro);
  home->Hide();
  EXPECT_FALSE(guide->IsShown()) << "the overlay goes with the screen it marks";
  home->Show();  // shown again meanwhile: still one step, not two
  EXPECT_TRUE(guide->IsShown());
  // Half a second at 60 frames per second, counted from the second show, for the zoom to finish
  // and the tap target to appear.
  test::RunFrames(30);
  ASSERT_TRUE(handle->activeInHierarchy());
  engine::GameObject* window = guide->cutout.get();
  ASSERT_NE(window, nullptr);
  // The window sits kIntroRaise above the button's own position, so only the height is shifted and
  // x is compared directly.
  engine::Vector3 target = home->buttonBattle->transform().position();
  EXPECT_NEAR(window->transform().position().x, target.x, 1e-3f);
  EXPECT_NEAR(window->transform().position().y, target.y + UIHome::kIntroRaise, 1e-3f);
  EXPECT_NEAR(window->transform().localScale.x, 1.0f, 0.05f);
  engine::Log::Capture log;
  Tap(handle);
  test::RunFrames(2);
  EXPECT_TRUE(gm->gameData().guide.intro);
  EXPECT_FALSE(home->IntroGuideShown());
  EXPECT_FALSE(home->IsShown()) << "the battle button's action: home makes way";
  ASSERT_EQ(GameUI::Get(), GameUI::Get<UIMatch>()) << "the match screen is on top";
  // With the intro flag now set, coming back to home must not open the overlay a second time.
  GameUI::Get<UIMatch>()->Hide();
  home->Show();
  test::RunFrames(2);
  EXPECT_FALSE(home->IntroGuideShown()) << "the step is shown once";
}

TEST_F(HomeScreenTest, AfterTheFirstBattleTheHandPointsAtTheTasksOnce) {
  struct Case {
    bool battle, tasks, hand;
  };
  // The hand needs the battle flag set and the tasks flag unset. Showing it sets the tasks flag,
  // so in all three rows that flag ends equal to the battle flag: it stays false, turns true, or
  // was true already.
  const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    GameData d = Played();
    d.guide.battle = c.battle;
    d.guide.tasks = c.tasks;
    ASSERT_NE(ShowWith(d), nullptr);
    EXPECT_EQ(Active(home->guideHand), c.hand) << c.battle << c.tasks;
    EXPECT_EQ(gm->gameData().guide.tasks, c.battle) << "set as soon as the hint shows";
    if (c.hand) {
      engine::Vector3 at = home->guideHand->transform().position();
      engine::Vector3 task = home->buttonTask->transform().position();
      EXPECT_NEAR(at.x, task.x, 1e-3f);
      EXPECT_NEAR(at.y, task.y, 1e-3f);
      home->Hide();
      EXPECT_FALSE(Active(home->guideHand)) << "the hand goes with the screen";
      // The first show has already set the tasks flag, so this one finds the hint used up.
      home->Show();
      EXPECT_FALSE(Active(home->guideHand)) << "and is not shown again";
    }
    NewWorld(720, 1280);
  }
}

TEST_F(HomeScreenTest, TheTaskButtonTakesTheHandAwayAndOpensTheTaskPopUpOverHome) {
  GameData d = Played();
  // Only the battle flag is set here; the tasks flag keeps its fresh value so that the hand
  // appears.
  d.guide.battle = true;
  ASSERT_NE(ShowWith(d), nullptr);
  ASSERT_TRUE(Active(home->guideHand));
  Tap(home->buttonTask->gameObject());
  EXPECT_FALSE(Active(home->guideHand));
  EXPECT_EQ(GameUI::Get(), GameUI::Get<UIPopupTask>());
  // The pop-up lies over home, which stays shown, whereas the battle button hides home for the
  // match.
  EXPECT_TRUE(home->IsShown());
}

}  // namespace

namespace {
// Pictures of the screen for looking at by eye: PINNET_HOME_SHOTS=DIR pinnet_tests --gtest_filter=HomeShots*
class HomeShots : public home::HomeTest {};
TEST_F(HomeShots, Layout) {
  // Skipped in ordinary runs, since this test is for the eye and has nothing to compare the
  // pictures with.
  if (!std::getenv("PINNET_HOME_SHOTS")) GTEST_SKIP() << "set PINNET_HOME_SHOTS to a folder";
  struct Case {
    const char* name;
    int w, h;
    int room;
    std::vector<int32_t> slots;
    bool intro;
  };
  // The slot lists must fit their rooms: five entries for room 1, six for room 2 and seven for
  // room 3. The row with intro set to false is the one that pictures the overlay.
  const Case cases[] = {
      {"bare_720x1280", 720, 1280, 1, {0, 0, 0, 0, 0}, true},
      {"full_720x1280", 720, 1280, 1, {1, 2, 1, 3, 2}, true},
      {"bare_1080x2340", 1080, 2340, 1, {0, 0, 0, 0, 0}, true},
      {"full_1080x2340", 1080, 2340, 1, {2, 1, 2, 1, 1}, true},
      {"intro_720x1280", 720, 1280, 1, {0, 0, 0, 0, 0}, false},
      {"room2_720x1280", 720, 1280, 2, {1, 2, 0, 3, 1, 2}, true},
      {"room3_1080x2340", 1080, 2340, 3, {1, 2, 3, 1, 0, 2, 3}, true},
  };
  for (const Case& c : cases) {
    NewWorld(c.w, c.h);
    GameData d = Fresh();
    while (static_cast<int>(d.rooms.size()) < c.room) d.AddNewRoom();
    // Goes to the newest room, so the rooms have to be added first. Starting from one room, a case
    // for room 3 adds two.
    d.rooms.back().decorations = c.slots;
    d.guide.intro = c.intro;
    d.currencies = {1250, 14, 0, 0};
    Save(d);
    ASSERT_NE(MakeHome(), nullptr);
    home->Show();
    // A full second of frames, so the intro window has finished zooming before the picture is
    // taken.
    test::RunFrames(60);
    Shot(c.name);
  }
}
}  // namespace
