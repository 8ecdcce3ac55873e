// The tutorial overlay on the shipped template: the window zooms in from ten times its size and
// only then does the tap target answer; every other touch stops at the overlay; the tap runs
// the step's action once and closes it; a new step replaces the action and restarts the zoom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "story/GuideHand.h"
#include "story/UIGuide.h"
#include "ui/UIButton.h"
#include "ui_fixture.h"

using namespace pinnet;

namespace {

class GuideOverlayTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    screen = GameUI::Get<uitest::TestScreen>();
    screen->Show();
    // The control a step marks: a real button on the screen below, counting its own taps.
    control = MakeRect("control", screen->context.get(), {0, -300}, {250, 100});
    control->AddComponent<engine::Image>();
    control->AddComponent<engine::Button>()->onClick.Add([this] { ++controlTaps; });
    guide = GameUI::Get<UIGuide>();
    engine::UpdateLayout();
  }
  // Marks the control; the step's action counts into `actions[tag]`.
  void Mark(int tag, engine::Vector2 size = {250, 100}, float ppu = 1, bool focus = true) {
    guide->SetTouchPoint(control->transform().position(), size, ppu, focus, [this, tag] { actions.push_back(tag); });
  }
  static int FramesFor(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }
  float Scale() const { return guide->cutout->transform().localScale.x; }

  uitest::TestScreen* screen = nullptr;
  engine::GameObject* control = nullptr;
  UIGuide* guide = nullptr;
  int controlTaps = 0;
  std::vector<int> actions;
};

TEST_F(GuideOverlayTest, IsATutorialLayerThatClosesItself) {
  EXPECT_EQ(guide->Order(), 2);
  EXPECT_TRUE(guide->UseManualHide());
  EXPECT_FALSE(guide->UseFadeScreen());
  EXPECT_FALSE(guide->DestroyOnHide());
  const std::pair<const char*, bool> parts[] = {
      {"cutoutImage", bool(guide->cutoutImage)},   {"cutoutRim", bool(guide->cutoutRim)},
      {"cutout", bool(guide->cutout)},
      {"background", bool(guide->background)},     {"buttonHandle", bool(guide->buttonHandle)},
      {"buttonObject", bool(guide->buttonObject)}, {"hand", bool(guide->hand)},
  };
  for (const auto& [part, bound] : parts) EXPECT_TRUE(bound) << part << " is missing from UI/UIGuide";
  Mark(1);
  EXPECT_EQ(GameUI::Get(), guide);
  engine::Input::SimulateBackKey();
  engine::Input::BeginFrame();
  test::RunFrames(1);
  engine::Input::Reset();
  EXPECT_TRUE(guide->IsShown()) << "the back key leaves a tutorial step alone";
}

TEST_F(GuideOverlayTest, TheWindowZoomsInAndOnlyThenTheTargetAnswers) {
  Mark(1);
  EXPECT_TRUE(guide->IsShown());
  EXPECT_FALSE(guide->buttonObject->activeSelf());
  EXPECT_FALSE(guide->hand->gameObject()->activeInHierarchy()) << "the hand comes with the target";
  test::RunFrames(1);
  engine::Vector3 at = guide->cutout->transform().position(), want = control->transform().position();
  EXPECT_NEAR(at.x, want.x, 1e-4f);
  EXPECT_NEAR(at.y, want.y, 1e-4f);
  float last = Scale();
  EXPECT_GT(last, 9.0f) << "it starts from ten times its size";
  EXPECT_LT(last, UIGuide::kZoomFrom);
  // Within the first half second: still zooming, and a tap on the control reaches nothing.
  for (int frame = 2; frame < FramesFor(UIGuide::kFocusTime); ++frame) {
    test::RunFrames(1);
    EXPECT_TRUE(Scale() < last || Scale() == 1.0f) << "frame " << frame << ": " << Scale() << " after " << last;
    EXPECT_GE(Scale(), 1.0f) << "frame " << frame;
    last = Scale();
    EXPECT_FALSE(guide->Answering()) << "frame " << frame;
  }
  Tap(control);
  EXPECT_EQ(controlTaps, 0) << "the overlay stops the tap on the control below";
  EXPECT_TRUE(actions.empty());
  test::RunFrames(2);
  ASSERT_TRUE(guide->Answering());
  EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
  EXPECT_TRUE(guide->hand->gameObject()->activeInHierarchy());
  EXPECT_EQ(guide->hand->animator->GetCurrentState(), GuideHand::kTouchLoop);
}

TEST_F(GuideOverlayTest, OnlyTheTargetAnswersAndItRunsTheStepOnce) {
  Mark(7);
  test::RunFrames(FramesFor(UIGuide::kFocusTime) + 2);
  ASSERT_TRUE(guide->Answering());
  // The dimmed backdrop, at the screen's corners and right beside the window: nothing.
  const engine::Vector2 elsewhere[] = {Corner(), {700, 1260}, {20, 20}, CenterOf(control) + engine::Vector2{0, 160}};
  for (engine::Vector2 p : elsewhere) {
    Tap(p);
    EXPECT_TRUE(guide->IsShown()) << p.x << "," << p.y;
  }
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(controlTaps, 0);
  Tap(control);  // where the control is, the target stands in for it
  EXPECT_EQ(actions, std::vector<int>{7});
  EXPECT_EQ(controlTaps, 0) << "the step's action, not the control's own";
  EXPECT_FALSE(guide->IsShown());
  EXPECT_FALSE(guide->buttonObject->activeSelf());
  Tap(control);
  EXPECT_EQ(actions, std::vector<int>{7}) << "the step ran once";
  EXPECT_EQ(controlTaps, 1) << "the closed overlay leaves the screen to the player";
}

TEST_F(GuideOverlayTest, ANewStepReplacesTheActionAndRestartsTheZoom) {
  Mark(1);
  test::RunFrames(FramesFor(UIGuide::kFocusTime) + 2);
  ASSERT_TRUE(guide->Answering());
  Mark(2, {230, 100});
  EXPECT_FALSE(guide->Answering());
  test::RunFrames(1);
  EXPECT_GT(Scale(), 9.0f);
  test::RunFrames(FramesFor(UIGuide::kFocusTime) + 1);
  Tap(control);
  EXPECT_EQ(actions, std::vector<int>{2});
}

TEST_F(GuideOverlayTest, AStepsActionMayOpenTheNextStep) {
  guide->SetTouchPoint(control->transform().position(), {250, 100}, 1, true, [this] {
    actions.push_back(1);
    Mark(2);
  });
  test::RunFrames(FramesFor(UIGuide::kFocusTime) + 2);
  Tap(control);
  EXPECT_TRUE(guide->IsShown()) << "the next step stays up";
  test::RunFrames(FramesFor(UIGuide::kFocusTime) + 2);
  Tap(control);
  EXPECT_EQ(actions, (std::vector<int>{1, 2}));
  EXPECT_FALSE(guide->IsShown());
}

TEST_F(GuideOverlayTest, SizePixelsPerUnitAndFocusComeFromTheStep) {
  struct Case {
    engine::Vector2 size;
    float ppu;
    bool focus;
  };
  const Case cases[] = {{{250, 100}, 1, true}, {{230, 100}, 1, false}, {{180, 180}, 2.5f, true}};
  for (const Case& c : cases) {
    Mark(0, c.size, c.ppu, c.focus);
    test::RunFrames(FramesFor(UIGuide::kFocusTime) + 2);
    EXPECT_EQ(guide->cutout->transform().sizeDelta, c.size);
    EXPECT_EQ(guide->cutoutImage->isActiveAndEnabled(), c.focus);
    EXPECT_FLOAT_EQ(guide->cutoutImage->pixelsPerUnitMultiplier, c.ppu);
    // The opening is rounded off on every step, with or without its frame.
    EXPECT_TRUE(guide->cutoutRim->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(guide->cutoutRim->pixelsPerUnitMultiplier, c.ppu);
    // The target covers the marked rectangle, whatever the window's look.
    engine::Rect r = engine::RectTransformUtility::ScreenRect(guide->buttonHandle->transform());
    float unit = GameUI::CanvasScaleFactor();
    EXPECT_NEAR(r.width / unit, c.size.x, 0.5f);
    EXPECT_NEAR(r.height / unit, c.size.y, 0.5f);
  }
}

}  // namespace
