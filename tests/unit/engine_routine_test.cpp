/*
 * Checks when routines resume and what ends them. A test starts routines on a bare component,
 * steps the world with RunFrames, and compares what they wrote into a shared Recorder, where the
 * entries carry their frame number. StartRoutine runs a routine at once up to its first wait;
 * later steps happen inside RunFrames, so the order of starting, stepping and switching off
 * decides the expected list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
struct Host : Component {};

// Routines hold it by reference, so it has to outlive their last resume.
struct Recorder {
  std::vector<std::string> events;
  // The frame number in the text lets one comparison check both order and timing, as in "game@31".
  void Add(const std::string& e) { events.push_back(e + "@" + std::to_string(Time::frameCount)); }
};

Routine WaitGame(Recorder& r, float s) {
  co_await Seconds(s);
  r.Add("game");
}
Routine WaitReal(Recorder& r, float s) {
  co_await RealSeconds(s);
  r.Add("real");
}
Routine Child(Recorder& r) {
  r.Add("child-start");
  co_await NextFrame();
  co_await NextFrame();
  r.Add("child-end");
}
Routine Parent(Recorder& r) {
  r.Add("parent-start");
  co_await Child(r);
  r.Add("parent-after-child");
}
Routine Forever(Recorder& r) {
  for (;;) {
    co_await NextFrame();
    r.Add("tick");
  }
}
}  // namespace

class RoutineTest : public test::WorldTest {};

TEST_F(RoutineTest, SecondsResumeOnTheFirstFrameAtOrPastTheirDuration) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  Recorder r;
  test::RunFrames(1);  // frame 1: t = 1/60
  host->StartRoutine(WaitGame(r, 0.5f));
  test::RunFrames(29);  // t = 30/60: 29/60 since the start
  EXPECT_TRUE(r.events.empty());
  // Frame 31 makes it 30/60 since the start, exactly 0.5 s: reaching the duration is enough, it
  // need not be exceeded.
  test::RunFrames(1);
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0], "game@31");
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  Recorder r;
  Time::timeScale = 0;
  host->StartRoutine(WaitGame(r, 1));
  host->StartRoutine(WaitReal(r, 1));
  test::RunFrames(120);
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0], "real@60");
  Time::timeScale = 1;
  // The 120 frames at scale zero counted nothing towards the game wait, so its full second starts
  // here and ends at frame 120 + 60 = 180.
  test::RunFrames(60);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[1], "game@180");
}

TEST_F(RoutineTest, SwitchingTheObjectOffStopsItsRoutinesForGood) {
  GameObject* go = GameObject::Create("host");
  auto* host = go->AddComponent<Host>();
  Recorder r;
  host->StartRoutine(Forever(r));
  test::RunFrames(3);
  EXPECT_EQ(r.events.size(), 3u);
  go->SetActive(false);
  test::RunFrames(3);
  // Switching on again must not revive the routine: the count stays at the three ticks from
  // before.
  go->SetActive(true);
  test::RunFrames(3);
  EXPECT_EQ(r.events.size(), 3u);
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutines) {
  GameObject* go = GameObject::Create("host");
  auto* host = go->AddComponent<Host>();
  Recorder r;
  host->StartRoutine(Forever(r));
  test::RunFrames(2);
  Destroy(go);  // takes effect at the end of the next frame, which still ticks once
  test::RunFrames(3);
  EXPECT_EQ(r.events.size(), 3u);
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, ARoutineAwaitingAnotherContinuesWhenTheChildEnds) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  Recorder r;
  test::RunFrames(1);
  host->StartRoutine(Parent(r));
  // The child waits twice, from frame 1 to frame 3, and the parent goes on in that same frame,
  // with no extra one for the hand-over.
  test::RunFrames(3);
  EXPECT_EQ(r.events, (std::vector<std::string>{"parent-start@1", "child-start@1", "child-end@3", "parent-after-child@3"}));
}

TEST_F(RoutineTest, StopRoutineEndsOneAndUntilWaitsForItsCondition) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  Recorder r;
  bool ready = false;
  // A coroutine lambda reads its captures through the closure object, so the closure is kept in a
  // named local that lives as long as the routine runs.
  auto waiting = [&]() -> Routine {
    co_await Until([&] { return ready; });
    r.Add("ready");
  };
  RoutineHandle a = host->StartRoutine(Forever(r));
  host->StartRoutine(waiting());
  test::RunFrames(2);
  host->StopRoutine(a);
  EXPECT_FALSE(Routines::IsRunning(a));
  ready = true;
  test::RunFrames(2);
  EXPECT_EQ(r.events, (std::vector<std::string>{"tick@1", "tick@2", "ready@3"}));
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndItsSiblings) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  Recorder r;
  // Started before the stopper, so it still ticks in frame 1 before the stop reaches it.
  host->StartRoutine(Forever(r));
  auto stopper = [&]() -> Routine {
    co_await NextFrame();
    host->StopAllRoutines();
    r.Add("after-stop");  // the current step still runs to its next wait
    co_await NextFrame();
    r.Add("never");
  };
  host->StartRoutine(stopper());
  test::RunFrames(4);
  EXPECT_EQ(r.events, (std::vector<std::string>{"tick@1", "after-stop@1"}));
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, FinishedRoutinesReleaseTheirFrames) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  Recorder r;
  for (int i = 0; i < 3; ++i) {
    host->StartRoutine(Parent(r));
    // Parent and Child are done after two frames, so four leave time for both coroutine frames to
    // be given back before the next round.
    test::RunFrames(4);
  }
  EXPECT_EQ(FramePool::LiveFrames(), 0u);
}
