// The game clock, text and collection helpers, transform helpers and the singleton base.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

#include "engine/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "spine_fixture.h"
#include "util/GameExtensions.h"
#include "util/GameHelper.h"
#include "util/Singleton.h"

using namespace pinnet;
using engine::GameObject;

namespace {

// Adds nothing to the shared fixture but a suite name of its own. The fixture's tear-down puts the
// clock, the random seed and the content root back, so a test here may replace them without
// cleaning up.
class HelpersTest : public spine::SpineTest {};

TEST_F(HelpersTest, NowAddsTheStandardOffsetAndTruncatesToWholeSeconds) {
  // Installing a clock replaces the fixture's one, so `clock_` no longer refers to the clock in
  // use for the rest of this test. Device time and offset are added: 1000.75 + 3600 = 4600.75, and
  // the whole-second form drops the .75.
  engine::DeviceClock::Set(std::make_unique<engine::ManualClock>(1000.75, 3600));
  EXPECT_DOUBLE_EQ(GameHelper::Now(), 4600.75);
  EXPECT_EQ(GameHelper::NowSeconds(), 4600);
  // Truncation goes towards zero: -10.5 becomes -10, where rounding down would give -11.
  engine::DeviceClock::Set(std::make_unique<engine::ManualClock>(-10.5, 0));
  EXPECT_EQ(GameHelper::NowSeconds(), -10);
  // 5e9 seconds does not fit in 32 bits, so the result stops at the largest int32_t instead of
  // wrapping.
  engine::DeviceClock::Set(std::make_unique<engine::ManualClock>(5e9, 0));
  EXPECT_EQ(GameHelper::NowSeconds(), INT32_MAX);
}

TEST_F(HelpersTest, CreateTextComposites) {
  // A run of zeros after the colon sets the least number of digits: 7 is padded to 07, 123 is not
  // cut, the minus sign is not counted, and text ignores it. Doubled braces give one literal
  // brace. A placeholder with an unknown index, no number or no closing brace stays in the text as
  // written.
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"{0}", "7"},
      {"{1} {0}", "coin 7"},
      {"x{0}{0}y", "x77y"},
      {"{2}", "2.5"},
      {"{3}", "-3"},
      {"{0:00}:{3:000}", "07:-003"},
      {"{5:00}", "123"},
      {"{1:00}", "coin"},
      {"{4}", "true"},
      {"{6}", "Coin"},
      {"{7}", "0.1"},
      {"{{0}} {{", "{0} {"},
      {"}}", "}"},
      {"{8}", "{8}"},
      {"{a}", "{a}"},
      {"{}", "{}"},
      {"open {0", "open {0"},
      {"", ""},
  };
  // Each format sees the same eight arguments, indexes 0 to 7, so {8} is the first index out of
  // range. They cover the kinds of value to be printed: integers, text, float, bool, enum and
  // double.
  for (const Case& c : cases)
    EXPECT_EQ(GameHelper::CreateText(c.format, 7, "coin", 2.5f, -3, true, 123, Currencies::Coin, 0.1), c.expected) << c.format;
  EXPECT_EQ(GameHelper::CreateText("Not enough {0}", std::string("star")), "Not enough star");
  EXPECT_EQ(GameHelper::CreateText("plain"), "plain");
  // A very large double goes over to exponent form, while a float of 100000 must still be written
  // out in full.
  EXPECT_EQ(GameHelper::CreateText("{0}", 1e20), "1e+20");
  EXPECT_EQ(GameHelper::CreateText("{0}", 100000.0f), "100000");
}

TEST_F(HelpersTest, NicifyNamePutsASpaceBeforeEveryCapitalButTheFirst) {
  // What counts is the position, not the first capital: in "aB" the B is the first capital and
  // still gets a space, because only the character at the very start is exempt.
  std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"A", "A"},
      {"UniversityGirls", "University Girls"},
      {"RedCarpet", "Red Carpet"},
      {"MusicIdol", "Music Idol"},
      {"ABc", "A Bc"},
      {"aB", "a B"},
      {"casual", "casual"},
  };
  for (auto& [in, out] : cases) EXPECT_EQ(GameHelper::NicifyName(in), out) << in;
  EXPECT_EQ(GameHelper::NicifyName(EnumName(Themes::UniversityGirls)), "University Girls");
}

TEST_F(HelpersTest, CountdownTextShowsHoursMinutesAndSecondsWithTwoDigitsEach) {
  const std::pair<int64_t, const char*> cases[] = {
      {3600, "01:00:00"},   {3599, "00:59:59"},  {61, "00:01:01"},  {1, "00:00:01"},
      {0, "00:00:00"},      {-5, "00:00:00"},    // over: nothing left, never a negative time
      {14400, "04:00:00"},  {86399, "23:59:59"},
      {90000, "25:00:00"},  {360000, "100:00:00"},  // past a day the hours run on
  };
  for (auto& [seconds, text] : cases) EXPECT_EQ(GameHelper::CountdownText(seconds), text) << seconds;
}

TEST_F(HelpersTest, ToCurrencyFormatsRoundsAsPromised) {
  // Each suffix stands for another factor of 1000. The scaled value keeps up to two decimals below
  // 100 and one from 100 on, without trailing zeros: 2345678 is 2.345678 million, so 2.35M, and
  // 123456 gives 123.5K. The tie cases 1.125, 1.375 and 100.25 are exact in binary, so they really
  // test the rounding of halves.
  std::pair<double, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {999.5, "1000"},   // below 1000: whole number, halves away from zero
      {0.5, "1"},
      {2.5, "3"},
      {-0.4, "0"},
      {-1500, "-1500"},
      {1000, "1K"},
      {1500, "1.5K"},
      {1125, "1.12K"},   // 1.125: halves to even at two decimals
      {1375, "1.38K"},   // 1.375: halves to even, upwards this time
      {123456, "123.5K"},
      {100250, "100.2K"},  // 100.25: one decimal from 100, halves to even
      {2345678, "2.35M"},
      {1e9, "1B"},
      {1e12, "1T"},
      {999.9e12, "999.9T"},
      {1e15, "1000000000000000"},  // past the last suffix
  };
  for (auto& [number, text] : cases) EXPECT_EQ(GameExtensions::ToCurrencyFormats(number), text) << number;

  // The length of the suffix table sets the range. With two entries 5000 becomes 5k, but 5e6 would
  // need a third, so the number is written whole. With one entry nothing is shortened.
  std::string_view two[] = {"", "k"};
  EXPECT_EQ(GameExtensions::ToCurrencyFormats(5000, two), "5k");
  EXPECT_EQ(GameExtensions::ToCurrencyFormats(5e6, two), "5000000");
  std::string_view one[] = {""};
  EXPECT_EQ(GameExtensions::ToCurrencyFormats(5000, one), "5000");
}

TEST_F(HelpersTest, ShuffleKeepsTheEntriesAndIsUniform) {
  std::vector<int> empty, single{4};
  GameExtensions::Shuffle(empty);
  GameExtensions::Shuffle(single);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(single, std::vector<int>{4});

  std::map<std::vector<int>, int> seen;
  const int rounds = 6000;
  for (int i = 0; i < rounds; ++i) {
    // Each round starts from the same order. Shuffling the last result again would even out a bias
    // over the rounds and hide it.
    std::vector<int> v{1, 2, 3};
    GameExtensions::Shuffle(v);
    ++seen[v];
  }
  // All six orders, each near 1000 (a biased shuffle misses orders or skews them far beyond this).
  ASSERT_EQ(seen.size(), 6u);
  // With 6000 rounds and a chance of 1/6 the standard deviation is about 29, so 150 leaves room of
  // roughly five deviations around 1000.
  for (auto& [order, count] : seen) EXPECT_NEAR(count, rounds / 6, 150);
}

TEST_F(HelpersTest, ShuffleRepeatsUnderTheSameSeedAndLeavesTheSharedGeneratorAlone) {
  auto draw = [] {
    std::vector<int> v(20);
    for (int i = 0; i < 20; ++i) v[i] = i;
    GameExtensions::Shuffle(v);
    return v;
  };
  engine::Random::Seed(42);
  // The first number after seed 42, kept to compare with the one drawn after a shuffle under the
  // same seed.
  int shared = engine::Random::Range(0, 1000000);
  engine::World::Reset();
  engine::Random::Seed(42);
  auto first = draw();
  EXPECT_EQ(engine::Random::Range(0, 1000000), shared);  // the shuffle drew nothing from it
  // Resetting the world and seeding again brings the shuffle back to its starting point, so the
  // next draw must equal `first`.
  engine::World::Reset();
  engine::Random::Seed(42);
  EXPECT_EQ(draw(), first);
  // No reset in between: the shuffle's own sequence runs on, and two equal orders of 20 entries
  // are practically impossible.
  EXPECT_NE(draw(), first);
}

TEST_F(HelpersTest, CachedWaitsAreOnePerDuration) {
  // Addresses are compared, not values: callers asking for the same duration share one stored
  // object.
  EXPECT_EQ(&GameHelper::GetWaitForSeconds(0.5f), &GameHelper::GetWaitForSeconds(0.5f));
  EXPECT_NE(&GameHelper::GetWaitForSeconds(0.5f), &GameHelper::GetWaitForSeconds(0.25f));
  EXPECT_EQ(&GameHelper::GetWaitForSecondsRealtime(0.5f), &GameHelper::GetWaitForSecondsRealtime(0.5f));
  EXPECT_FLOAT_EQ(GameHelper::GetWaitForSecondsRealtime(0.5f).duration, 0.5f);
}

TEST_F(HelpersTest, ScheduleRunsOnTheChosenClockAndDiesWithItsOwner) {
  GameObject* g = GameObject::Create("owner");
  auto* owner = g->AddComponent<engine::Component>();
  int game = 0, real = 0, orphan = 0;
  // Without the flag the delay counts game time; `true` in the next call picks real time. At 60
  // frames a second, 0.5 s is 30 frames.
  GameExtensions::Schedule(owner, 0.5f, [&] { ++game; });
  GameExtensions::Schedule(owner, 0.5f, true, [&] { ++real; });
  test::RunFrames(15);
  engine::Time::timeScale = 0;  // the game is paused: game time stands still
  // Real time has now run 45 frames, 0.75 s, so that callback has fired. Game time still stands at
  // 15 frames, 0.25 s.
  test::RunFrames(30);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine::Time::timeScale = 1;
  // 15 + 14 = 29 game frames, just short of 0.5 s; the two frames after that carry it past the
  // mark.
  test::RunFrames(14);
  EXPECT_EQ(game, 0);
  test::RunFrames(2);
  EXPECT_EQ(game, 1);

  GameObject* h = GameObject::Create("doomed");
  GameExtensions::Schedule(h->AddComponent<engine::Component>(), 0.1f, [&] { ++orphan; });
  // The owner goes before its 0.1 s are up. The 20 frames that follow would be ample for the
  // callback, so a count of zero shows it was dropped.
  engine::Destroy(h);
  test::RunFrames(20);
  EXPECT_EQ(orphan, 0);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 1);
}

struct Card : engine::Component {};

TEST_F(HelpersTest, CloneObjectInListReusesSwitchedOffViewsBeforeMakingNewOnes) {
  engine::ComponentRegistry::Register<Card>("SpineTestCard");
  GameObject* list = GameObject::Create("list");
  GameObject* other = GameObject::Create("other");
  GameObject* tmpl = GameObject::Create("card", list);
  Card* first = tmpl->AddComponent<Card>();
  std::vector<Card*> views{first};

  Card* made = GameExtensions::CloneObjectInList(views, first, list);  // all on: a new one
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, first);
  EXPECT_EQ(made->gameObject()->name(), "card");
  EXPECT_EQ(made->gameObject()->parent(), list);
  EXPECT_EQ(views.size(), 2u);

  GameExtensions::DeactivateObjectInList(views);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FALSE(made->gameObject()->activeSelf());
  // Reuse switches the view on and moves it under the parent given in this call, which need not be
  // the one it had.
  EXPECT_EQ(GameExtensions::CloneObjectInList(views, first, other), first);  // the first off one
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->gameObject()->parent(), other);
  // `first` is on again, so the search passes it and takes `made`; the list does not grow.
  EXPECT_EQ(GameExtensions::CloneObjectInList(views, first, list), made);
  EXPECT_EQ(views.size(), 2u);

  // The same call also works on a list of plain game objects, where the switched-on row forces a
  // copy.
  std::vector<GameObject*> objects{GameObject::Create("row", list)};
  GameObject* row = GameExtensions::CloneObjectInList(objects, objects[0], list);
  EXPECT_NE(row, objects[0]);
  EXPECT_EQ(row->name(), "row");
  EXPECT_EQ(objects.size(), 2u);
}

TEST_F(HelpersTest, TryAddComponentKeepsAnExistingOne) {
  GameObject* g = GameObject::Create("g");
  Card* added = GameExtensions::TryAddComponent<Card>(g);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(GameExtensions::TryAddComponent<Card>(g), added);
  EXPECT_EQ(g->components().size(), 1u);
}

TEST_F(HelpersTest, ResetInLocalAndWorldSpace) {
  // The parent is moved, turned and unevenly scaled, so a local and a world reset cannot give the
  // same result by chance.
  GameObject* parent = GameObject::Create("parent");
  parent->transform().anchoredPosition = {100, 50};
  parent->transform().localEulerAngles = {0, 0, 30};
  parent->transform().localScale = {2, 4, 1};
  GameObject* child = GameObject::Create("child", parent);
  auto place = [&] {
    child->transform().anchoredPosition = {7, 9};
    child->transform().localEulerAngles = {0, 0, 45};
    child->transform().localScale = {3, 3, 1};
  };

  place();
  GameExtensions::Reset(child->transform(), engine::Space::Self);
  EXPECT_EQ(child->transform().localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(child->transform().localEulerAngles, engine::Vector3(0, 0, 0));
  EXPECT_EQ(child->transform().localScale, engine::Vector3(1, 1, 1));

  place();
  // In world space the child's local values must cancel out the parent's, hence the tolerances on
  // position and angle.
  GameExtensions::Reset(child->transform(), engine::Space::World);
  engine::Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(p.y, 0, 1e-3);
  EXPECT_NEAR(child->transform().eulerAngles().z, 0, 1e-4);
  engine::Vector3 s = child->transform().lossyScale();
  EXPECT_FLOAT_EQ(s.x, 1);
  EXPECT_FLOAT_EQ(s.y, 1);

  place();
  // A value outside the enum matches neither space and leaves the transform as it was.
  GameExtensions::Reset(child->transform(), static_cast<engine::Space>(7));
  EXPECT_EQ(child->transform().localScale, engine::Vector3(3, 3, 1));
  EXPECT_EQ(child->transform().anchoredPosition, engine::Vector2(7, 9));
}

TEST_F(HelpersTest, SetCullingMaskAddsRemovesOrToggles) {
  // Value 1 sets the layer's bit, 0 clears it, and other values such as 2 or -1 flip it: 32 with
  // layer 5 and value 2 becomes 0. Layers outside 0 to 31, here 40 and -1, leave the mask alone.
  struct Case {
    uint32_t mask;
    int layer, value;
    uint32_t expected;
  } cases[] = {
      {0, 5, 1, 32},  {32, 5, 1, 32}, {32, 5, 0, 0}, {0, 5, 0, 0},           {32, 5, 2, 0},
      {0, 5, -1, 32}, {1, 0, 0, 0},   {0, 31, 1, 0x80000000u}, {7, 40, 1, 7}, {7, -1, 0, 7},
  };
  for (const Case& c : cases) {
    uint32_t mask = c.mask;
    GameExtensions::SetCullingMask(mask, c.layer, c.value);
    EXPECT_EQ(mask, c.expected) << c.mask << " " << c.layer << " " << c.value;
  }
  auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
  GameExtensions::SetCullingMask(*camera, 3, 0);
  EXPECT_FALSE(camera->DrawsLayer(3));
  EXPECT_TRUE(camera->DrawsLayer(4));
  // 5 is neither 0 nor 1, so it flips layer 3, which was just cleared, back on.
  GameExtensions::SetCullingMask(*camera, 3, 5);
  EXPECT_TRUE(camera->DrawsLayer(3));
}

TEST_F(HelpersTest, SnapPositionBringsTheTargetToTheViewportOrigin) {
  GameObject* scroll = GameObject::Create("scroll");
  scroll->transform().sizeDelta = {720, 1280};
  GameObject* viewport = GameObject::Create("viewport", scroll);
  viewport->transform().sizeDelta = {400, 600};
  viewport->transform().anchoredPosition = {10, 20};
  GameObject* content = GameObject::Create("content", viewport);
  content->transform().sizeDelta = {400, 2000};  // taller than the viewport, not wider
  GameObject* target = GameObject::Create("target", content);
  target->transform().anchoredPosition = {30, -700};

  auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
  scrollRect->SetViewport(&viewport->transform());
  scrollRect->SetContent(&content->transform());
  engine::Vector2 snap = GameExtensions::GetSnapPositionIntoView(*scrollRect, target->transform());
  EXPECT_FLOAT_EQ(snap.x, 0);
  // The target's y and the viewport's y are added and negated: -(-700 + 20) = 680. x stays 0
  // because the content is exactly as wide as the viewport.
  EXPECT_FLOAT_EQ(snap.y, -(-700 + 20));
  // Placing the content there puts the target where the viewport's own position points.
  content->transform().SetLocalPosition({snap.x, snap.y, 0});
  // With the content at 680 the target lies at 680 - 700 = -20 in the viewport.
  engine::Vector2 inViewport = viewport->transform().InverseTransformPoint(target->transform().position().xy());
  EXPECT_NEAR(inViewport.y, -20, 1e-3);
  // Content no larger than the viewport stays where it is on both axes.
  content->transform().sizeDelta = {400, 600};
  EXPECT_EQ(GameExtensions::GetSnapPositionIntoView(*scrollRect, target->transform()), engine::Vector2(0, 0));
}

struct Probe : Singleton<Probe> {
  int awakened = 0;
  void Awake() override {
    // The base returns false for a second instance, so the count shows whether the type's own
    // set-up ran.
    if (!AwakeSingleton()) return;
    ++awakened;
  }
};

TEST_F(HelpersTest, SingletonFindsCreatesAndGivesWay) {
  // Nothing exists yet, so asking for the instance creates an object named after the type.
  Probe* made = Probe::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Probe");
  EXPECT_EQ(Probe::Instance(), made);
  EXPECT_EQ(made->awakened, 1);

  GameObject* second = GameObject::Create("second");
  // The duplicate is disabled as soon as it is added, but its object is only gone after the next
  // frame.
  Probe* duplicate = second->AddComponent<Probe>();
  EXPECT_EQ(duplicate->awakened, 0);  // its own creation step stopped at the base
  EXPECT_FALSE(duplicate->enabled());
  test::RunFrames(1);
  EXPECT_EQ(engine::World::Find("second"), nullptr);  // destroyed with everything on it
  EXPECT_EQ(Probe::Instance(), made);

  // Quitting clears the registration although the object is still in the world. `Existing` only
  // looks and creates nothing, so it can report that.
  made->OnApplicationQuit();
  EXPECT_EQ(Probe::Existing(), nullptr);
  engine::World::Reset();
  EXPECT_EQ(Probe::Existing(), nullptr);

  GameObject* placed = GameObject::Create("placed");
  // A component placed by hand registers itself when added, so `Instance` returns it instead of
  // creating another.
  Probe* inScene = placed->AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), inScene);
  engine::Destroy(placed);
  test::RunFrames(1);
  EXPECT_EQ(Probe::Existing(), nullptr);
}

}  // namespace
