/*
 * Tweens are run here as coroutines on a host component, and the animated values are read after a
 * set number of frames, each 1/60 s long. Pausing through Time::timeScale separates tweens on game
 * time from those on real time.
 */
#include <gtest/gtest.h>

#include "engine/Tint.h"
#include "engine/anim/Tween.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Fader : Component, TintTarget {
  Color color = Color::White();
  Color GetTint() const override { return color; }
  void SetTint(Color c) override { color = c; }
};

struct Host : Component {
  bool done = false;
  // The fade starts after the move has finished, and done is set after both, so it shows that the
  // whole chain ran.
  Routine Sequence(RectTransform& t, Fader& f) {
    co_await Tween::Move(t, {100, 0}, 0.5f, Ease::EaseInOut);
    co_await Tween::Fade(f, 0, 0.25f, Ease::Linear, TweenClock::Real);
    done = true;
  }
};

class TweenTest : public test::WorldTest {};

}  // namespace

TEST_F(TweenTest, MovesAlongItsEasingAndEndsExactlyOnTheTarget) {
  GameObject* g = GameObject::Create("panel");
  auto* host = g->AddComponent<Host>();
  auto* fader = g->AddComponent<Fader>();
  host->StartRoutine(host->Sequence(g->transform(), *fader));
  test::RunFrames(15);  // 0.25 s of 0.5
  EXPECT_NEAR(g->transform().anchoredPosition.x, 100 * EaseValue(Ease::EaseInOut, 0.5f), 1e-3f);
  test::RunFrames(16);
  EXPECT_FLOAT_EQ(g->transform().anchoredPosition.x, 100);
  EXPECT_FALSE(host->done);

  // The fade runs on real time, so it finishes with the game paused.
  Time::timeScale = 0;
  // Seven of the fade's 15 frames leave alpha near 0.53; the wide bounds allow for a frame's
  // difference in when it started.
  test::RunFrames(7);
  EXPECT_GT(fader->color.a, 0.4f);
  EXPECT_LT(fader->color.a, 0.75f);
  test::RunFrames(9);
  EXPECT_FLOAT_EQ(fader->color.a, 0);
  EXPECT_TRUE(host->done);
}

TEST_F(TweenTest, GameTimeTweensStandStillWhilePausedAndEndWithTheirTarget) {
  GameObject* g = GameObject::Create("host");
  GameObject* target = GameObject::Create("target");
  auto* host = g->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(Tween::Scale(target->transform(), {2, 2, 1}, 1.0f));
  test::RunFrames(30);
  EXPECT_NEAR(target->transform().localScale.x, 1.5f, 1e-3f);
  Time::timeScale = 0;
  test::RunFrames(30);
  EXPECT_NEAR(target->transform().localScale.x, 1.5f, 1e-3f);
  Time::timeScale = 1;
  // Time is running again before the target goes, so the tween ends because of its target and not
  // because of the pause.
  Destroy(target);
  test::RunFrames(2);
  EXPECT_FALSE(Routines::IsRunning(h)) << "a tween whose target is gone ends";
}
