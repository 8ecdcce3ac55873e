// The loading curtain: tasks one after another behind a bar that moves at a steady speed on game
// time to 1/N, 2/N ... 1; the callback; a first frame of the backdrop alone, the scenery entering
// once made; the transition's timing, music and curtain.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/present/Presentation.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "ui/UILoading.h"
#include "ui/UITransition.h"
#include "ui_fixture.h"

using namespace pinnet;
using namespace uitest;

namespace {

// A task that notes the progress when it starts, then takes `frames` frames.
engine::Routine Task(UILoading* loading, std::vector<float>* starts, int frames) {
  // Runs when the loading screen first resumes the coroutine, not when Task is called: the first
  // test still finds `starts` empty right after Run.
  starts->push_back(loading->Process());
  // With `frames` at 0 the loop never suspends, so the task ends in the same step that started it.
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
}

class LoadingTest : public UiTest {
 protected:
  // Frames until `done` holds, at most `limit`; -1 when it never does.
  static int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
    // The condition is tested before a frame is run, so one that already holds gives 0, and the
    // answer is the number of frames run until it held.
    for (int i = 0; i <= limit; ++i) {
      if (done()) return i;
      test::RunFrames(1);
    }
    return -1;
  }
};

TEST_F(LoadingTest, ThreeTasksStartAtTheOneThirdAndTwoThirdsMarksAndTheCallbackComesWithAFullBar) {
  struct Case {
    bool bar;
    std::vector<int> frames;
  } cases[] = {{true, {0, 0, 0}}, {true, {30, 1, 90}}, {false, {2, 40, 0}}};  // quick and slow tasks; no bar
  for (const Case& c : cases) {
    UILoading* loading = GameUI::Get<UILoading>();
    ASSERT_NE(loading, nullptr);
    // The case without a bar stands last in the table, so this reset cannot reach a case that
    // reads progressBar.
    if (!c.bar) loading->progressBar.reset();
    std::vector<float> starts;
    int loaded = 0;
    float processAtCallback = -1;
    // The tasks and the callback keep references to this iteration's locals, so the run has to
    // finish before the iteration ends; the ASSERT on `loaded` below waits for that.
    UILoading* chained = loading->AddTask(Task(loading, &starts, c.frames[0]))
                             ->AddTask(Task(loading, &starts, c.frames[1]))
                             ->AddTask(Task(loading, &starts, c.frames[2]));
    EXPECT_EQ(chained, loading);
    loading->Run([&] {
      ++loaded;
      processAtCallback = loading->Process();
    });
    EXPECT_TRUE(loading->IsActive());
    EXPECT_EQ(GameUI::Get(), loading);
    EXPECT_TRUE(starts.empty()) << "no task starts before the begin step";
    ASSERT_GE(FramesUntil([&] { return loaded > 0; }), 0);
    // Exact equality: the progress must stop on each mark and wait there, whatever the tasks cost.
    // Tasks of 30, 1 and 90 frames start at the same 0, 1/3 and 2/3 as three that take no frame at
    // all.
    EXPECT_EQ(starts, (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f}));
    EXPECT_EQ(processAtCallback, 1.0f);
    EXPECT_TRUE(loading->enumerators.empty());
    if (c.bar) {
      EXPECT_FLOAT_EQ(loading->progressBar->fillAmount, 1.0f);
    }
    // Further frames after the callback, to show that it is not raised a second time.
    test::RunFrames(10);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(loading->IsActive()) << "the caller hides the loading screen";
    GameUI::HideOnTop();
    EXPECT_TRUE(loading->IsActive()) << "the back key never closes it";
    loading->Hide();
    test::RunFrames(1);
  }
}

TEST_F(LoadingTest, WithoutTasksTheBarFillsOnceAtItsSpeedThenCallsBack) {
  UILoading* loading = GameUI::Get<UILoading>();
  // The speed is a divisor below, so zero has to stop the test here.
  ASSERT_GT(loading->referenceSpeed, 0);
  int loaded = 0;
  loading->Run([&] { ++loaded; });
  int frames = FramesUntil([&] { return loaded > 0; });
  // One frame of the begin step, then 1 / speed seconds of filling.
  int expected = 1 + static_cast<int>(std::ceil(60 / loading->referenceSpeed));
  EXPECT_NEAR(frames, expected, 2);
  test::RunFrames(5);
  EXPECT_EQ(loaded, 1);
}

TEST_F(LoadingTest, TheBarShowsTheProgressAndStandsStillWhileTheGameIsPaused) {
  UILoading* loading = GameUI::Get<UILoading>();
  int loaded = 0;
  loading->Run([&] { ++loaded; });
  test::RunFrames(20);
  float before = loading->Process();
  EXPECT_GT(before, 0);
  EXPECT_LT(before, 1);
  EXPECT_FLOAT_EQ(loading->progressBar->fillAmount, before);
  // The time scale is global. Only EXPECTs stand between here and the reset to 1, so a failed
  // check cannot skip the reset.
  engine::Time::timeScale = 0;  // a full-screen ad
  test::RunFrames(300);
  EXPECT_EQ(loading->Process(), before);
  EXPECT_EQ(loaded, 0);
  engine::Time::timeScale = 1;
  // At least one frame must pass, as the remaining part of the bar is still to be filled after the
  // pause.
  EXPECT_GE(FramesUntil([&] { return loaded > 0; }), 1);
}

TEST_F(LoadingTest, TasksAreNotTakenDuringARun) {
  UILoading* loading = GameUI::Get<UILoading>();
  std::vector<float> starts;
  loading->AddTask(Task(loading, &starts, 30));
  loading->Run(nullptr);
  // The capture has to exist before the refused AddTask, or its message would be missed.
  engine::Log::Capture log;
  loading->AddTask(Task(loading, &starts, 0));
  EXPECT_TRUE(log.Contains("during its run"));
  FramesUntil([&] { return loading->Process() >= 1; });
  // Only the task added before Run left a mark; the refused one never ran its body.
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(LoadingTest, TheFirstFrameIsTheBackdropAloneThenTheSceneryEntersOnceMadeOrOnceTheWaitIsOver) {
  // A wait of 1000 s cannot run out within the 600 frames (10 s) allowed below, so in the first
  // case only the finished pictures can let the scenery in. A wait of 0 is over at once.
  struct Case {
    const char* name;
    bool drawing;
    float backdropSeconds;
    bool waitsForPictures;  // else it enters on the second frame
  } cases[] = {{"drawn", true, 1000, true}, {"no wait", true, 0, false}, {"not drawn: nothing to wait for", false, 1000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnableDrawing(c.drawing);
    UILoading* loading = GameUI::Get<UILoading>();
    ASSERT_NE(loading->scenery.get(), nullptr);
    ASSERT_NE(loading->animator.get(), nullptr);
    engine::GameObject* backdrop = loading->context->Find("background");
    engine::GameObject* logo = loading->scenery->Find("logo");
    ASSERT_TRUE(backdrop && logo);
    loading->backdropSeconds = c.backdropSeconds;
    loading->Run(nullptr);
    test::RunFrames(1);
    EXPECT_FALSE(loading->Entered());
    if (c.drawing) {
      EXPECT_EQ(engine::Renderer::FrameStats().rasterised, 0) << "the first frame makes no picture";
    }
    EXPECT_TRUE(engine::IsShownOnScreen(backdrop));
    EXPECT_FALSE(engine::IsShownOnScreen(logo));
    test::RunFrames(1);
    auto entering = [&] { return loading->animator->GetCurrentState() == UILoading::kShowState; };
    if (c.waitsForPictures) {
      EXPECT_FALSE(entering()) << "the background alone takes frames to make";
      // While the pictures are being made the logo is kept out of sight; once the entrance starts
      // it no longer is, which the check after this branch covers for all cases.
      EXPECT_TRUE(engine::DrawList::OutOfSight(logo));
      ASSERT_GE(FramesUntil(entering, 600), 0);
      EXPECT_TRUE(engine::DrawList::Prepared());
    } else {
      EXPECT_TRUE(entering());
    }
    EXPECT_FALSE(engine::DrawList::OutOfSight(logo));
    EXPECT_FALSE(loading->Entered()) << "not before it has faded in";
    ASSERT_GE(FramesUntil([&] { return loading->Entered(); }, 60), 1);
    EXPECT_EQ(loading->scenery->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    test::RunFrames(30);
    EXPECT_TRUE(engine::IsShownOnScreen(logo));
    loading->Hide();
    test::RunFrames(1);
  }
  EnableDrawing(false);
}

TEST_F(LoadingTest, TheTransitionCoversSilencesTheMusicChangesScreensThenOpensAndGoes) {
  AudioManager* audio = MakeAudio();
  std::vector<float> pcm(4410, 0.1f);
  audio->musicTracks.emplace_back(engine::AudioClips::FromPcm(pcm, 44100, 1, "Music"), 0.8f, 0.0f);
  // The value is the index into musicTracks; MakeAudio fills only soundTracks, so the track just
  // added is number 0.
  audio->musics.emplace("Music", 0);
  audio->PlayMusic("Music");
  ASSERT_TRUE(audio->musicSource->isPlaying());
  TestPopup* popup = GameUI::Get<TestPopup>();
  popup->Show();

  UITransition* transition = GameUI::Get<UITransition>();
  ASSERT_NE(transition, nullptr);
  // The transition is destroyed at the end of its run, so the last check asks this reference
  // instead of the raw pointer, which would dangle by then.
  engine::Ref<UITransition> alive(transition);
  ASSERT_NE(transition->animator.get(), nullptr);
  double changedAt = -1;
  transition->Run([&] {
    // This is absolute game time, not time since Run. The comparison below works because the test
    // runs no frame before Run.
    changedAt = engine::Time::time;
    GameUI::Get<TestPopup>()->Hide();  // the screen change under the curtain
  });
  EXPECT_EQ(transition->gameObject()->parent(), GameUI::GetLayer(3));
  EXPECT_EQ(transition->animator->GetCurrentState(), "Cover");
  // 55 frames are about 0.92 s, just short of the one second of covering, so the screen change
  // must not have come yet.
  test::RunFrames(55);
  EXPECT_FALSE(audio->musicSource->isPlaying()) << "the music faded out";
  EXPECT_LT(changedAt, 0);
  GameUI::HideOnTop();
  EXPECT_TRUE(transition->IsActive()) << "the back key cannot close it";
  // With the 55 frames before, this ends about 6 frames after the expected change: 55 + 1 + 10 =
  // 66 frames besides the fill, against 60 of covering.
  test::RunFrames(1 + static_cast<int>(std::ceil(60 / transition->referenceSpeed)) + 10);
  ASSERT_GT(changedAt, 0);
  // 1 s of covering, then the fill from 0 to 1.
  EXPECT_NEAR(changedAt, UITransition::kCoverSeconds + 1 / transition->referenceSpeed, 3.0 / 60);
  EXPECT_FALSE(popup->IsActive());
  EXPECT_EQ(transition->animator->GetCurrentState(), UITransition::kFadeOutState);
  EXPECT_TRUE(transition->IsActive());
  // About 6 frames of the opening have already passed, so stopping 10 short of its length leaves
  // some 4 to go; the 15 frames after that carry it past the end.
  test::RunFrames(static_cast<int>(60 * UITransition::kFadeOutSeconds) - 10);
  EXPECT_TRUE(transition->IsActive()) << "still opening";
  test::RunFrames(15);
  EXPECT_FALSE(alive) << "destroyed once it has opened";
  EXPECT_EQ(GameUI::ActiveElementCount(), 0);
}

}  // namespace
