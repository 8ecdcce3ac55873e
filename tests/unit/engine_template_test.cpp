/*
 * Checks that a JSON template becomes a tree of objects whose components get their properties
 * before Awake, and that references between nodes stay inside each instance or copy. Two small
 * components registered by the fixture record what reached them. Faulty input is followed through
 * the log: a bad property or component type is reported and the rest is built, while a file that
 * is missing or cannot be parsed gives no template.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Template.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
// awakeSawText keeps what Awake found, since afterwards a test could no longer tell whether the
// text came before or after it.
struct Label : Component {
  std::string text;
  Color color;
  int size = 0;
  bool awakeSawText = false;
  void Deserialize(PropertyReader& p) override {
    p.Read("text", text);
    p.Read("color", color);
    p.Read("size", size);
  }
  void Awake() override { awakeSawText = !text.empty(); }
};

// Binds in two ways: target from a path given in the template, title by a search for the node name
// in Awake, which needs the children to exist by then.
struct Screen : Component {
  Label* title = nullptr;
  GameObject* target = nullptr;
  void Deserialize(PropertyReader& p) override { p.ReadNode("target", target); }
  void Awake() override { title = gameObject()->Find<Label>("textTitle"); }
};

// Builds a template from text without a file; the path serves as the name that messages show.
std::shared_ptr<Template> Make(const char* json, const char* path = "UI/Test") {
  auto t = std::make_shared<Template>();
  t->path = path;
  t->root = Json::parse(json);
  return t;
}

// The target path is relative to the node that carries the component. The colour's last two digits
// are alpha: 80 is 128, so 128/255.
const char* kScreen = R"({
  "name": "UITest",
  "rect": {"anchor": "stretch"},
  "components": [{"type": "TemplateTestScreen", "target": "context/panel"}],
  "children": [
    {"name": "context", "rect": {"anchor": "stretch"}, "children": [
      {"name": "panel", "rect": {"anchor": "top", "pos": [0, -50], "size": [400, 200]}, "children": [
        {"name": "textTitle", "components": [{"type": "TestLabel", "text": "Hello", "color": "#ff000080", "size": 32}]}
      ]}
    ]}
  ]
})";
}  // namespace

class TemplateTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so the types are registered in the world it has set up.
    WorldTest::SetUp();
    ComponentRegistry::Register<Label>("TestLabel");
    ComponentRegistry::Register<Screen>("TemplateTestScreen");
  }
};

TEST_F(TemplateTest, BuildsTreeReadsPropertiesAndBindsByNodeName) {
  GameObject* g = Instantiate(Make(kScreen));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->name(), "UITest");
  auto* screen = g->GetComponent<Screen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->title, nullptr);
  EXPECT_EQ(screen->title->text, "Hello");
  EXPECT_TRUE(screen->title->awakeSawText);  // properties are read before Awake
  EXPECT_EQ(screen->title->color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(screen->title->size, 32);
  EXPECT_EQ(screen->target, g->Find("context/panel"));
  RectTransform& panel = g->Find("context/panel")->transform();
  // The template gives no pivot: the "top" preset sets it together with the anchors, at the middle
  // of the upper edge.
  EXPECT_EQ(panel.pivot, (Vector2{0.5f, 1}));
  EXPECT_EQ(panel.anchorMin, (Vector2{0.5f, 1}));
  EXPECT_EQ(panel.sizeDelta, (Vector2{400, 200}));
}

TEST_F(TemplateTest, InstancesAreIndependent) {
  auto t = Make(kScreen);
  GameObject* a = Instantiate(t);
  GameObject* b = Instantiate(t);
  a->Find<Label>("textTitle")->text = "changed";
  EXPECT_EQ(b->Find<Label>("textTitle")->text, "Hello");
  // The path is resolved once for each instance, so b must point to its own panel and not to the
  // one in a.
  EXPECT_EQ(b->GetComponent<Screen>()->target, b->Find("context/panel"));
}

TEST_F(TemplateTest, ACopyOfASubtreePointsIntoItself) {
  GameObject* a = Instantiate(Make(kScreen));
  GameObject* panel = a->Find("context/panel");
  // The copy becomes a second "panel" under the same parent, so it is reached through the returned
  // pointer and not by its path.
  GameObject* copy = Instantiate(panel, a->Find("context"));
  EXPECT_EQ(copy->name(), "panel");
  ASSERT_NE(copy->Find<Label>("textTitle"), nullptr);
  EXPECT_NE(copy->Find<Label>("textTitle"), panel->Find<Label>("textTitle"));
  // A full copy of an instance binds to its own nodes.
  GameObject* whole = Instantiate(a);
  EXPECT_EQ(whole->GetComponent<Screen>()->target, whole->Find("context/panel"));
}

TEST_F(TemplateTest, BadPropertiesNameFileNodeAndProperty) {
  Log::SetQuiet(true);
  Log::Capture capture;
  // Both the bad values and the unknown type are in one template, which shows that loading goes on
  // after each fault and still returns the tree.
  GameObject* g = Instantiate(Make(R"({"name": "X", "children": [
      {"name": "a", "components": [{"type": "TestLabel", "size": "big", "color": "pink"}]},
      {"name": "b", "components": [{"type": "NoSuchThing"}]}]})", "UI/Broken"));
  Log::SetQuiet(false);
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(capture.Contains("UI/Broken: node 'a', TestLabel.size: expected an integer"));
  EXPECT_TRUE(capture.Contains("UI/Broken: node 'a', TestLabel.color: expected a colour"));
  EXPECT_TRUE(capture.Contains("UI/Broken: node 'b': unknown component type 'NoSuchThing'"));
  EXPECT_EQ(g->Find<Label>("a")->size, 0);  // a bad value leaves the default
}

TEST_F(TemplateTest, MissingAndMalformedTemplatesAnswerNone) {
  // Asked before the root is moved, so this covers a name with no file behind it.
  EXPECT_EQ(LoadTemplate("UI/NoSuchScreen"), nullptr);
  auto dir = std::filesystem::temp_directory_path() / "pinnet-template-test";
  std::filesystem::create_directories(dir / "UI");
  { std::ofstream(dir / "UI" / "Bad.json") << "{\"name\": \"Bad\",\n \"children\": [ }"; }
  Resources::SetRoot(dir);
  Log::SetQuiet(true);
  Log::Capture capture;
  EXPECT_EQ(LoadTemplate("UI/Bad"), nullptr);
  Log::SetQuiet(false);
  EXPECT_TRUE(capture.Contains("Bad.json"));
  EXPECT_TRUE(capture.Contains("line 2"));
  std::filesystem::remove_all(dir);
}
