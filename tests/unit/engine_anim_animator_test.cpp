/*
 * Checks the state-driven Animator and the single-clip LegacyAnimation by building small node
 * trees, mostly from JSON templates, stepping the world by whole frames and reading back
 * transforms, colours and end events. A frame lasts 1/60 s, so the frame counts are key times
 * multiplied by 60. Small components defined here take the place of real ones: colour targets, a
 * component that starts a state from its Update, and a counter of enables. Types named in a
 * template have to be registered before it is instantiated, which the fixture does for both groups
 * of tests.
 */
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/Tint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Register.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Stands in for the drawing components: anything with a colour.
struct FakeTint : Component, TintTarget {
  Color color = Color::White();
  int writes = 0;
  Color GetTint() const override { return color; }
  void SetTint(Color c) override {
    color = c;
    ++writes;
  }
};
// A separate type with its own registered name, so that one node can carry two tint targets and a
// track can say which of them it means.
struct OtherTint : FakeTint {};
// Plays a state from its Update, as screens do.
struct Cue : Component {
  Animator* animator = nullptr;
  const char* state = nullptr;
  void Update() override {
    // Cleared after the call, so the state is played once. Left set, it would be started again in
    // every frame and never move past its first pose.
    if (state) animator->Play(state);
    state = nullptr;
  }
};
struct EnableCounter : Component {
  int enables = 0;
  // Tells a single OnEnable from a doubled one, which activeInHierarchy cannot show.
  void OnEnable() override { ++enables; }
};

std::shared_ptr<Template> Make(const std::string& json) {
  auto t = std::make_shared<Template>();
  // Reports about a broken template begin with this path, and the test of bad states compares
  // against it.
  t->path = "UI/AnimTest";
  t->root = Json::parse(json);
  return t;
}

// A panel with a child "panel" (scaled), a "badge" (switched on later) and an "icon" (faded).
std::string Panel(const std::string& animator) {
  // The argument is pasted in as the content of the components array, so it has to be complete
  // JSON objects. The tracks address the children by path from this root: "panel", "panel/icon"
  // and "badge".
  return R"({"name": "UIAnim", "components": [)" + animator + R"(], "children": [
      {"name": "panel", "children": [{"name": "icon", "components": [{"type": "FakeTint"}]}]},
      {"name": "badge", "active": false}]})";
}

// Each key is a time in seconds and a value. The three states drive different properties: Idle
// turns the panel, Show scales it, fades the icon and switches the badge, and Pop moves the panel
// up. A pose left by Show or Pop therefore stays readable after Idle has taken over.
const char* kStates = R"({"type": "Animator", "defaultState": "Idle", "states": {
    "Idle": {"loop": true, "length": 1, "tracks": [
      {"path": "panel", "property": "rotation", "keys": [[0, 0], [0.5, 10], [1, 0]]}]},
    "Show": {"length": 0.5, "tracks": [
      {"path": "panel", "property": "localScale", "keys": [[0, [0.5, 0.5, 1]], [0.5, [1, 1, 1]]]},
      {"path": "panel/icon", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
      {"path": "badge", "property": "active", "keys": [[0, false], [0.25, true]]}]},
    "Pop": {"length": 0.2, "next": "Idle", "tracks": [
      {"path": "panel", "property": "anchoredPosition.y", "keys": [[0, 0], [0.2, 40]], "curve": "easeOutQuad"}]}
  }})";

class AnimatorTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterAnimComponents();
    ComponentRegistry::Register<FakeTint>("FakeTint");
    ComponentRegistry::Register<OtherTint>("OtherTint");
    ComponentRegistry::Register<EnableCounter>("EnableCounter");
  }
  GameObject* Build(const std::string& json) {
    GameObject* g = Instantiate(Make(json));
    // EXPECT and not ASSERT, since the ASSERT macros return without a value and do not compile in
    // a function that returns a pointer.
    EXPECT_NE(g, nullptr);
    return g;
  }
};

}  // namespace

TEST_F(AnimatorTest, DefaultStatePlaysWhenSwitchedOnAndRestartsOnEachEnable) {
  GameObject* root = Build(Panel(kStates));
  auto* anim = root->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  test::RunFrames(15);  // 0.25 s into the loop
  GameObject* panel = root->Find("panel");
  // The angle goes from 0 to 10 degrees in 0.5 s, so 0.25 s gives 5.
  EXPECT_NEAR(panel->transform().localEulerAngles.z, 5, 1e-3f);
  test::RunFrames(60);  // a second later, one loop further on
  EXPECT_NEAR(panel->transform().localEulerAngles.z, 5, 1e-3f);
  // The normalized time keeps counting through the loops: 75 frames are 1.25 s of a state 1 s
  // long. Only the pose wraps round.
  EXPECT_NEAR(anim->normalizedTime(), 1.25f, 1e-3f);

  // Switching the object off ends the state instead of pausing it. Switched on again, the default
  // state starts at time 0 and sets its first pose at once, otherwise the panel would still show
  // the 5 degrees from before.
  root->SetActive(false);
  EXPECT_FALSE(anim->IsPlaying());
  root->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(anim->stateTime(), 0);
  EXPECT_FLOAT_EQ(panel->transform().localEulerAngles.z, 0);
}

TEST_F(AnimatorTest, PlayingAStateByNameRestartsItFromItsStart) {
  GameObject* root = Build(Panel(kStates));
  auto* anim = root->GetComponent<Animator>();
  GameObject* panel = root->Find("panel");
  auto* icon = root->Find("panel/icon")->GetComponent<FakeTint>();

  ASSERT_TRUE(anim->Play("Show"));
  EXPECT_FLOAT_EQ(panel->transform().localScale.x, 0.5f) << "the first pose shows at once";
  test::RunFrames(15);
  // 0.25 s is half of Show: the scale is halfway from 0.5 to 1, the alpha halfway from 0 to 1.
  EXPECT_NEAR(panel->transform().localScale.x, 0.75f, 1e-4f);
  EXPECT_NEAR(icon->color.a, 0.5f, 1e-4f) << "alpha goes through the tint target";
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4f);

  // Play on the state that is already running starts it over and does not let it carry on. The
  // pose is back at its first key before a frame has passed.
  ASSERT_TRUE(anim->Play("Show"));
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
  EXPECT_FLOAT_EQ(panel->transform().localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(icon->color.a, 0);
  test::RunFrames(1);
  // Show takes 30 frames to add 0.5 to the scale, so one frame adds 0.5 / 30.
  EXPECT_NEAR(panel->transform().localScale.x, 0.5f + 0.5f / 30, 1e-4f) << "one frame of 1/60 s after the restart";

  // Played during a frame, the state shows its first pose in that frame and moves from the next.
  auto* cue = root->AddComponent<Cue>();
  // The cue calls Play from inside a frame, while the tests above call it between frames. A state
  // that also advanced in the frame it was started in would skip its first pose.
  cue->animator = anim;
  cue->state = "Show";
  test::RunFrames(1);
  EXPECT_FLOAT_EQ(panel->transform().localScale.x, 0.5f);
  test::RunFrames(1);
  EXPECT_NEAR(panel->transform().localScale.x, 0.5f + 0.5f / 30, 1e-4f);
}

TEST_F(AnimatorTest, ActiveTrackStepsAtItsKeyWithoutBlending) {
  GameObject* root = Build(Panel(kStates));
  auto* anim = root->GetComponent<Animator>();
  GameObject* badge = root->Find("badge");
  // The template creates the badge switched off, so it is switched on first to make the effect of
  // the key at 0 visible.
  badge->SetActive(true);
  anim->Play("Show");
  EXPECT_FALSE(badge->activeSelf()) << "the key at 0 switches it off";
  // A blended value would change somewhere between the keys. An on/off track holds the earlier key
  // until the time of the next one is reached.
  test::RunFrames(14);  // 0.233 s: still before the key at 0.25
  EXPECT_FALSE(badge->activeSelf());
  test::RunFrames(1);  // 0.25 s
  EXPECT_TRUE(badge->activeSelf());

  // A default state that switches a child on while its parent is being switched on.
  GameObject* popup = Build(R"({"name": "Popup", "active": false, "components": [{"type": "Animator",
      "defaultState": "Open", "states": {"Open": {"tracks": [{"path": "close", "property": "active",
      "keys": [[0, true]]}]}}}], "children": [{"name": "close", "active": false, "components": [{"type": "EnableCounter"}]}]})");
  auto* counter = popup->Find("close")->GetComponent<EnableCounter>();
  // The child is switched on by the track in the middle of its parent's own activation. It must be
  // enabled by one of the two and not by both, hence the count of 1.
  popup->SetActive(true);
  EXPECT_TRUE(popup->Find("close")->activeInHierarchy());
  EXPECT_EQ(counter->enables, 1);
}

TEST_F(AnimatorTest, NonLoopingStateRaisesItsEndOnceAndHandsOverToItsNextState) {
  GameObject* root = Build(Panel(kStates));
  auto* anim = root->GetComponent<Animator>();
  std::vector<std::string> ended;
  anim->onStateEnd.Add([&](std::string name) { ended.push_back(name); });

  anim->Play("Show");
  // 29 frames are 0.483 s of 0.5 s. The next frame reaches the end and raises the event.
  test::RunFrames(29);
  EXPECT_TRUE(ended.empty());
  EXPECT_TRUE(anim->IsPlaying("Show"));
  test::RunFrames(1);
  ASSERT_EQ(ended, std::vector<std::string>{"Show"});
  EXPECT_FALSE(anim->IsPlaying());
  // A finished state is no longer playing, yet it stays the current one, because Show names no
  // next state.
  EXPECT_EQ(anim->GetCurrentState(), "Show");
  EXPECT_FLOAT_EQ(root->Find("panel")->transform().localScale.x, 1) << "the end pose is exact";
  // A whole length of Show later the event has still been raised only once.
  test::RunFrames(30);
  EXPECT_EQ(ended.size(), 1u);

  ended.clear();
  anim->Play("Pop");
  // 0.2 s, the length of Pop. The end event and the change to Idle both come in the frame that
  // reaches it.
  test::RunFrames(12);
  EXPECT_EQ(ended, std::vector<std::string>{"Pop"});
  EXPECT_TRUE(anim->IsPlaying("Idle")) << "Pop names Idle as its next state";
  // Idle has no track for the position, so the end pose of Pop remains.
  EXPECT_FLOAT_EQ(root->Find("panel")->transform().anchoredPosition.y, 40);
  EXPECT_FLOAT_EQ(root->Find("panel")->transform().anchoredPosition.x, 0) << "a one-channel track leaves the others";
}

TEST_F(AnimatorTest, GameTimeStandsStillAtTimeScaleZeroButUnscaledTimeRuns) {
  std::string unscaled = kStates;
  // Replaces the 18 characters of the type entry by the same entry with unscaledTime behind it.
  // Apart from that the two animators have the same states.
  unscaled.replace(unscaled.find("\"type\": \"Animator\""), 18, "\"type\": \"Animator\", \"unscaledTime\": true");
  GameObject* scaled = Build(Panel(kStates));
  GameObject* real = Build(Panel(unscaled));
  auto* a = scaled->GetComponent<Animator>();
  auto* b = real->GetComponent<Animator>();
  ASSERT_TRUE(b->unscaledTime);
  a->Play("Show");
  b->Play("Show");
  Time::timeScale = 0;
  // 0.25 s of real time is half of Show for the unscaled animator, while the other one gets no
  // game time at all.
  test::RunFrames(15);
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
  EXPECT_NEAR(b->normalizedTime(), 0.5f, 1e-4f);
  Time::timeScale = 2;
  test::RunFrames(6);  // 0.2 s of game time
  // Six frames at double speed are 0.2 s, which is 0.4 of the 0.5 s that Show lasts.
  EXPECT_NEAR(a->normalizedTime(), 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, AlphaAndColourPickTheNamedTintComponent) {
  // The tracks have no path, so they drive the animator's own node. Alpha is the last pair of hex
  // digits in a colour, so the first track stays red and fades in while the second fades out the
  // other component.
  GameObject* root = Build(R"({"name": "Glow", "components": [
      {"type": "FakeTint"}, {"type": "OtherTint"},
      {"type": "Animator", "defaultState": "Flash", "states": {"Flash": {"tracks": [
        {"property": "color", "component": "OtherTint", "keys": [[0, "#ff000000"], [1, "#ff0000ff"]]},
        {"property": "alpha", "keys": [[0, 1], [1, 0]]}]}}}]})");
  auto* first = root->GetComponent<FakeTint>();
  auto* other = root->GetComponent<OtherTint>();
  ASSERT_NE(first, other);
  test::RunFrames(30);
  // Both alphas pass 0.5 at this moment. That each component was driven by its own track shows in
  // the colour, where OtherTint has lost its white.
  EXPECT_NEAR(other->color.a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(other->color.r, 1);
  EXPECT_FLOAT_EQ(other->color.g, 0);
  EXPECT_NEAR(first->color.a, 0.5f, 1e-4f) << "without a component name, the first tint target";
}

TEST_F(AnimatorTest, BadStatesAreReportedWithFileAndNodeAndTheRestStillPlays) {
  Log::Capture capture;
  // The capture still receives the reports while the log is quiet.
  Log::SetQuiet(true);
  GameObject* root = Build(Panel(R"({"type": "Animator", "defaultState": "Nope", "states": {
      "Ok": {"tracks": [{"path": "panel", "property": "localScale", "keys": [[0, 1], [1, 2]]}]},
      "Bad": {"tracks": [{"path": "panel", "property": "wobble", "keys": [[0, 1]]}]},
      "Lost": {"tracks": [{"path": "nowhere", "property": "alpha", "keys": [[0, 1]]}]}}})"));
  Log::SetQuiet(false);
  auto* anim = root->GetComponent<Animator>();
  // The message leads to the fault by template, node, state and track number. An unknown property
  // costs the whole state, which HasState below confirms, but not its neighbours.
  EXPECT_TRUE(capture.Contains("UI/AnimTest: node 'UIAnim', Animator.states: state 'Bad': track 0: unknown property 'wobble'"))
      << ::testing::PrintToString(capture.Lines());
  EXPECT_TRUE(capture.Contains("there is no state 'Nope'"));
  EXPECT_FALSE(anim->HasState("Bad"));
  // With its default state missing, the animator starts nothing in its place and waits for a call
  // to Play.
  EXPECT_FALSE(anim->IsPlaying());

  Log::SetQuiet(true);
  EXPECT_FALSE(anim->Play("Missing"));
  // A missing node is milder than a missing state: the track is reported and has nothing to drive,
  // but the state plays and the call succeeds.
  EXPECT_TRUE(anim->Play("Lost"));
  Log::SetQuiet(false);
  EXPECT_TRUE(capture.Contains("has no state 'Missing'"));
  EXPECT_TRUE(capture.Contains("track 'nowhere' (alpha): no such node"));

  ASSERT_TRUE(anim->Play("Ok"));
  test::RunFrames(30);
  // The keys hold a single number for a scale, and it applies to y as well: halfway from 1 to 2.
  EXPECT_NEAR(root->Find("panel")->transform().localScale.y, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, StatesBuiltInCodeAndATargetDestroyedMidway) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Slide";
  // Time and value of each key as in the templates, with the easing laid over the way between
  // them.
  clip->Track("child", "anchoredPosition").Key(0, {0, 0}).Key(1, {100, 50}).Ease(Ease::EaseInOut);
  auto* anim = root->AddComponent<Animator>();
  anim->AddState("Slide", clip);
  ASSERT_TRUE(anim->Play("Slide"));
  test::RunFrames(15);
  // The expected value comes from the easing function itself, so the check concerns where the
  // curve is applied and not its shape.
  EXPECT_NEAR(child->transform().anchoredPosition.x, 100 * EaseValue(Ease::EaseInOut, 0.25f), 1e-3f);
  Destroy(child);
  // 15 + 60 frames go past the end at 1 s, so the state also has to finish without its target.
  test::RunFrames(60);  // the track's target is gone: nothing to drive, nothing breaks
  EXPECT_FALSE(anim->IsPlaying());
}

// ---------------------------------------------------------------- the single-clip animation

class LegacyAnimationTest : public AnimatorTest {};

TEST_F(LegacyAnimationTest, PlaysItsClipOnceLoopedOrPingPongedAndStopsWhereItIs) {
  struct Case {
    const char* wrap;
    int frames;
    float expected;  // alpha after that many frames of a 0 -> 1 clip of 0.5 s
    bool playing;
  };
  // The clip gives no length, so its last key at 0.5 s sets it. 45 frames are 0.75 s: loop is 0.25
  // s into its second round, pingPong is on its way back at the same place, and both give 0.5. At
  // 54 frames, 0.9 s, the way back has 0.1 s left and gives 0.2, where a loop would give 0.8. Both
  // once and clampForever hold 1, but only once counts as stopped.
  const Case cases[] = {
      {"once", 15, 0.5f, true},       {"once", 45, 1.0f, false},     {"loop", 45, 0.5f, true},
      {"pingPong", 45, 0.5f, true},   {"pingPong", 54, 0.2f, true},  {"clampForever", 45, 1.0f, true},
  };
  for (const Case& c : cases) {
    // Takes away the bubble of the case before, so that the search by name after the loop finds
    // the last one only.
    World::Reset();
    GameObject* root = Build(std::string(R"({"name": "Bubble", "components": [{"type": "FakeTint"},
        {"type": "Animation", "wrapMode": ")") + c.wrap + R"(", "clip": {"name": "BubbleFadeIn", "tracks": [
          {"property": "alpha", "keys": [[0, 0], [0.5, 1]]}]}}]})");
    auto* anim = root->GetComponent<LegacyAnimation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsPlaying("BubbleFadeIn")) << "plays automatically when switched on";
    test::RunFrames(c.frames);
    EXPECT_NEAR(root->GetComponent<FakeTint>()->color.a, c.expected, 1e-4f) << c.wrap << " after " << c.frames;
    EXPECT_EQ(anim->isPlaying(), c.playing) << c.wrap;
  }
  // Stop holds the pose; Play starts over.
  auto* anim = World::Find("Bubble")->GetComponent<LegacyAnimation>();
  // This bubble is from the clampForever case, which still counts as playing at its end, so Stop
  // has something to stop.
  auto* tint = World::Find("Bubble")->GetComponent<FakeTint>();
  anim->Stop();
  float held = tint->color.a;
  test::RunFrames(10);
  EXPECT_FLOAT_EQ(tint->color.a, held);
  EXPECT_TRUE(anim->Play());
  // Play sets the first pose at once, without waiting for a frame.
  EXPECT_FLOAT_EQ(tint->color.a, 0);
}

TEST_F(LegacyAnimationTest, PlayByNameStopsTheOtherClip) {
  // "clip" is the one that Play without a name starts, and "clips" holds further ones under their
  // names. With playAutomatically off, nothing moves before the first call.
  GameObject* root = Build(R"({"name": "Icon", "components": [
      {"type": "Animation", "playAutomatically": false, "wrapMode": "loop",
       "clip": {"name": "Spin", "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 360]]}]},
       "clips": {"Wobble": {"tracks": [{"property": "localScale.x", "keys": [[0, 1], [0.5, 1.2], [1, 1]]}]}}}]})");
  auto* anim = root->GetComponent<LegacyAnimation>();
  EXPECT_FALSE(anim->isPlaying());
  ASSERT_TRUE(anim->Play());
  test::RunFrames(15);
  // A quarter of the turn of 360 degrees that takes 1 s.
  EXPECT_NEAR(root->transform().localEulerAngles.z, 90, 1e-3f);
  ASSERT_TRUE(anim->Play("Wobble"));
  test::RunFrames(15);
  EXPECT_TRUE(anim->IsPlaying("Wobble"));
  EXPECT_FALSE(anim->IsPlaying("Spin"));
  // The two clips drive different properties, so a spin that was still running would show here as
  // 180 degrees.
  EXPECT_NEAR(root->transform().localEulerAngles.z, 90, 1e-3f) << "the spin stopped where it was";
  // 0.25 s is halfway to the key at 0.5 s, and so halfway from 1 to 1.2.
  EXPECT_NEAR(root->transform().localScale.x, 1.1f, 1e-4f);
}
