// The widget gallery: a failed scenario step stops the game with its line and reason (the
// runner is run as a player would run it), and the gallery drawn headless at a phone's sizes
// fills the screen, clips its list to the viewport and dims only around the cut-out's hole.
// Set PINNET_SCREENSHOT_DIR to keep the pictures.
#include <SDL.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/PresentationWorld.h"

#include "app/Gallery.h"
#include "app/GameSetup.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------- the runner, as a process

struct GameRun {
  // Stays -1 when the process could not be started or was ended by a signal, so it never matches
  // the exit code of 1 that the step test expects.
  int exitCode = -1;
  std::string output;  // standard output and error
};

// Plays one script in a process of its own and returns once that process has ended. The script and
// the game's data both live under `dir`, so each caller's directory keeps its run apart from the
// others.
GameRun RunGallery(const std::string& script, const test::TempDir& dir) {
  std::filesystem::path file = dir.path() / "step.scn";
  test::WriteFile(file, script);
  // The dummy drivers let SDL start without a display or sound device. popen passes on standard
  // output only, so 2>&1 is what brings the error messages into the same text.
  std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '") + PINNET_BINARY +
                        "' --headless --seed 1 --gallery --data-dir '" + (dir.path() / "data").string() + "' --script '" +
                        file.string() + "' 2>&1";
  GameRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  // Reading to the end of the pipe comes first, so the process cannot block on a full pipe while
  // it is waited for. pclose gives a wait status, not an exit code, hence the macros below.
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct StepCase {
  const char* name;
  const char* script;
  // Searched for as a substring of the output. The closing newline is part of the text, so a
  // message with anything after the expected reason does not match.
  const char* failure;  // what the message says; none: the script passes
};

// Line 1 of every script is a comment.
const StepCase kSteps[] = {
    // A reachable tap, and what it did is there for the very next step.
    {"ReachableTap", "tap buttonTap\nexpect buttonTap/label text \"Tapped 1\"\n", nullptr},
    {"CoveredByAPanel", "expect buttonCovered visible\ntap buttonCovered\nexpect buttonCovered/label text \"Covered\"\n",
     "line 3: `tap buttonCovered`: Gallery/UICanvas/screen/body/buttons/buttonCovered is covered by "
     "Gallery/UICanvas/screen/body/buttons/coverNote\n"},
    {"ClippedByTheList", "tap row3\n",
     "line 2: `tap row3`: Gallery/UICanvas/screen/body/listSection/list/viewport/content/row3 is clipped away by "
     "Gallery/UICanvas/screen/body/listSection/list/viewport\n"},
    {"SwitchedOff", "tap rowTemplate\n",
     "line 2: `tap rowTemplate`: Gallery/UICanvas/screen/body/listSection/list/viewport/content/rowTemplate is switched off\n"},
    {"NumberNotAsExpected", "expect-number scrollOffset > 10\n",
     "line 2: `expect-number scrollOffset > 10`: scrollOffset shows \"Scrolled 0\": 0 is not > 10\n"},
};

// GoogleTest finds this by name to print the parameter; without it a failure would show the
// struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class GalleryStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(GalleryStepTest, FailedStepStopsTheScriptWithItsReason) {
  SKIP_WITHOUT_PROCESSES("runs the gallery as a game of its own");
  const StepCase& c = GetParam();
  test::TempDir dir("gallery-step");
  // A step after the one under test must not run: it would fail with a message of its own.
  GameRun r = RunGallery(std::string("# one step under test\n") + c.script + "expect nothingHere exists\n", dir);
  EXPECT_EQ(r.exitCode, 1) << r.output;
  if (!c.failure) {
    EXPECT_NE(r.output.find("`expect nothingHere exists`: nothing at nothingHere"), std::string::npos)
        << "every step before the last passed\n" << r.output;
    return;
  }
  EXPECT_NE(r.output.find(c.failure), std::string::npos) << "expected: " << c.failure << "got:\n" << r.output;
  EXPECT_EQ(r.output.find("nothingHere"), std::string::npos) << "the script went on after the failed step\n" << r.output;
}

INSTANTIATE_TEST_SUITE_P(Steps, GalleryStepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- drawn headless

using Pixels = std::vector<uint32_t>;

// Copies the surface into rows of exactly `w` pixels. The pitch is in bytes and may include
// padding, so a source row is pitch / 4 pixels long. Without a surface the result is empty.
Pixels Grab() {
  SDL_Surface* s = Renderer::OffscreenSurface();
  Pixels p;
  if (!s) return p;
  p.resize(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) p[static_cast<size_t>(y) * s->w + x] = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  return p;
}

// Sum of the three colour channels, 0 to 765; alpha is left out.
int Brightness(uint32_t v) {
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, Renderer::OffscreenSurface()->format, &r, &g, &b, &a);
  return r + g + b;
}

// A screen rectangle (pixels, y up) as surface rows and columns, grown by `margin` pixels.
struct Box {
  int x0, y0, x1, y1;  // surface pixels, y down, half-open
  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
// Rounds outwards, so a partly covered pixel belongs to the box, and flips y. On a 1280 pixel high
// screen, y 100.4 with height 50 gives rows 1129 to 1180, and a margin of 2 makes that 1127 to
// 1182. A negative margin shrinks the box.
Box BoxOf(const GameObject* g, int margin) {
  Rect r = RectTransformUtility::ScreenRect(g->transform());
  int h = Renderer::Height();
  return {static_cast<int>(std::floor(r.x)) - margin, h - static_cast<int>(std::ceil(r.y + r.height)) - margin,
          static_cast<int>(std::ceil(r.x + r.width)) + margin, h - static_cast<int>(std::floor(r.y)) + margin};
}

// Pixels that differ between two pictures outside (or inside) a box.
int Differences(const Pixels& a, const Pixels& b, const Box& box, bool inside) {
  int w = Renderer::Width(), n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    // Index back to column and row: at a width of 720, pixel 1450 is column 10 of row 2.
    int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
    if (box.Contains(x, y) == inside && a[i] != b[i]) ++n;
  }
  return n;
}

class GalleryDrawTest : public test::PresentationTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    auto [w, h] = GetParam();
    App::SetScreenSize(w, h);
    app::RegisterComponents();
    app::BuildGallery();
    EnableDrawing();
    // The opening animations end by the thirtieth frame; a picture whose size settles as they
    // end is made at that size a frame or two later.
    test::RunFrames(40);
    screen_ = World::Find("Gallery/UICanvas/screen");
    ASSERT_NE(screen_, nullptr);
  }
  GameObject* Node(const char* path) {
    GameObject* g = screen_->Find(path);
    EXPECT_NE(g, nullptr) << path;
    return g;
  }
  float Scale() const { return CanvasLayoutScale(screen_); }
  GameObject* screen_ = nullptr;
};

TEST_P(GalleryDrawTest, ScreenshotIsWritten) {
  auto [w, h] = GetParam();
  test::TempDir tmp("gallery-shots");
  const char* keep = std::getenv("PINNET_SCREENSHOT_DIR");
  std::string file = (keep ? std::string(keep) : tmp.str()) + "/gallery_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
  // Screenshot returns an error text, empty on success.
  ASSERT_EQ(Screenshot(file), "");
  EXPECT_GT(std::filesystem::file_size(file), 50000u) << "a screen full of pictures and text";
  SDL_Surface* s = Renderer::OffscreenSurface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, w);
  EXPECT_EQ(s->h, h);
}

TEST_P(GalleryDrawTest, LayoutFillsTheScreenAndTheListTakesTheExtraHeight) {
  float scale = Scale();
  float canvasHeight = App::ScreenHeight() / scale;
  Rect body = RectTransformUtility::ScreenRect(Node("body")->transform());
  Rect first = RectTransformUtility::ScreenRect(Node("body/images")->transform());
  Rect last = RectTransformUtility::ScreenRect(Node("body/dragRow")->transform());
  EXPECT_NEAR(first.y + first.height, body.y + body.height, 1.0f) << "the rows start at the top of the body";
  EXPECT_NEAR(last.y, body.y, 1.0f) << "and reach down to its bottom";
  EXPECT_NEAR(last.y / scale, 60, 0.5f) << "clear of the gesture bar, on every screen";
  Rect title = RectTransformUtility::ScreenRect(Node("header/title")->transform());
  EXPECT_NEAR((App::ScreenHeight() - (title.y + title.height)) / scale, 26, 0.5f) << "the title sits at the top";
  Rect list = RectTransformUtility::ScreenRect(Node("body/listSection/list")->transform());
  // At a scale of 1.5, a screen of 2340 pixels is 1560 units high, so the list must have at least
  // 200 + 280 = 480 units, less the tolerance.
  EXPECT_GE(list.height / scale, 200 + (canvasHeight - 1280) - 0.5f) << "a taller screen shows more of the list";
}

TEST_P(GalleryDrawTest, ListDrawsNothingOutsideItsViewport) {
  GameObject* viewport = Node("body/listSection/list/viewport");
  GameObject* content = Node("body/listSection/list/viewport/content");
  // Rows straddling both edges of the viewport.
  content->transform().anchoredPosition.y = 150;
  DrawNow();
  Pixels withRows = Grab();
  // Only the rows change between the two pictures, so each differing pixel is one they drew.
  content->SetActive(false);
  DrawNow();
  Pixels without = Grab();
  Box box = BoxOf(viewport, 0);
  // Guards the next check, which would also pass if no row were drawn at all.
  EXPECT_GT(Differences(withRows, without, box, true), 1000) << "the rows are drawn inside";
  EXPECT_EQ(Differences(withRows, without, box, false), 0) << "and not a pixel of them outside";
}

TEST_P(GalleryDrawTest, CutOutDimsAroundItsHoleAndOnlyOnItsStage) {
  GameObject* guide = Node("body/misc/tileCutout/stage/guide");
  GameObject* stage = Node("body/misc/tileCutout/stage");
  DrawNow();
  Pixels dimmed = Grab();
  guide->SetActive(false);
  DrawNow();
  Pixels plain = Grab();
  // One pixel smaller on each side, so blended pixels on the hole's rim are not compared.
  Box hole = BoxOf(guide, -1);
  Box onStage = BoxOf(stage, 0);
  EXPECT_EQ(Differences(dimmed, plain, onStage, false), 0) << "the overlay stays on its stage";
  EXPECT_EQ(Differences(dimmed, plain, hole, true), 0) << "the hole shows what is under it as it is";
  // Around the hole the stage is darker.
  int w = Renderer::Width();
  int darker = 0, samples = 0;
  for (int y = onStage.y0 + 2; y < onStage.y1 - 2; y += 3) {
    for (int x = onStage.x0 + 2; x < onStage.x1 - 2; x += 3) {
      // Two pixels around the hole are left out too, as its edge may be only partly dimmed.
      if (BoxOf(guide, 2).Contains(x, y)) continue;
      size_t i = static_cast<size_t>(y) * w + x;
      ++samples;
      // A plain brightness of 600 must fall below 450. A point at 150 or less could never pass, so
      // the stage has to be light.
      if (Brightness(dimmed[i]) + 150 < Brightness(plain[i])) ++darker;
    }
  }
  // Without enough samples the comparison below could pass as 0 == 0.
  ASSERT_GT(samples, 50);
  EXPECT_EQ(darker, samples) << "every sampled point around the hole is dimmed";
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryDrawTest, ::testing::Values(std::pair{720, 1280}, std::pair{1080, 2340}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
