// Layout groups, size fitters and the canvas scaler.
#include "support/PresentationWorld.h"

#include "engine/Template.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

// Checks sizes and positions computed by the layout code against sums worked out by hand. Build
// parses JSON, instantiates it under the fixture's canvas and runs a layout pass; Placed then
// turns a child's world corners into offsets from its parent's top-left corner, which ExpectRect
// compares. A test that adds objects or changes a text afterwards must run the layout again before
// it reads the new rectangles. The scaler tests change the screen size and read the canvas itself.
class LayoutTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    canvas = MakeCanvas();
  }
  GameObject* Build(const std::string& json) {
    Template t;
    t.path = "test/layout";
    t.root = Json::parse(json);
    GameObject* g = Instantiate(t, canvas);
    UpdateLayout();
    return g;
  }
  // The child's rectangle relative to its parent's top-left corner, y down: {left, top, width, height}.
  static Rect Placed(GameObject* child) {
    RectTransform& p = child->parent()->transform();
    Vector3 corners[4];
    child->transform().GetWorldCorners(corners);
    // Corner 1 is the top left and corner 3 the bottom right, both brought into the parent's
    // space, where y points up.
    Vector2 ul = p.InverseTransformPoint(corners[1].xy()), lr = p.InverseTransformPoint(corners[3].xy());
    Rect pr = p.rect();
    // The parent's top edge is pr.y + pr.height. A 400 x 600 parent with a centred pivot has its
    // rect at (-200, -300), so a child corner at (-55, 270) gives left 145 and top -300 + 600 -
    // 270 = 30.
    return {ul.x - pr.x, pr.y + pr.height - ul.y, lr.x - ul.x, ul.y - lr.y};
  }
  GameObject* canvas = nullptr;
};

void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.x, x, 0.01) << what;
  EXPECT_NEAR(r.y, y, 0.01) << what;
  EXPECT_NEAR(r.width, w, 0.01) << what;
  EXPECT_NEAR(r.height, h, 0.01) << what;
}

}  // namespace

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
  // Padding reads left, right, top, bottom: 400 - 10 - 20 leaves an inner width of 370, and the
  // first child starts 30 down.
  GameObject* g = Build(R"({"name":"list","rect":{"size":[400,600]},"components":[
      {"type":"VerticalLayoutGroup","padding":[10,20,30,40],"spacing":5,"childControlWidth":false,"childControlHeight":false,
       "childForceExpandWidth":false,"childForceExpandHeight":false,"childAlignment":"top"}],
    "children":[{"name":"a","rect":{"size":[100,50]}},{"name":"b","rect":{"size":[200,70]}},
                {"name":"off","active":false,"rect":{"size":[100,100]}},{"name":"c","rect":{"size":[300,20]}}]})");
  // Inner width 370 from x = 10; each child centred in it.
  ExpectRect(Placed(g->Find("a")), 10 + 135, 30, 100, 50, "a");
  // Each top is the previous top plus that child's height plus 5: 30 + 50 + 5 = 85, then 85 + 70 +
  // 5 = 160. Counting the inactive child would push c down by another 105.
  ExpectRect(Placed(g->Find("b")), 10 + 85, 85, 200, 70, "b");
  ExpectRect(Placed(g->Find("c")), 10 + 35, 160, 300, 20, "c: the switched-off child takes no room");
}

TEST_F(LayoutTest, HorizontalGroupSharesExtraWidthWhenItControlsAndExpands) {
  GameObject* g = Build(R"({"name":"row","rect":{"size":[620,100]},"components":[
      {"type":"HorizontalLayoutGroup","padding":[10,10,0,0],"spacing":20,"childControlWidth":true,"childControlHeight":true,
       "childForceExpandWidth":true,"childForceExpandHeight":true}],
    "children":[{"name":"a","components":[{"type":"LayoutElement","preferredWidth":100}]},
                {"name":"b","components":[{"type":"LayoutElement","preferredWidth":200}]},
                {"name":"free","components":[{"type":"LayoutElement","ignoreLayout":true}],"rect":{"size":[5,5]}}]})");
  // 600 inner - 20 spacing - 300 preferred = 280 extra, 140 each.
  ExpectRect(Placed(g->Find("a")), 10, 0, 240, 100, "a");
  // a ends at 10 + 240 = 250 and the spacing puts b at 270. Its 200 + 140 = 340 units reach 610,
  // where the right padding starts.
  ExpectRect(Placed(g->Find("b")), 270, 0, 340, 100, "b");
  EXPECT_EQ(g->Find("free")->transform().sizeDelta, (Vector2{5, 5})) << "ignored by the layout";
}

TEST_F(LayoutTest, GridWithFixedColumnsAndAFitterSizesItsContent) {
  std::string kids;
  // Writes {"name":"c0"} to {"name":"c6"} with a comma before each but the first. Seven cells in
  // three columns fill two rows and start a third.
  for (int i = 0; i < 7; ++i) kids += std::string(i ? "," : "") + R"({"name":"c)" + std::to_string(i) + R"("})";
  GameObject* g = Build(R"({"name":"grid","rect":{"anchor":"top","size":[0,0]},"components":[
      {"type":"GridLayoutGroup","cellSize":[100,80],"spacing":[10,6],"padding":[5,5,8,8],"constraint":"fixedColumnCount","constraintCount":3},
      {"type":"ContentSizeFitter","horizontalFit":"preferred","verticalFit":"preferred"}],"children":[)" + kids + "]}");
  EXPECT_NEAR(g->transform().size().x, 5 + 3 * 100 + 2 * 10 + 5, 0.01);
  EXPECT_NEAR(g->transform().size().y, 8 + 3 * 80 + 2 * 6 + 8, 0.01);
  ExpectRect(Placed(g->Find("c0")), 5, 8, 100, 80, "c0");
  // Cells step by 110 across and 86 down. Counting from 0, index 4 is row 1, column 1, so 5 + 110
  // = 115 and 8 + 86 = 94.
  ExpectRect(Placed(g->Find("c4")), 115, 94, 100, 80, "c4: second row, second column");
  ExpectRect(Placed(g->Find("c6")), 5, 180, 100, 80, "c6: third row");
}

TEST_F(LayoutTest, ListOfClonedViewsGrowsItsContent) {
  GameObject* g = Build(R"({"name":"content","rect":{"anchor":"top","pivot":[0.5,1],"size":[300,0]},"components":[
      {"type":"VerticalLayoutGroup","spacing":10,"childControlHeight":false,"childForceExpandHeight":false},
      {"type":"ContentSizeFitter","verticalFit":"preferred"}],
    "children":[{"name":"row","rect":{"size":[300,60]}}]})");
  EXPECT_NEAR(g->transform().size().y, 60, 0.01);
  for (int i = 0; i < 4; ++i) Instantiate(g->Find("row"), g);
  // Needed because the clones are added after Build's own layout pass.
  UpdateLayout();
  EXPECT_NEAR(g->transform().size().y, 5 * 60 + 4 * 10, 0.01);
  EXPECT_NEAR(Placed(g->children().back().get()).y, 4 * 70, 0.01);
}

TEST_F(LayoutTest, TextReportsItsPreferredSizeToAFitter) {
  GameObject* g = Build(R"({"name":"label","rect":{"size":[0,0]},"components":[
      {"type":"Text","text":"Hello","fontSize":40,"font":"Bold"},{"type":"ContentSizeFitter","horizontalFit":"preferred","verticalFit":"preferred"}]})");
  auto* text = g->GetComponent<Text>();
  float w = g->transform().size().x;
  EXPECT_GT(w, 80);
  EXPECT_LT(w, 140);
  EXPECT_NEAR(g->transform().size().y, text->preferredHeight(), 0.01);
  text->SetText("Hello Hello");
  UpdateLayout();
  // Two words and the space between them need more than twice the width of one.
  EXPECT_GT(g->transform().size().x, 2 * w);
}

TEST_F(LayoutTest, WrappedTextGetsTallerAndBestFitShrinks) {
  GameObject* g = Build(R"({"name":"body","rect":{"size":[300,100]},"components":[
      {"type":"Text","text":"Dress the doll for the theme and win the battle","fontSize":40,"wrap":true}]})");
  auto* text = g->GetComponent<Text>();
  EXPECT_GE(text->lineCount(), 3);
  EXPECT_GT(text->preferredHeight(), 100);
  for (int i = 0; i < text->lineCount(); ++i) EXPECT_LE(text->LineWidth(i), 300.5f) << "line " << i;
  // The same text and box now choose a font size from 12 to 40. No layout pass follows, so the
  // text must work out the new size when asked.
  text->bestFit = true;
  text->minSize = 12;
  text->maxSize = 40;
  EXPECT_LT(text->fittedFontSize(), 40);
  EXPECT_LE(text->preferredHeight(), 100.5f) << "best fit makes it fit";
  EXPECT_GE(text->fittedFontSize(), 12);
}

// ---------------------------------------------------------------- canvas scaler

struct ScalerCase {
  int w, h;
  CanvasScaler::MatchMode mode;
  // Matters only for MatchWidthOrHeight: 0 follows the width, 1 the height.
  float weight;
  float canvasW, canvasH;
};

class ScalerTest : public test::PresentationTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTest, CanvasSizeFollowsTheMatchRule) {
  const ScalerCase& c = GetParam();
  App::SetScreenSize(c.w, c.h);
  GameObject* canvas = MakeCanvas();
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  scaler->screenMatchMode = c.mode;
  scaler->matchWidthOrHeight = c.weight;
  UpdateLayout();
  Vector2 size = canvas->transform().size();
  EXPECT_NEAR(size.x, c.canvasW, 0.05);
  EXPECT_NEAR(size.y, c.canvasH, 0.05);
  // Pixels per canvas unit, for example 1080 / 720 = 1.5.
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.w / c.canvasW, 1e-4);
  // The canvas fills the screen: 12.8 world units tall, whatever its size in canvas units.
  EXPECT_NEAR(canvas->transform().lossyScale().y * size.y, 12.8, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerTest,
    ::testing::Values(ScalerCase{720, 1280, CanvasScaler::MatchMode::Expand, 0, 720, 1280},
                      ScalerCase{1080, 1920, CanvasScaler::MatchMode::Expand, 0, 720, 1280},
                      ScalerCase{1080, 2340, CanvasScaler::MatchMode::Expand, 0, 720, 1560},
                      ScalerCase{1536, 2048, CanvasScaler::MatchMode::Expand, 0, 960, 1280},
                      // The tall-screen rule at 9:18 gives weight 1: 640 units of width stay visible.
                      ScalerCase{1080, 2160, CanvasScaler::MatchMode::MatchWidthOrHeight, 1, 640, 1280},
                      ScalerCase{1080, 2340, CanvasScaler::MatchMode::MatchWidthOrHeight, 0, 720, 1560},
                      ScalerCase{900, 1600, CanvasScaler::MatchMode::MatchWidthOrHeight, 0.5f, 720, 1280}));

TEST_F(LayoutTest, ScalerTellsWhenTheCanvasChangesSize) {
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  int raised = 0;
  scaler->onDimensionsChanged.Add([&] { ++raised; });
  test::RunFrames(3);
  EXPECT_EQ(raised, 0) << "the size has not changed since the canvas was made";
  App::SetScreenSize(1080, 2340);
  test::RunFrames(3);
  EXPECT_EQ(raised, 1);
  // A listener that switches the match mode (as the tall-screen rule does) takes effect at once.
  scaler->onDimensionsChanged.Add([&] {
    scaler->screenMatchMode = CanvasScaler::MatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 1;
  });
  // Under Expand this screen first gives 720 x 1440, which raises the event. The listener's rule
  // then makes 640 x 1280 and raises it again, so the count goes from 1 to 3. The second call sets
  // the same values, so no further change follows.
  App::SetScreenSize(1080, 2160);
  test::RunFrames(1);
  EXPECT_NEAR(canvas->transform().size().x, 640, 0.05);
  EXPECT_EQ(raised, 3) << "raised again for the size the listener's rule made";
}
