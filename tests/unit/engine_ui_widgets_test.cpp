// Toggles and their groups, sliders, the input field, and widgets built from templates.
#include <SDL.h>

#include "support/PresentationWorld.h"

#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

// Drives toggles, sliders, the input field and buttons with simulated taps and keys, and checks
// their values, callbacks and visible parts. Widgets are either put together in code with Box and
// AddComponent or built from JSON, where a property can name the child that serves as graphic or
// text. Build runs no layout pass or frame of its own, so tests that depend on an update run
// frames themselves.
class WidgetsTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    canvas = MakeCanvas();
  }
  static Vector2 At(float x, float y) { return {360 + x, 640 + y}; }
  GameObject* Box(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* g = MakeRect(name, parent ? parent : canvas, pos, size);
    g->AddComponent<Image>();
    return g;
  }
  GameObject* Build(const std::string& json) {
    Template t;
    t.path = "test/widget";
    t.root = Json::parse(json);
    return Instantiate(t, canvas);
  }
  GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsGraphic) {
  GameObject* g = Build(R"({"name":"toggle","rect":{"size":[136,80]},"components":[{"type":"Image"},
      {"type":"Toggle","graphic":"check","isOn":false}],"children":[{"name":"check","rect":{"anchor":"stretch"},"components":[{"type":"Image","raycastTarget":false}]}]})");
  auto* toggle = g->GetComponent<Toggle>();
  ASSERT_NE(toggle->graphic(), nullptr);
  std::vector<bool> changes;
  toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
  test::RunFrames(1);
  EXPECT_EQ(toggle->graphic()->GetCanvasAlpha(), 0);
  Tap(g);
  // The check graphic fades in, so several frames pass before full alpha is expected.
  test::RunFrames(10);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_NEAR(toggle->graphic()->GetCanvasAlpha(), 1, 1e-4);
  Tap(g);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  // Changes the state without calling the listener, so the list still holds just the two entries
  // from the taps.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(WidgetsTest, ToggleGroupKeepsExactlyOneOn) {
  GameObject* groupObj = MakeRect("tabs", canvas, {0, 0}, {600, 100});
  auto* group = groupObj->AddComponent<ToggleGroup>();
  Toggle* t[3];
  for (int i = 0; i < 3; ++i) {
    // Tabs 180 wide stand 200 apart, so a tap hits just one. The temporary string behind c_str()
    // lives until Box has returned.
    GameObject* g = Box(("tab" + std::to_string(i)).c_str(), groupObj, {-200.0f + 200 * i, 0}, {180, 100});
    t[i] = g->AddComponent<Toggle>();
    t[i]->SetGroup(group);
  }
  t[0]->SetIsOn(true);
  Tap(t[2]->gameObject());
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_TRUE(t[2]->isOn());
  // Until allowSwitchOff is set, a tap on the active toggle must not turn it off, since that would
  // leave the group with none on.
  Tap(t[2]->gameObject());
  EXPECT_TRUE(t[2]->isOn()) << "the only toggle on stays on";
  EXPECT_EQ(group->ActiveToggle(), t[2]);
  group->allowSwitchOff = true;
  Tap(t[2]->gameObject());
  EXPECT_FALSE(group->AnyTogglesOn());
}

struct SliderCase {
  float tapAt;  // share of the width from the left
  bool whole;
  Slider::Direction direction;
  float expected;
};

class SliderTest : public WidgetsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTest, PressSetsTheValueUnderThePointerAndMovesTheFill) {
  const SliderCase& c = GetParam();
  GameObject* g = Box("slider", nullptr, {0, 0}, {400, 40});
  GameObject* fill = MakeRect("fill", g, {0, 0}, {0, 0});
  fill->transform().Stretch();
  auto* slider = g->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = c.whole;
  slider->direction = c.direction;
  slider->SetFillRect(&fill->transform());
  // Starts outside the slider's range of 0 to 10, so a listener that was not called shows up.
  float changed = -1;
  slider->onValueChanged.Add([&](float v) { changed = v; });
  // The slider spans -200 to 200, so a share of 0.75 is pressed at x = 100.
  Input::SimulatePointerDown(At(-200 + 400 * c.tapAt, 0));
  test::RunFrames(1);
  EXPECT_NEAR(slider->value(), c.expected, 1e-3);
  EXPECT_NEAR(changed, c.expected, 1e-3);
  float n = slider->normalizedValue();
  // The fill shows the value through its anchors. From the left, its right anchor moves to n; from
  // the right, its left anchor moves to 1 - n, so 0.75 puts it at 0.25.
  if (c.direction == Slider::Direction::LeftToRight) EXPECT_NEAR(fill->transform().anchorMax.x, n, 1e-4);
  else EXPECT_NEAR(fill->transform().anchorMin.x, 1 - n, 1e-4);
  // A drag moves it at once, with no threshold.
  Input::SimulatePointerMove(At(-200 + 400 * 0.1f, 0));
  test::RunFrames(1);
  Input::SimulatePointerUp(At(-200 + 400 * 0.1f, 0));
  test::RunFrames(1);
  // A tenth of the way from the left is 1 of 10, but 9 when the slider counts from the right.
  float tenth = c.direction == Slider::Direction::LeftToRight ? 1 : 9;
  EXPECT_NEAR(slider->value(), tenth, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderTest,
                         ::testing::Values(SliderCase{0.75f, false, Slider::Direction::LeftToRight, 7.5f},
                                           SliderCase{0.74f, true, Slider::Direction::LeftToRight, 7.0f},
                                           SliderCase{0.25f, false, Slider::Direction::RightToLeft, 7.5f},
                                           SliderCase{0.999f, true, Slider::Direction::LeftToRight, 10.0f}));

TEST_F(WidgetsTest, InputFieldTakesTypedTextUpToItsLimitAndEndsOnEnter) {
  GameObject* g = Build(R"({"name":"field","rect":{"size":[500,80]},"components":[{"type":"Image"},
      {"type":"InputField","textComponent":"text","placeholder":"hint","characterLimit":6}],
      "children":[{"name":"text","rect":{"anchor":"stretch"},"components":[{"type":"Text","fontSize":30}]},
                  {"name":"hint","rect":{"anchor":"stretch"},"components":[{"type":"Text","text":"Name","fontSize":30}]}]})");
  auto* field = g->GetComponent<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
  test::RunFrames(1);
  EXPECT_TRUE(g->Find("hint")->activeSelf());
  Input::SimulateText("ignored");  // not focused yet
  Tap(g);
  EXPECT_TRUE(field->isFocused());
  EXPECT_FALSE(g->Find("hint")->activeSelf());
  // The ï takes two bytes in UTF-8, so a limit counted in bytes would cut this text short.
  Input::SimulateText("Pïnnet");
  // The field already holds its limit of 6, so all of this is dropped.
  Input::SimulateText("Star");
  test::RunFrames(1);
  EXPECT_EQ(field->text(), "Pïnnet") << "six code points";
  Input::SimulateKey(SDLK_BACKSPACE);
  Input::SimulateKey(SDLK_BACKSPACE);
  // Two backspaces left "Pïnn", so there is room for the exclamation mark; the newline is dropped.
  Input::SimulateText("\n!");
  test::RunFrames(1);
  EXPECT_EQ(field->text(), "Pïnn!");
  EXPECT_EQ(field->textComponent()->text(), "Pïnn!");
  test::RunFrames(30);
  EXPECT_NE(g->Find("text/Caret"), nullptr);
  Input::SimulateKey(SDLK_RETURN);
  test::RunFrames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Pïnn!"}));
  // A tap elsewhere also ends an edit.
  Tap(g);
  // 400 units from the centre is well outside the field, which reaches 40 up and down.
  Tap(At(0, 400));
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetsTest, ButtonFromATemplateFindsItsTargetGraphic) {
  // The button object has no graphic of its own; targetGraphic names the child whose image it
  // uses.
  GameObject* g = Build(R"({"name":"buttonPlay","rect":{"size":[200,100]},"components":[{"type":"Button","targetGraphic":"art","transition":"none"}],
      "children":[{"name":"art","rect":{"anchor":"stretch"},"components":[{"type":"Image"}]}]})");
  auto* b = g->GetComponent<Button>();
  ASSERT_NE(b->targetGraphic(), nullptr);
  EXPECT_EQ(b->targetGraphic()->gameObject()->name(), "art");
  int clicks = 0;
  b->onClick.Add([&] { ++clicks; });
  Tap(g);  // the child image is hit; the click bubbles to the button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->targetGraphic()->CanvasColor(), Color::White()) << "no transition";
}

TEST_F(WidgetsTest, BadTemplatePropertiesAreReportedWithTheirPlace) {
  Log::Capture log;
  // The capture still receives messages while quiet is on, which the checks below rely on. The
  // setting is global, so it is switched back right after the build.
  Log::SetQuiet(true);
  // Two components hold three bad values, and all three are expected in the log, so building has
  // to go on past the first.
  Build(R"({"name":"w","components":[{"type":"Image","sprite":"art/ui/no_such_picture","imageType":"tiled"},
      {"type":"Text","alignment":"middle-ish"}]})");
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains("Image.sprite: no picture at 'art/ui/no_such_picture'"));
  EXPECT_TRUE(log.Contains("Image.imageType: expected one of simple, sliced, filled"));
  EXPECT_TRUE(log.Contains("Text.alignment: unknown alignment 'middle-ish'"));
  EXPECT_TRUE(log.Contains("node 'w'"));
}
