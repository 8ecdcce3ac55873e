// The shared widgets: toasts, the counting number, the swipe area, the on/off switch, the
// warning pop-up and the opening cutscene's tap.
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"
#include "util/Vibration.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"
#include "story/UICutscene.h"
#include "ui/Toast.h"
#include "ui/ToastBehaviour.h"
#include "ui/UIButton.h"
#include "ui/UIPopupWarning.h"
#include "ui/UISwipeArea.h"
#include "ui/UISwitch.h"
#include "ui/UITextNumber.h"
#include "ui_fixture.h"

using namespace pinnet;
using namespace uitest;
using engine::GameObject;
using engine::Vector2;

namespace {

// Adds nothing to UiTest: the swipe area and cutscene tests build or fetch what they need
// themselves.
class WidgetTest : public UiTest {};

// ---------------------------------------------------------------- toasts

class ToastTest : public UiTest {
 protected:
  // Showing allows for a null view, as before a first toast. Shown and the tests' direct uses of
  // View() do not, so they must come after a Show that displayed something.
  static ToastBehaviour* View() { return Toast::Behaviour(); }
  static bool Showing() { return View() && View()->IsShowing(); }
  static std::string Shown() { return View()->textMessage->text(); }
  // Seconds of real time the toast stays switched on.
  static double Lifetime() {
    // The clock starts at this call, not at Show, so a test that has already run frames gets only
    // the time left. Stepping frame by frame makes the result accurate to about a frame. With
    // nothing showing it returns 0 straight away, and the limit of 10 s ends the loop if a toast
    // never goes away.
    double start = engine::Time::realtimeSinceStartup;
    while (Showing() && engine::Time::realtimeSinceStartup - start < 10) test::RunFrames(1);
    return engine::Time::realtimeSinceStartup - start;
  }
};

TEST_F(ToastTest, ADurationOfZeroOrLessStaysOneSecondBetweenItsFades) {
  // Both 0 and -3 are expected to fall back to a stay of one second, while 2.5 is kept as given.
  struct Case {
    float duration;
    double stays;
  } cases[] = {{0, 1.0}, {-3, 1.0}, {2.5f, 2.5}};
  for (const Case& c : cases) {
    Toast::Show("Not enough coin", c.duration);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Shown(), "Not enough coin");
    double life = Lifetime();
    // The life is fade-in, stay and fade-out: 0.25 + 1.0 + 0.25 = 1.5 s for the fallback and 3.0 s
    // for 2.5. The tolerance is three frames at 60 per second, 0.05 s.
    EXPECT_NEAR(life, 0.25 + c.stays + 0.25, 3.0 / 60) << c.duration;
    EXPECT_EQ(View()->Alpha(), 0);
  }
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAtOnceAndFadesInFromWhereItWas) {
  Toast::Show("First");
  test::RunFrames(6);  // 0.1 s into the fade-in
  float alpha = View()->Alpha();
  // After 0.1 s of a 0.25 s fade a straight ramp would stand at 0.4. The wide bounds only make
  // sure that the fade is well under way and unfinished when the second toast arrives.
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.6f);
  Toast::Show("Second");
  EXPECT_EQ(Shown(), "Second");
  EXPECT_FLOAT_EQ(View()->Alpha(), alpha) << "no jump back to transparent";
  test::RunFrames(1);
  EXPECT_GT(View()->Alpha(), alpha);
  // Seven frames have passed since the first show, so if its routine had simply gone on, about
  // 1.38 s would be left, outside the tolerance. The one frame since the second show is within it.
  EXPECT_NEAR(Lifetime(), 0.25 + 1.0 + 0.25, 3.0 / 60) << "a fresh routine from the second show";
}

TEST_F(ToastTest, ABlankMessageShowsNothingAndLeavesARunningToastAlone) {
  engine::Log::Capture log;
  Toast::Show("");
  Toast::Show("   ");
  EXPECT_FALSE(Showing());
  // A blank message must leave no log line either, so the capture has to exist before the first
  // Show.
  EXPECT_FALSE(log.Contains("toast:"));
  Toast::Show("Not enough star");
  test::RunFrames(30);
  Toast::Show(" \t ");
  EXPECT_EQ(Shown(), "Not enough star");
  // Thirty frames are 0.5 s, which leaves 1.0 s of the first toast. Had the blank message
  // restarted the routine, this would measure about 1.5 s.
  EXPECT_NEAR(Lifetime(), 0.25 + 1.0 + 0.25 - 0.5, 3.0 / 60) << "the first toast's routine went on";
}

TEST_F(ToastTest, TheToastRunsOnRealTimeAboveEveryLayer) {
  GameUI::Get<TestCurtain>()->Show();
  // With scaled time stopped, a toast timed by it would never finish, and Lifetime would run to
  // its 10 s limit instead of 1.5 s.
  engine::Time::timeScale = 0;  // the game paused by an ad
  Toast::Show("Saved");
  auto* canvas = View()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_GT(canvas->sortingOrder, 3 * GameUI::LAYER_ORDER_SPACING);
  // The toast hangs directly under the canvas, not under one of the layers.
  EXPECT_EQ(View()->gameObject()->parent(), GameUI::Canvas()->gameObject());
  EXPECT_NEAR(Lifetime(), 1.5, 3.0 / 60);
  // timeScale is static, so the zero would otherwise outlast this test's body.
  engine::Time::timeScale = 1;
}

TEST_F(ToastTest, AnIconShowsOnlyWhenGiven) {
  Toast::Show("Coins", engine::LoadSprite("art/ui/icon_coin"));
  ASSERT_NE(View()->icon.get(), nullptr);
  EXPECT_TRUE(View()->icon->gameObject()->activeSelf());
  EXPECT_TRUE(View()->icon->preserveAspect);
  Toast::Show("No icon");
  // The icon object is still there after the first toast, so a toast without an icon has to switch
  // it off or the old coin would show beside the new text.
  EXPECT_FALSE(View()->icon->gameObject()->activeSelf());
}

// ---------------------------------------------------------------- the counting number

class NumberTest : public UiTest {
 protected:
  // The base set-up must run first, because the number is created under a GameUI layer.
  void SetUp() override {
    UiTest::SetUp();
    GameObject* g = GameObject::Create("textScore", GameUI::GetLayer(0));
    number = g->AddComponent<UITextNumber>();
  }
  // std::stoi throws if the text does not begin with a number, so the label must hold a numeric
  // value whenever this is called.
  int Shown() const { return std::stoi(number->text()); }
  UITextNumber* number = nullptr;
};

TEST_F(NumberTest, CountsFromTheShownValueOverItsDurationAndEndsExactlyOnTheTarget) {
  int ended = 0;
  number->UpdateNumber(100, [&] { ++ended; });
  EXPECT_EQ(Shown(), 0) << "the first frame shows the start value";
  // The first entry is read before any frame runs, so seen[n] is the value after n frames and
  // seen[30] is the value at 0.5 s.
  std::vector<int> seen{Shown()};
  // The cap on readings ends the loop if the callback never comes; the check on `ended` then fails
  // instead of the test hanging.
  while (ended == 0 && seen.size() < 200) {
    test::RunFrames(1);
    seen.push_back(Shown());
  }
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(seen.back(), 100);
  EXPECT_NEAR(seen[30], 50, 1) << "about half way after 0.5 s";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // One second at 60 frames per second gives 60 readings, plus the one taken before the first
  // frame.
  EXPECT_NEAR(static_cast<double>(seen.size()), 61, 1);
}

TEST_F(NumberTest, ASecondCountGoesOnFromTheValueShown) {
  int first = 0, second = 0;
  number->UpdateNumber(100, [&] { ++first; });
  test::RunFrames(30);
  int midway = Shown();
  number->UpdateNumber(-20, [&] { ++second; });
  // Starting a new count must not change the text at once: it takes the value on screen as its
  // start, not the old target of 100 or zero.
  EXPECT_EQ(Shown(), midway);
  test::RunFrames(30);
  EXPECT_LT(Shown(), midway);
  EXPECT_GT(Shown(), -20);
  // With the 30 frames before, this makes 70, past the 60 that a one-second count needs.
  test::RunFrames(40);
  EXPECT_EQ(Shown(), -20);
  EXPECT_EQ(first, 0) << "the stopped count never calls back";
  EXPECT_EQ(second, 1);
  number->UpdateDirectNumber(7);
  EXPECT_EQ(Shown(), 7);
  // The direct setter must update the stored value together with the text.
  EXPECT_EQ(number->number, 7);
}

TEST_F(NumberTest, TheCountTruncatesTowardsZeroAndStandsStillWhileTheGameIsPaused) {
  number->UpdateDirectNumber(10);
  number->updateDuration = 0.5f;
  number->UpdateNumber(-10, nullptr);
  test::RunFrames(8);  // 8/30 of the way: 10 - 20 * 0.2667 = 4.67 -> 4
  // Rounding to the nearest whole number would show 5 here.
  EXPECT_EQ(Shown(), 4);
  engine::Time::timeScale = 0;
  // Sixty frames are twice the 0.5 s duration, so a count that ran on real time would have reached
  // -10 by now.
  test::RunFrames(60);
  EXPECT_EQ(Shown(), 4);
  engine::Time::timeScale = 1;
  // Eight of the count's 30 frames were used before the pause, so 22 remain and 30 are enough to
  // finish.
  test::RunFrames(30);
  EXPECT_EQ(Shown(), -10);
}

// ---------------------------------------------------------------- the swipe area

TEST(SwipeDirection, TheLargerAxisWinsADiagonalIsSidewaysAndNoMovementIsLeft) {
  // Equal axes go to the horizontal one, so {20, 20} is right and {-20, -20} is left. The last row
  // expects a movement as tiny as 1e-6 to count as none, giving left although its y is the larger
  // axis.
  struct Case {
    Vector2 movement, direction;
  } cases[] = {
      {{10, -30}, {0, -1}}, {{30, -10}, {1, 0}}, {{-30, 10}, {-1, 0}}, {{5, 40}, {0, 1}},
      {{20, 20}, {1, 0}},   {{-20, -20}, {-1, 0}}, {{0, 0}, {-1, 0}},  {{0, 1e-6f}, {-1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(UISwipeArea::DirectionOf(c.movement), c.direction) << c.movement.x << ", " << c.movement.y;
}

TEST_F(WidgetTest, ADragReportsOneSwipePerPressDecidedByItsFirstMove) {
  GameObject* g = GameObject::Create("swipeArea", GameUI::GetLayer(0));
  g->transform().sizeDelta = {600, 600};
  g->AddComponent<engine::Image>()->color = engine::Color::Clear();
  auto* area = g->AddComponent<UISwipeArea>();
  std::vector<Vector2> swipes;
  area->onSwipe.Add([&](Vector2 d) { swipes.push_back(d); });
  // The area was only just created and sized, so the layout is brought up to date before its
  // centre is read.
  engine::UpdateLayout();
  Vector2 c = CenterOf(g);
  struct Case {
    Vector2 to;
    Vector2 direction;
  } cases[] = {{{10, -30}, {0, -1}}, {{30, -10}, {1, 0}}};
  for (const Case& k : cases) {
    swipes.clear();
    // Pixels at 720 x 1280 are canvas units; the motion goes on and turns after the first move.
    Drag(c, c + k.to * 3, 6);
    // Comparing the whole list catches a missing swipe, a repeated one and a wrong direction in
    // one check.
    EXPECT_EQ(swipes, (std::vector<Vector2>{k.direction})) << k.to.x << ", " << k.to.y;
    EXPECT_EQ(area->direction, (Vector2{0, 0})) << "released";
  }
  swipes.clear();
  engine::Input::SimulatePointerDown(c);
  test::RunFrames(1);
  // These are offsets from the press point, not steps added together. The first is a move down;
  // the later two would read as right and then up, so a handler that kept deciding during the
  // press would report more than one swipe.
  for (Vector2 step : {Vector2{0, -40}, Vector2{200, -40}, Vector2{200, 300}}) {
    engine::Input::SimulatePointerMove(c + step);
    test::RunFrames(1);
  }
  engine::Input::SimulatePointerUp(c + Vector2{200, 300});
  test::RunFrames(1);
  EXPECT_EQ(swipes, (std::vector<Vector2>{{0, -1}})) << "one swipe, by the first move";
}

// ---------------------------------------------------------------- the on/off switch

class SwitchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    AudioManager* audio = MakeAudio();
    // 441 samples at 44100 Hz make a 10 ms mono clip, enough for the click to be played and
    // recorded.
    std::vector<float> knock(441, 0.1f);
    audio->soundTracks.emplace_back(engine::AudioClips::FromPcm(knock, 44100, 1, "Toggle"), 1.0f, 0.0f);
    audio->sounds.emplace("Toggle", 1);
    audio->repeator.emplace("Toggle", -1.0);
    Vibration::Initialise();
    // A settings row: the whole row takes the tap, its icon and the lit track show the state.
    auto t = std::make_shared<engine::Template>();
    t->path = "test/switchRow";
    // The row starts switched on, and each test below relies on that. The paths in indicator,
    // onGraphics and offGraphics are relative to the row, and the nested switch comes from its own
    // template.
    t->root = engine::Json::parse(R"({"name": "row", "rect": {"size": [520, 112]},
      "components": [{"type": "Image", "color": "#ffffff"},
        {"type": "UISwitch", "transition": "none", "isOn": true, "indicator": "switch",
         "onGraphics": ["switch/trackOn", "iconOn"], "offGraphics": ["iconOff"]}],
      "children": [
        {"name": "iconOff", "rect": {"anchor": "left", "size": [76, 76]}, "components": [{"type": "Image", "raycastTarget": false}]},
        {"name": "iconOn", "rect": {"anchor": "left", "size": [76, 76]}, "components": [{"type": "Image", "raycastTarget": false}]},
        {"name": "switch", "template": "UI/Widgets/Switch", "rect": {"anchor": "right", "size": [136, 80]}}]})");
    engine::Log::Capture log;
    row = engine::Instantiate(t, GameUI::GetLayer(0));
    ASSERT_NE(row, nullptr);
    toggle = row->GetComponent<UISwitch>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->indicator.get(), nullptr);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    test::RunFrames(1);
    engine::UpdateLayout();
  }
  // The knob's position runs from 0 at the off end to 1 at the on end.
  float Knob() const { return toggle->indicator->value(); }
  float Alpha(const char* path) const { return row->Find(path)->GetComponent<engine::Graphic>()->GetCanvasAlpha(); }
  // Frames until the knob rests, at most a second's worth.
  void Settle() {
    for (int i = 0; i < 60 && toggle->Sliding(); ++i) test::RunFrames(1);
  }
  GameObject* row = nullptr;
  UISwitch* toggle = nullptr;
};

TEST_F(SwitchTest, ATapFlipsItTellsTheListenersFirstThenClicksWithSoundAndVibration) {
  test::RecordAudio audio;
  std::vector<bool> heard;
  // As the settings do: off means the sound channel and the vibration go quiet at once.
  toggle->onValueChanged.Add([&](bool on) {
    heard.push_back(on);
    AudioManager::Instance()->SetMuteSound(!on);
    Vibration::SetEnabled(on);
  });
  struct Case {
    bool on;
    float heardVolume;
    int pulses;
  } cases[] = {{false, 0.0f, 0}, {true, 1.0f, 1}};
  for (const Case& c : cases) {
    audio->ClearEvents();
    int before = Vibration::Pulses();
    Tap(row);
    EXPECT_EQ(toggle->isOn(), c.on);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), c.on);
    std::vector<engine::AudioEvent> clicks = audio->Find(engine::AudioEvent::Kind::OneShot, "Toggle");
    // Even the muted click is expected as an event; only its audible volume drops to 0.
    ASSERT_EQ(clicks.size(), 1u) << audio->Describe();
    EXPECT_FLOAT_EQ(clicks[0].audible(), c.heardVolume) << "on " << c.on;
    EXPECT_EQ(Vibration::Pulses() - before, c.pulses) << "on " << c.on;
    test::RunFrames(20);
  }
  // Exactly one notification per tap, in order.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(SwitchTest, TheKnobSlidesBetweenTheEndsAndTheStateGraphicsFollowIt) {
  EXPECT_EQ(Knob(), 1.0f);
  EXPECT_EQ(Alpha("switch/trackOn"), 1.0f);
  EXPECT_EQ(Alpha("iconOff"), 0.0f);
  Tap(row);
  test::RunFrames(2);
  EXPECT_TRUE(toggle->Sliding());
  EXPECT_GT(Knob(), 0.0f);
  EXPECT_LT(Knob(), 1.0f);
  // The two sets of graphics cross-fade with the knob: at 0.7 the lit ones have alpha 0.7 and the
  // unlit one 0.3.
  EXPECT_FLOAT_EQ(Alpha("iconOn"), Knob());
  EXPECT_FLOAT_EQ(Alpha("iconOff"), 1 - Knob());
  // Flipped back mid-slide, it turns round from where the knob is, without a jump.
  float midway = Knob();
  Tap(row);
  EXPECT_TRUE(toggle->isOn());
  // A slide restarted from the off end would read close to 0 here. The 0.05 leaves a little slack
  // below the value read before the tap.
  EXPECT_GE(Knob(), midway - 0.05f);
  Settle();
  EXPECT_EQ(Knob(), 1.0f);
  Tap(row);
  int frames = 0;
  for (; toggle->Sliding() && frames < 60; ++frames) test::RunFrames(1);
  EXPECT_NEAR(frames / 60.0, UISwitch::kSlideSeconds, 2.5 / 60);
  EXPECT_EQ(Knob(), 0.0f);
  EXPECT_EQ(Alpha("switch/trackOn"), 0.0f);
  EXPECT_EQ(Alpha("iconOff"), 1.0f);
  // The knob stands at its end on the screen too: left of the middle when off.
  engine::UpdateLayout();
  EXPECT_LT(CenterOf(row->Find("switch/handleArea/knob")).x, CenterOf(row->Find("switch")).x - 20);
}

TEST_F(SwitchTest, SettingTheStateMovesTheKnobAtOnceAndTellsNoListener) {
  int heard = 0;
  toggle->onValueChanged.Add([&](bool) { ++heard; });
  // The sequence starts from on and ends on off, so each call is a real change and so is the
  // silent one made below while the row is hidden.
  for (bool on : {false, true, false}) {
    toggle->SetState(on);
    EXPECT_EQ(toggle->isOn(), on);
    EXPECT_EQ(Knob(), on ? 1.0f : 0.0f);
    EXPECT_FALSE(toggle->Sliding());
    // A few frames more show that no slide begins late.
    test::RunFrames(3);
    EXPECT_EQ(Knob(), on ? 1.0f : 0.0f);
  }
  // Switched off and on again (a hidden pop-up shown), it stands where its value is.
  row->SetActive(false);
  // The value changes while the row is inactive, so the knob has to be put in place by the time
  // the row is active again.
  toggle->SetIsOnWithoutNotify(true);
  row->SetActive(true);
  EXPECT_EQ(Knob(), 1.0f);
  // Neither SetState nor SetIsOnWithoutNotify may reach the listeners.
  EXPECT_EQ(heard, 0);
}

// ---------------------------------------------------------------- the warning pop-up

class WarningTest : public UiTest {
 protected:
  UIPopupWarning* Popup() { return GameUI::Get<UIPopupWarning>(); }
};

TEST_F(WarningTest, TheOutfitWarningOnlyInformsAndTellsWhenItCloses) {
  UIPopupWarning* popup = Popup();
  int hidden = 0;
  popup->OutfitWarning([&] { ++hidden; });
  EXPECT_EQ(popup->textDescription->text(), "Make sure you are wearing shoes and something on top and bottom (or dress)");
  // Only the cancel button is left, since this warning has nothing to accept.
  EXPECT_FALSE(popup->buttonAccept->gameObject()->activeSelf());
  EXPECT_TRUE(popup->UseFadeScreen());
  // The shared fade screen is moved under the pop-up while it is open.
  EXPECT_EQ(GameUI::ScreenFade()->gameObject()->parent(), popup->gameObject());
  test::RunFrames(30);
  Tap(popup->buttonCancel->gameObject());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(GameUI::ActiveElementCount(), 0);
}

TEST_F(WarningTest, TheBackToHomeQuestionAcceptsOnlyThroughItsAcceptButton) {
  // Each row closes the pop-up in a different way. All four must leave no active element, but only
  // "accept" may run the callback.
  struct Case {
    const char* how;
    bool accepted;
  } cases[] = {{"cancel", false}, {"back", false}, {"fade", false}, {"accept", true}};
  for (const Case& c : cases) {
    // The pop-up is fetched again in each pass, because the pass before has closed it.
    UIPopupWarning* popup = Popup();
    int accepted = 0;
    popup->BackToHomeScreen([&] { ++accepted; });
    EXPECT_EQ(popup->textDescription->text(), "Back to Home screen?\nYou will lose your progress.");
    EXPECT_TRUE(popup->buttonAccept->gameObject()->activeSelf());
    test::RunFrames(30);  // the pop-up has grown in
    std::string how = c.how;
    if (how == "cancel") Tap(popup->buttonCancel->gameObject());
    if (how == "accept") Tap(popup->buttonAccept->gameObject());
    if (how == "back") GameUI::HideOnTop();
    // The corner lies outside the pop-up, so this tap lands on the fade behind it.
    if (how == "fade") Tap(Corner());
    EXPECT_EQ(accepted, c.accepted ? 1 : 0) << c.how;
    EXPECT_EQ(GameUI::ActiveElementCount(), 0) << c.how;
    test::RunFrames(1);
  }
}

// ---------------------------------------------------------------- the opening cutscene

TEST_F(WidgetTest, TheCutsceneGreetsClosesOnATapAndNotOnTheBackKey) {
  UICutscene* cutscene = GameUI::Get<UICutscene>();
  ASSERT_NE(cutscene, nullptr);
  int started = 0;
  cutscene->Show([&] { ++started; });
  EXPECT_EQ(cutscene->textMessage->text(), UICutscene::kGreeting);
  test::RunFrames(10);
  // The back action must leave the cutscene open; only its own button ends it.
  GameUI::HideOnTop();
  EXPECT_TRUE(cutscene->IsActive());
  engine::Ref<UICutscene> alive(cutscene);  // the tap's frame ends by destroying it
  Tap(cutscene->buttonNext->gameObject());
  EXPECT_EQ(started, 1);
  // The reference is tested first because the cutscene may already be gone once the tap returns.
  // Going through the raw pointer here could touch a destroyed object.
  EXPECT_FALSE(alive && alive->IsActive());
  test::RunFrames(1);
  EXPECT_FALSE(alive) << "destroyed on hide";
  EXPECT_EQ(engine::World::Find("UICanvas/Layer: 0/UICutscene"), nullptr);
}

}  // namespace
