/*
 * These tests pin down how curves and easings are read from JSON and what values they give back at
 * chosen times. JSON text goes through FromJson into an AnimationCurve or an Easing, which is then
 * sampled and compared with results worked out by hand. Failed parses are tested as well, both for
 * the wording of the error and for what they leave in the curve. An Easing can be a named ease or
 * a whole curve, so the last test joins the two halves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Easing.h"

using namespace engine;

namespace {
// The check is non-fatal, so after a failed parse the caller still gets a curve back and the test
// runs on. The failure message carries the JSON and the parser's own error.
AnimationCurve Parse(const char* json) {
  AnimationCurve c;
  std::string error;
  EXPECT_TRUE(AnimationCurve::FromJson(Json::parse(json), c, error)) << json << ": " << error;
  return c;
}
}  // namespace

TEST(AnimationCurve, EvaluatesPresetsWrapsAndTangents) {
  struct Case {
    const char* json;
    float t;
    float expected;
  };
  // A key is [time, value] with optional in and out tangents. Smoothstep at 0.25 gives 3 * 0.0625
  // - 2 * 0.015625 = 0.15625, times 10. Ping-pong at 1.25 is a quarter of the way back, so it
  // reads time 0.75; at 2.5 it is on its third pass, forwards again, and reads 0.5. The Hermite
  // row is 0.5 from the end value plus 0.125 * 2 from the out-tangent.
  const Case cases[] = {
      {R"({"keys": [[0, 0], [1, 10]]})", 0.25f, 2.5f},                     // linear by default
      {R"({"keys": [[0, 0], [1, 10], [2, 0]]})", 1.5f, 5.0f},              // linear through a peak
      {R"({"keys": [[0, 0], [1, 10]], "preset": "easeInOut"})", 0.25f, 1.5625f},  // smoothstep
      {R"("easeInOut")", 0.5f, 0.5f},
      {R"({"keys": [[0, 0], [1, 10]], "preset": "constant"})", 0.99f, 0.0f},  // holds until the key
      {R"({"keys": [[0, 0], [1, 10]], "preset": "constant"})", 1.0f, 10.0f},
      {R"({"keys": [[0, 0], [1, 10]], "postWrap": "pingPong"})", 1.25f, 7.5f},
      {R"({"keys": [[0, 0], [1, 10]], "postWrap": "pingPong"})", 2.5f, 5.0f},
      {R"({"keys": [[0, 0], [1, 10]], "postWrap": "loop"})", 3.25f, 2.5f},
      {R"({"keys": [[0, 0], [1, 10]], "preWrap": "pingPong"})", -0.25f, 2.5f},
      {R"({"keys": [[0, 0], [1, 10]]})", -5.0f, 0.0f},  // clamps before
      {R"({"keys": [[0, 0], [1, 10]]})", 7.0f, 10.0f},  // and after
      {R"({"keys": [[0, 0, 0, 2], [1, 1, 0, 0]]})", 0.5f, 0.75f},  // Hermite: out-tangent 2 is a quadratic ease-out
      {R"("easeIn")", 0.5f, 0.25f},
      {R"({"keys": [[0, 0, 0, "inf"], [1, 1]]})", 0.5f, 0.0f},     // an infinite tangent steps
      {R"({"keys": [[0, 0], [0.5, 1], [1, 0]], "preset": "smooth"})", 0.5f, 1.0f},
      {R"({"keys": [[2, 7]]})", 0.0f, 7.0f},  // one key: a constant
  };
  for (const Case& c : cases) {
    AnimationCurve curve = Parse(c.json);
    EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-4f) << c.json << " at " << c.t;
  }
}

TEST(AnimationCurve, SmoothTangentsPassThroughKeysWithoutKinks) {
  AnimationCurve c = Parse(R"({"keys": [[0, 0], [1, 4], [3, 0]], "preset": "smooth"})");
  EXPECT_FLOAT_EQ(c.Evaluate(1), 4);
  // The slope is continuous across the middle key: equal on both sides.
  const float h = 1e-3f;
  // One-sided differences over a small step stand in for the slopes. The curve bends within that
  // step, so neither is exactly zero, and the tolerance of 0.05 leaves room for it.
  float left = (c.Evaluate(1) - c.Evaluate(1 - h)) / h;
  float right = (c.Evaluate(1 + h) - c.Evaluate(1)) / h;
  EXPECT_NEAR(left, right, 0.05f);
  EXPECT_NEAR(left, (0.0f - 0.0f) / 3.0f, 0.05f);  // (v[2] - v[0]) / (t[2] - t[0]) = 0
}

TEST(AnimationCurve, CodePresetsMatchTheirJson) {
  // Arguments run start time, start value, end time, end value. Time 0.5 is a quarter of the way
  // from 0 to 2, hence 0.25.
  EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 1).Evaluate(0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.7f), 3);
  AnimationCurve c;
  // Keys arrive out of time order and one time is given twice. With 9 in place of 5 the midpoint
  // is (1 + 9) / 2 = 5; had the first value stayed, it would be 3.
  c.AddKey({1, 5});
  c.AddKey({0, 1});
  c.AddKey({1, 9});  // same time replaces
  c.SetLinearTangents();
  EXPECT_EQ(c.length(), 2);
  EXPECT_NEAR(c.Evaluate(0.5f), 5, 1e-5f);
}

TEST(AnimationCurve, MalformedJsonSaysWhatIsWrong) {
  struct Case {
    const char* json;
    const char* fragment;
  };
  // Each row is well-formed JSON, so the refusal has to come from FromJson and not from
  // Json::parse.
  const Case cases[] = {
      {R"({"keys": [[0, 0], [1, 1]], "preset": "wobbly"})", "unknown curve preset 'wobbly'"},
      {R"({"keys": [[0, 0], [0, 1]]})", "key 1: time 0 is not after"},
      {R"({"keys": [[0, 0], [1]]})", "key 1: expected [time, value]"},
      {R"({"keys": [[0, 0]], "postWrap": "bounce"})", "'postWrap' is not clamp, loop or pingPong"},
      {R"({"kes": [[0, 0]]})", "unknown curve field 'kes'"},
      {R"(42)", "a curve is a preset name"},
  };
  for (const Case& c : cases) {
    // A flat curve at 3 makes any partial write visible, because none of the bad inputs contains
    // that value.
    AnimationCurve curve = AnimationCurve::Linear(0, 3, 1, 3);
    std::string error;
    EXPECT_FALSE(AnimationCurve::FromJson(Json::parse(c.json), curve, error)) << c.json;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " gave: " << error;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3) << "a failed parse leaves the curve as it was";
  }
}

TEST(Easing, EveryNamedEaseRunsFromZeroToOne) {
  const char* names[] = {"linear", "constant", "easeIn", "easeOut", "easeInOut", "easeInSine", "easeOutSine",
                         "easeInOutSine", "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic",
                         "easeOutCubic", "easeInOutCubic", "easeInQuart", "easeOutQuart", "easeInOutQuart",
                         "easeInExpo", "easeOutExpo", "easeInOutExpo", "easeInBack", "easeOutBack",
                         "easeInOutBack", "easeOutElastic", "easeOutBounce"};
  for (const char* name : names) {
    Easing e;
    std::string error;
    // Fatal, unlike the checks below it: without a parsed easing the samples would mean nothing.
    // EaseName then has to give back the very name that was parsed.
    ASSERT_TRUE(Easing::FromJson(Json(name), e, error)) << name << ": " << error;
    EXPECT_NEAR(e(0), 0, 1e-3f) << name;
    EXPECT_NEAR(e(1), 1, 1e-5f) << name;
    EXPECT_STREQ(EaseName(e.ease), name);
  }
  // Shapes that matter on screen: a back ease overshoots, an ease-in starts slowly.
  float peak = 0;
  // The overshoot lies somewhere inside the range, so 101 samples are searched for the highest
  // value.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(EaseValue(Ease::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(EaseValue(Ease::EaseOut, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::Constant, 0.99f), 0);
}

TEST(Easing, ACurveServesAsAnEasing) {
  Easing e;
  std::string error;
  // This curve returns to 0 at the end, so an easing made from a curve need not finish at 1 as the
  // named ones do.
  ASSERT_TRUE(Easing::FromJson(Json::parse(R"({"keys": [[0, 0], [0.5, 1], [1, 0]]})"), e, error)) << error;
  EXPECT_NEAR(e(0.25f), 0.5f, 1e-5f);
  EXPECT_NEAR(e(0.5f), 1.0f, 1e-5f);
  EXPECT_FALSE(Easing::FromJson(Json("easeSideways"), e, error));
  EXPECT_NE(error.find("unknown easing 'easeSideways'"), std::string::npos) << error;
}
