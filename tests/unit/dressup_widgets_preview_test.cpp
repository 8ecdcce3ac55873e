// The doll's framings: the jump to the first preset, smooth transitions on game time, framings
// queued during a transition, unknown ids, and presets read from a template.
#include <gtest/gtest.h>

#include "dressup/UIPreview.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "support/TestWorld.h"

using namespace pinnet;
using engine::Vector2;
using engine::Vector3;

namespace {

// A bare doll with three presets and no screen around it. The checks read the doll's transform,
// which is what the preview moves, and the length of the queue in targetPresets.
class PreviewTest : public test::WorldTest {
 protected:
  void SetUp() override {
    test::WorldTest::SetUp();
    engine::GameObject* g = engine::GameObject::Create("preview");
    doll = engine::GameObject::Create("doll", g);
    preview = g->AddComponent<UIPreview>();
    preview->root = doll;
    // 30 frames at 60 frames a second. The frame counts in the tests below are chosen against
    // this.
    preview->transitionTime = 0.5f;
    // The first preset has id 5: Restart goes to it whatever its id.
    preview->presets = {{5, {0, -100}, {0.5f, 0.5f, 1}}, {0, {0, 0}, {1, 1, 1}}, {1, {100, 200}, {2, 2, 1}}};
  }
  void TearDown() override {
    // The time scale is global. It is put back here so that a test that fails while time is
    // stopped does not freeze the ones after it.
    engine::Time::timeScale = 1;
    test::WorldTest::TearDown();
  }
  Vector2 At() const { return doll->transform().anchoredPosition; }
  float Scale() const { return doll->transform().localScale.x; }

  engine::GameObject* doll = nullptr;
  UIPreview* preview = nullptr;
};

TEST_F(PreviewTest, RestartJumpsToTheFirstPreset) {
  preview->Preview(1);
  // Three of 30 frames, so Restart interrupts a transition that is still running.
  test::RunFrames(3);
  preview->Restart();
  EXPECT_EQ(At(), (Vector2{0, -100}));
  EXPECT_EQ(Scale(), 0.5f);
  EXPECT_TRUE(preview->targetPresets.empty());
  test::RunFrames(60);
  EXPECT_EQ(At(), (Vector2{0, -100}));  // the dropped transition does not come back
}

// A framing asked for during a transition joins the queue instead of replacing the running one.
// The end event given with the first request waits until the whole queue has played, and the one
// given with a queued request is dropped.
TEST_F(PreviewTest, QueuedFramingsPlayOneAfterAnotherAndOnlyTheFirstEndEventRuns) {
  preview->Restart();
  int firstEnded = 0, secondEnded = 0;
  preview->Preview(0, [&] { ++firstEnded; });
  test::RunFrames(15);  // half of the first transition
  EXPECT_GT(At().y, -100);
  EXPECT_LT(At().y, 0);
  EXPECT_NEAR(Scale(), 0.75f, 0.05f);
  preview->Preview(1, [&] { ++secondEnded; });
  EXPECT_EQ(preview->targetPresets.size(), 2u);
  // The running framing stays in the queue until it ends, so the size falls to 1 at the handover.
  // The limit of 30 frames turns a stuck queue into a failure instead of an endless loop.
  for (int i = 0; i < 30 && preview->targetPresets.size() == 2; ++i) test::RunFrames(1);
  ASSERT_EQ(preview->targetPresets.size(), 1u);
  // The second starts from where the first ended: at most one frame's step away from it.
  EXPECT_NEAR(At().x, 0, 100 / 30.0f + 0.01f);
  EXPECT_NEAR(At().y, 0, 200 / 30.0f + 0.01f);
  // The first framing has ended, but the queue is not empty yet, so its event has not run.
  EXPECT_EQ(firstEnded, 0);
  // Close to the middle of the second transition, from x 0 to x 100.
  test::RunFrames(14);
  EXPECT_GT(At().x, 0);
  EXPECT_LT(At().x, 100);
  // 14 + 20 = 34 frames, past the 30 that the second transition needs.
  test::RunFrames(20);
  EXPECT_EQ(At(), (Vector2{100, 200}));
  EXPECT_EQ(Scale(), 2.0f);
  EXPECT_TRUE(preview->targetPresets.empty());
  EXPECT_EQ(firstEnded, 1);
  EXPECT_EQ(secondEnded, 0);
}

TEST_F(PreviewTest, UnknownIdChangesNothing) {
  preview->Restart();
  int ended = 0;
  // The presets have the ids 5, 0 and 1. An unknown id must not enter the queue, where it would
  // hold up later requests, and its end event does not run.
  preview->Preview(7, [&] { ++ended; });
  test::RunFrames(60);
  EXPECT_EQ(At(), (Vector2{0, -100}));
  EXPECT_TRUE(preview->targetPresets.empty());
  EXPECT_EQ(ended, 0);
}

TEST_F(PreviewTest, StandsStillWhileGameTimeStops) {
  preview->Restart();
  preview->Preview(1);
  test::RunFrames(10);
  Vector2 halfway = At();
  engine::Time::timeScale = 0;
  // Two seconds of real time, four times the length of the transition.
  test::RunFrames(120);
  EXPECT_EQ(At(), halfway);
  engine::Time::timeScale = 1;
  test::RunFrames(60);
  EXPECT_EQ(At(), (Vector2{100, 200}));
}

TEST_F(PreviewTest, SwitchedOffMidwayTakesTheLastFramingAskedFor) {
  preview->Restart();
  preview->Preview(0);
  preview->Preview(1);
  test::RunFrames(5);
  // Switched off, the preview gets no more frames to finish in. It jumps to the last queued
  // framing, here id 1, and skips the rest of the one in progress.
  preview->gameObject()->SetActive(false);
  EXPECT_EQ(At(), (Vector2{100, 200}));
  EXPECT_TRUE(preview->targetPresets.empty());
  preview->gameObject()->SetActive(true);
  preview->Preview(0);  // not blocked by a queue left behind
  test::RunFrames(40);
  EXPECT_EQ(At(), (Vector2{0, 0}));
}

TEST_F(PreviewTest, PresetsFromATemplateAndABrokenOneReported) {
  engine::Template t;
  t.path = "test/preview";
  t.root = engine::Json::parse(R"({"name": "stage", "components": [{"type": "UIPreview", "root": "doll", "transitionTime": 0.25,
      "presets": [{"id": 2, "targetAnchor": [0, -880], "targetScale": [1.05, 1.05, 1]}, {"id": "face", "targetAnchor": [0, 0]}]}],
      "children": [{"name": "doll"}]})");
  // Components in a template are created by type name, so the type has to be registered before
  // Instantiate.
  engine::ComponentRegistry::Register<UIPreview>("UIPreview");
  // Begins before Instantiate, since the broken preset is reported while the template is being
  // read.
  engine::Log::Capture log;
  engine::GameObject* g = engine::Instantiate(t);
  ASSERT_NE(g, nullptr);
  auto* p = g->GetComponent<UIPreview>();
  ASSERT_NE(p, nullptr);
  // The template names the doll by its path, and the reference is resolved to the child that the
  // same template creates.
  EXPECT_EQ(p->root.get(), g->Find("doll"));
  EXPECT_EQ(p->transitionTime, 0.25f);
  // The second preset has a text as its id. It is left out and reported by its index, and the
  // valid one before it is kept.
  ASSERT_EQ(p->presets.size(), 1u);
  EXPECT_EQ(p->presets[0].id, 2);
  EXPECT_EQ(p->presets[0].targetAnchor, (Vector2{0, -880}));
  EXPECT_EQ(p->presets[0].targetScale.x, 1.05f);
  EXPECT_TRUE(log.Contains("presets[1]"));
}

}  // namespace
