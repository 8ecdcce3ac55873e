// The tutorial hand on the shipped template: a tap in place with its ripple; a walk back and
// forth over the points, tapping at each (in place over a single point); a drag carrying an
// item, over and over; a new hint replaces the running one; and the hand blocks no touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "story/GuideHand.h"
#include "ui_fixture.h"

using namespace pinnet;

namespace {

class GuideHandTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    auto tmpl = engine::LoadTemplate("UI/Widgets/GuideHand");
    ASSERT_TRUE(tmpl);
    engine::GameObject* g = engine::Instantiate(tmpl, GameUI::Canvas()->gameObject());
    ASSERT_NE(g, nullptr);
    g->SetActive(false);  // as a screen keeps it until it has a hint
    hand = g->GetComponent<GuideHand>();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->icon && hand->animator && hand->touchFX);
    for (int i = 0; i < 3; ++i) points.push_back(engine::Vector3{-2.0f + 2.0f * static_cast<float>(i), 1.0f + 0.5f * static_cast<float>(i), 0});
  }
  static void RunSeconds(double s) { test::RunFrames(static_cast<int>(s * 60 + 0.5)); }

  // Frame by frame for `seconds`: which of `at` the hand is on (-1: between them), whether it
  // carries its item, whether the ripple shows.
  struct Sample {
    int on;
    bool icon, ripple;
  };
  std::vector<Sample> Record(double seconds, const std::vector<engine::Vector3>& at) {
    std::vector<Sample> out;
    for (int f = 0, n = static_cast<int>(seconds * 60 + 0.5); f < n; ++f) {
      test::RunFrames(1);
      int on = -1;
      for (size_t i = 0; i < at.size(); ++i)
        if (Near(At(), at[i])) on = static_cast<int>(i);
      out.push_back({on, IconShown(), RippleShown()});
    }
    return out;
  }
  // Runs of frames with the same value of `key`: (value, first frame, length).
  struct Run {
    int value, start, frames;
  };
  template <class Key>
  static std::vector<Run> Runs(const std::vector<Sample>& samples, Key key) {
    std::vector<Run> runs;
    for (int f = 0; f < static_cast<int>(samples.size()); ++f) {
      int v = key(samples[f]);
      if (!runs.empty() && runs.back().value == v) ++runs.back().frames;
      else runs.push_back({v, f, 1});
    }
    return runs;
  }
  engine::Vector3 At() const { return hand->transform().position(); }
  static bool Near(engine::Vector3 a, engine::Vector3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }
  bool RippleShown() const { return hand->touchFX->activeInHierarchy(); }
  bool IconShown() const { return hand->icon->isActiveAndEnabled(); }
  const std::string& State() const { return hand->animator->GetCurrentState(); }

  GuideHand* hand = nullptr;
  std::vector<engine::Vector3> points;
};

TEST_F(GuideHandTest, ATapHintTapsInPlaceWithItsRipple) {
  hand->SetTouch(points[1]);
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_TRUE(Near(At(), points[1]));
  EXPECT_TRUE(RippleShown());
  EXPECT_FALSE(IconShown());
  test::RunFrames(1);
  EXPECT_EQ(State(), GuideHand::kTouchLoop);
  RunSeconds(3);
  EXPECT_TRUE(Near(At(), points[1]));
  EXPECT_EQ(State(), GuideHand::kTouchLoop);
}

// Each stay at a point: tapping for 2 s (the ripple in its second second), then a 0.5 s move.
TEST_F(GuideHandTest, AWalkGoesBackAndForthOverThePointsTappingAtEach) {
  struct Case {
    size_t count;
    std::vector<int> visits;  // the points of the first visits
  };
  const Case cases[] = {{1, {0}}, {2, {0, 1, 0, 1, 0}}, {3, {0, 1, 2, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " points");
    hand->gameObject()->SetActive(false);
    std::vector<engine::Vector3> walk(points.begin(), points.begin() + static_cast<long>(c.count));
    hand->SetTouch(walk);
    EXPECT_FALSE(RippleShown());
    EXPECT_FALSE(IconShown());
    std::vector<Sample> samples = Record(12.4, walk);
    std::vector<Run> runs = Runs(samples, [](const Sample& s) { return s.on; });
    std::vector<int> visits;
    for (size_t r = 0; r < runs.size(); ++r) {
      bool whole = r + 1 < runs.size();
      if (runs[r].value >= 0) visits.push_back(runs[r].value);
      if (!whole) continue;
      if (runs[r].value < 0) EXPECT_NEAR(runs[r].frames, 30, 3) << "a move takes half a second";
      else EXPECT_NEAR(runs[r].frames, 120, 3) << "a stay takes two seconds";
    }
    if (c.count == 1) {
      EXPECT_EQ(runs.size(), 1u) << "over one point the hand never leaves it";
    }
    visits.resize(std::min(visits.size(), c.visits.size()));
    EXPECT_EQ(visits, c.visits);
    // Each tap's ripple shows in its second second, also in place: one every 2.5 s.
    std::vector<Run> ripples;
    for (const Run& r : Runs(samples, [](const Sample& s) { return s.ripple ? 1 : 0; }))
      if (r.value) ripples.push_back(r);
    ASSERT_EQ(ripples.size(), 5u);
    for (size_t k = 0; k < ripples.size(); ++k) {
      EXPECT_NEAR(ripples[k].start, 60 + 150 * static_cast<int>(k), 2 + 2 * static_cast<int>(k)) << "ripple " << k;
      EXPECT_NEAR(ripples[k].frames, 60, 3) << "ripple " << k;
    }
  }
}

TEST_F(GuideHandTest, ADragCarriesTheItemAndStartsOverEveryOneAndAHalfSeconds) {
  auto crown = engine::LoadSprite("art/ui/icon_crown");
  ASSERT_TRUE(crown);
  struct Case {
    std::shared_ptr<engine::Sprite> picture;
    bool carried;
  };
  const Case cases[] = {{crown, true}, {nullptr, false}};
  const std::vector<engine::Vector3> ends = {points[0], points[2]};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carried ? "with an item" : "bare");
    hand->gameObject()->SetActive(false);
    hand->SetDrag(ends[0], ends[1], c.picture);
    EXPECT_FALSE(RippleShown());
    test::RunFrames(1);
    EXPECT_EQ(State(), GuideHand::kIdle);
    std::vector<Sample> samples = Record(6.1, ends);
    // A second from the first point to the target, half a second's rest there, and again.
    std::vector<Run> rests;
    for (const Run& r : Runs(samples, [](const Sample& s) { return s.on == 1 ? 1 : 0; }))
      if (r.value) rests.push_back(r);
    ASSERT_EQ(rests.size(), 4u);
    for (size_t k = 0; k < rests.size(); ++k) {
      EXPECT_NEAR(rests[k].start, 59 + 90 * static_cast<int>(k), 2 + static_cast<int>(k)) << "rest " << k;
      EXPECT_NEAR(rests[k].frames, 31, 2) << "rest " << k;
    }
    // The item rides along the way and is put down for the rest.
    int carrying = 0;
    for (const Sample& s : samples) carrying += s.icon ? 1 : 0;
    EXPECT_NEAR(carrying, c.carried ? 4 * 60 + 3 : 0, c.carried ? 8 : 0);
    for (size_t k = 0; k < rests.size(); ++k)
      for (int f = rests[k].start + 1; f < rests[k].start + rests[k].frames; ++f) EXPECT_FALSE(samples[f].icon) << "frame " << f;
    if (c.carried) {
      EXPECT_EQ(hand->icon->sprite(), crown);
    }
    for (const Sample& s : samples) EXPECT_FALSE(s.ripple);
  }
}

TEST_F(GuideHandTest, ANewHintReplacesTheRunningOne) {
  // As the screens do it: the hand switched off, then a tap hint where a walk or a drag ran.
  const std::vector<std::function<void()>> running = {
      [this] { hand->SetTouch(points); },
      [this] { hand->SetDrag(points[0], points[2], engine::LoadSprite("art/ui/icon_crown")); },
  };
  for (size_t i = 0; i < running.size(); ++i) {
    SCOPED_TRACE(i);
    running[i]();
    RunSeconds(1.2);
    hand->gameObject()->SetActive(false);
    hand->SetTouch(points[1]);
    RunSeconds(3);
    EXPECT_TRUE(Near(At(), points[1]));
    EXPECT_EQ(State(), GuideHand::kTouchLoop);
    EXPECT_FALSE(IconShown());
    EXPECT_TRUE(RippleShown());
    // And without switching it off first.
    running[i]();
    hand->SetTouch(points[1]);
    RunSeconds(3);
    EXPECT_TRUE(Near(At(), points[1]));
  }
}

TEST_F(GuideHandTest, TheHandBlocksNoTouch) {
  auto* screen = GameUI::Get<uitest::TestScreen>();
  screen->Show();
  engine::GameObject* target = MakeRect("target", screen->context.get(), {0, 0}, {200, 200});
  target->AddComponent<engine::Image>();
  int taps = 0;
  target->AddComponent<engine::Button>()->onClick.Add([&] { ++taps; });
  // Among the screen's own nodes, drawn above the button.
  hand->transform().SetParent(&screen->context->transform(), false);
  hand->SetDrag(target->transform().position(), target->transform().position(), engine::LoadSprite("art/ui/icon_crown"));
  test::RunFrames(2);
  engine::UpdateLayout();
  ASSERT_TRUE(IconShown());
  // Under the fingertip, the carried item and the hand's palm.
  for (engine::Vector2 offset : {engine::Vector2{0, 0}, engine::Vector2{10, -30}, engine::Vector2{30, -90}}) {
    Tap(CenterOf(target) + offset * GameUI::CanvasScaleFactor());
  }
  EXPECT_EQ(taps, 3);
}

}  // namespace

namespace {

// The hand comes from the side its pose says, its fingertip on the point; where that pose would
// take it off the screen, it comes from the mirror side instead, for every kind of hint.
TEST_F(GuideHandTest, ItComesFromItsPoseSideAndMirrorsAtTheScreensEdges) {
  struct Case {
    const char* where;
    engine::Vector3 point;
    float pose, turned;
  };
  // World units: the screen is 12.8 tall and 7.2 wide around the origin.
  const Case cases[] = {
      {"the middle", {0, 0, 0}, -70, -70},
      {"the right edge, from the right", {3.2f, 0, 0}, 70, -70},
      {"the left edge, from the left", {-3.2f, 0, 0}, -70, 70},
      {"the right edge, from above-right", {2.6f, 0, 0}, GuideHand::kFromAbove - 20, -(GuideHand::kFromAbove - 20)},
      {"the left edge, from below-left", {-2.6f, 0, 0}, GuideHand::kFromBelow - 20, 20},
  };
  auto standsOnScreen = [this] {
    engine::Rect r = engine::RectTransformUtility::ScreenRect(hand->picture->transform());
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= engine::App::ScreenWidth() + 0.5f &&
           r.y + r.height <= engine::App::ScreenHeight() + 0.5f;
  };
  ASSERT_TRUE(hand->picture);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    for (int kind = 0; kind < 3; ++kind) {
      hand->gameObject()->SetActive(false);
      hand->ComeFrom(c.pose);
      if (kind == 0) hand->SetTouch(c.point);
      else if (kind == 1) hand->SetTouch(std::vector<engine::Vector3>{c.point});
      else hand->SetDrag(c.point, c.point, nullptr);
      EXPECT_TRUE(Near(At(), c.point)) << "kind " << kind;
      EXPECT_FLOAT_EQ(hand->transform().localEulerAngles.z, c.turned) << "kind " << kind;
      EXPECT_FLOAT_EQ(hand->Pose(), c.pose) << "the pose stays for the next hint";
      engine::UpdateLayout();
      EXPECT_TRUE(standsOnScreen()) << "kind " << kind;
    }
  }
}

}  // namespace
