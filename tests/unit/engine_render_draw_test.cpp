// What the renderer puts into the off-screen surface: drawing order, group alpha, culling,
// exact masks, fills, seamless slicing, clean edges, foreshortening, rasterisation at the drawn
// size, text, and what --no-draw and a world reset leave behind.
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "support/PresentationWorld.h"

#include "engine/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

// Builds small scenes, draws them into the off-screen target and reads pixels back, beside pointer
// hits and the renderer's counts of rasterised pictures and texture bytes. SetUp turns drawing on,
// makes a canvas and gives the camera a white background, so a pixel nothing covers reads 255,
// 255, 255. Tests place boxes relative to the canvas centre, then call DrawNow or run frames, and
// sample through At, which puts that centre at pixel (360, 640). The texture budget is shared
// through the renderer, so tests that lower it put the default back at their end.
class DrawTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    EnableDrawing();
    canvas = MakeCanvas();
    World::FindObjectOfType<Camera>()->backgroundColor = Color::White();
  }
  static Vector2 At(float x, float y) { return {360 + x, 640 + y}; }
  // A null parent means the canvas. The Image gets no sprite here, so it draws as a plain
  // rectangle of the colour, and boxes made later cover earlier ones unless a test changes the
  // order.
  GameObject* Box(const char* name, GameObject* parent, Vector2 pos, Vector2 size, Color c) {
    GameObject* g = MakeRect(name, parent ? parent : canvas, pos, size);
    g->AddComponent<Image>()->color = c;
    return g;
  }
  GameObject* canvas = nullptr;
};

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Each channel is compared on its own. The default tolerance absorbs rounding in blends, such as
// 127.5 landing on 127 or 128.
bool Near(test::Rgb p, int r, int g, int b, int tol = 3) {
  return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

// A picture file of our own, outside the content folder.
std::shared_ptr<Sprite> WriteSvg(const test::TempDir& dir, const std::string& name, const std::string& body, float w, float h) {
  auto file = dir.path() / (name + ".svg");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // anything can read the file. Size and viewBox agree, so one unit in the body is one unit of the
  // sprite.
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w
                      << " " << h << "\">" << body << "</svg>";
  auto s = std::make_shared<Sprite>();
  s->path = "test/" + name;
  s->file = file;
  s->vector = true;
  s->width = w;
  s->height = h;
  return s;
}

// The whole picture as the rasteriser makes it at w x h, in RGBA; none when it cannot.
SDL_Surface* WholeRaster(const Sprite& sprite, int w, int h) {
  SDL_RWops* file = SDL_RWFromFile(sprite.file.string().c_str(), "rb");
  if (!file) return nullptr;
  SDL_Surface* whole = IMG_LoadSizedSVG_RW(file, w, h);
  SDL_RWclose(file);
  if (!whole) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(whole);
  return rgba;
}

}  // namespace

// The setup runs after both boxes exist and before the only draw, so each case is one change to
// the same starting scene.
struct OrderCase {
  const char* what;
  std::function<void(GameObject* canvas, GameObject* red, GameObject* blue)> setup;
  int r, g, b;  // colour where the two overlap
};

// DrawTest is already a GoogleTest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class DrawOrderTest : public DrawTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, OverlapShowsTheRightColour) {
  // Red spans x -150 to 50 and blue -50 to 150, so the centre sampled below lies in both. Blue is
  // made second and wins when the setup does nothing.
  GameObject* red = Box("red", nullptr, {-50, 0}, {200, 200}, kRed);
  GameObject* blue = Box("blue", nullptr, {50, 0}, {200, 200}, kBlue);
  GetParam().setup(canvas, red, blue);
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(0, 0)), GetParam().r, GetParam().g, GetParam().b))
      << GetParam().what << ": got " << PixelAt(At(0, 0)).r << "," << PixelAt(At(0, 0)).g << "," << PixelAt(At(0, 0)).b;
}

// Half-transparent blue over red leaves 127.5 in both channels, expected as 128. At a quarter, red
// keeps 0.75 x 255 = 191 and blue gets 64. The culling case clears only layer bit 5 from the mask,
// and both boxes vanish, leaving the background.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(
        OrderCase{"hierarchy order", [](GameObject*, GameObject*, GameObject*) {}, 0, 0, 255},
        OrderCase{"sibling moved last", [](GameObject*, GameObject* r, GameObject*) { r->transform().SetAsLastSibling(); }, 255, 0, 0},
        OrderCase{"nested canvas sorted above",
                  [](GameObject*, GameObject* r, GameObject*) {
                    auto* c = r->AddComponent<Canvas>();
                    c->overrideSorting = true;
                    c->sortingOrder = 5;
                  },
                  255, 0, 0},
        OrderCase{"nested canvas without override stays in order",
                  [](GameObject*, GameObject* r, GameObject*) { r->AddComponent<Canvas>()->sortingOrder = 5; }, 0, 0, 255},
        OrderCase{"sorting groups by order",
                  [](GameObject*, GameObject* r, GameObject*) { r->AddComponent<SortingGroup>()->sortingOrder = 2; }, 255, 0, 0},
        OrderCase{"group alpha blends", [](GameObject*, GameObject*, GameObject* b) { b->AddComponent<CanvasGroup>()->alpha = 0.5f; }, 128, 0, 128},
        OrderCase{"colour alpha blends", [](GameObject*, GameObject*, GameObject* b) { b->GetComponent<Image>()->color.a = 0.25f; }, 191, 0, 64},
        OrderCase{"fade multiplier", [](GameObject*, GameObject*, GameObject* b) { b->GetComponent<Image>()->CrossFadeAlpha(0, 0, true); }, 255, 0, 0},
        OrderCase{"culled by the camera",
                  [](GameObject*, GameObject*, GameObject*) { World::FindObjectOfType<Camera>()->SetCullingMask(~(1u << 5)); }, 255, 255, 255}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DrawTest, RectMaskClipsOnExactPixels) {
  GameObject* mask = MakeRect("mask", canvas, {0, 0}, {100, 60});  // pixels 310..410 x 610..670
  mask->AddComponent<RectMask2D>();
  // The fill is far larger than the mask on every side, so the edges found below are the mask's
  // and not its own.
  Box("fill", mask, {0, 0}, {400, 400}, kRed);
  DrawNow();
  // Samples sit at pixel centres: 309.5 is the last column outside the mask and 310.5 the first
  // inside, so an edge off by one pixel fails.
  EXPECT_TRUE(Near(PixelAt({310.5f, 640}), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt({309.5f, 640}), 255, 255, 255));
  EXPECT_TRUE(Near(PixelAt({409.5f, 640}), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt({410.5f, 640}), 255, 255, 255));
  EXPECT_TRUE(Near(PixelAt({360, 669.5f}), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt({360, 670.5f}), 255, 255, 255));
}

TEST_F(DrawTest, CutOutDarkensAllButItsMask) {
  Box("button", nullptr, {0, 0}, {100, 100}, kRed);
  GameObject* hole = MakeRect("hole", canvas, {0, 0}, {120, 120});
  // The mask's own image gives the shape of the hole but must not be painted, or it would cover
  // the button and the background seen through it.
  hole->AddComponent<Mask>()->showMaskGraphic = false;
  hole->AddComponent<Image>();
  GameObject* dim = Box("dim", hole, {0, 0}, {3000, 3000}, Color{0, 0, 0, 0.5f});
  // With cutout set, the image draws where its mask is not. The hole spans -60 to 60 and the
  // button -50 to 50, so x 55 lies between their edges and 65 is dimmed to half of white, about
  // 128.
  dim->GetComponent<Image>()->cutout = true;
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(0, 0)), 255, 0, 0)) << "seen through the hole";
  EXPECT_TRUE(Near(PixelAt(At(55, 0)), 255, 255, 255)) << "inside the hole beside the button";
  EXPECT_TRUE(Near(PixelAt(At(65, 0)), 128, 128, 128)) << "just outside the hole";
  EXPECT_TRUE(Near(PixelAt({2, 2}), 128, 128, 128)) << "out to the screen's corner";
}

struct FillCase {
  Image::FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  Vector2 filled, empty;  // local points (the image spans -100..100)
};

class FillTest : public DrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillsTheRightPart) {
  const FillCase& c = GetParam();
  GameObject* g = Box("bar", nullptr, {0, 0}, {200, 200}, kBlue);
  auto* img = g->GetComponent<Image>();
  img->type = Image::Type::Filled;
  img->fillMethod = c.method;
  img->fillOrigin = c.origin;
  img->fillAmount = c.amount;
  img->fillClockwise = c.clockwise;
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(c.filled.x, c.filled.y)), 0, 0, 255));
  EXPECT_TRUE(Near(PixelAt(At(c.empty.x, c.empty.y)), 255, 255, 255));
}

// The points sit close to the fill's edge. A quarter from the left fills x -100 to -50, so -60 is
// blue and -40 is white. In the last case 0.6 is 216 degrees clockwise from the bottom: (-80, 80)
// lies at 135 degrees and is filled, while (80, 80) lies at 225 and stays empty.
INSTANTIATE_TEST_SUITE_P(Cases, FillTest,
                         ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0, 0.25f, true, {-60, 0}, {-40, 0}},
                                           FillCase{Image::FillMethod::Horizontal, 1, 0.25f, true, {60, 0}, {40, 0}},
                                           FillCase{Image::FillMethod::Vertical, 0, 0.5f, true, {0, -10}, {0, 10}},
                                           FillCase{Image::FillMethod::Vertical, 1, 0.5f, true, {0, 10}, {0, -10}},
                                           FillCase{Image::FillMethod::Radial360, 2, 0.25f, true, {50, 50}, {-50, 50}},
                                           FillCase{Image::FillMethod::Radial360, 2, 0.25f, false, {-50, 50}, {50, 50}},
                                           FillCase{Image::FillMethod::Radial360, 0, 0.6f, true, {-80, 80}, {80, 80}}));

TEST_F(DrawTest, SlicedPanelStretchesWithoutSeams) {
  GameObject* g = Box("panel", nullptr, {0, 0}, {600, 300}, Color::White());
  auto* img = g->GetComponent<Image>();
  img->SetSprite(LoadSprite("art/ui/panel_plain"));
  img->type = Image::Type::Sliced;
  DrawNow();
  // The panel's own centre is the reference, so the test doesn't depend on which colour the
  // picture uses.
  test::Rgb centre = PixelAt(At(0, 0));
  // The sweep stops 60 units short of each side, which keeps it off the outline while still
  // crossing the joins between slices.
  for (float x = -240; x <= 240; x += 1) {
    auto p = PixelAt(At(x, 0));
    ASSERT_TRUE(Near(p, centre.r, centre.g, centre.b, 2)) << "a seam at x " << x;
  }
  for (float y = -60; y <= 60; y += 1) {
    auto p = PixelAt(At(0, y));
    ASSERT_TRUE(Near(p, centre.r, centre.g, centre.b, 2)) << "a seam at y " << y;
  }
  // The border keeps its drawn size: the white outline runs from 2 to 8 units in from the left edge.
  EXPECT_GT(PixelAt(At(-300 + 5, 0)).sum(), 3 * 252);
  // Eleven units in is past the outline's inner edge at 8, so the panel's darker fill must show
  // again. An outline drawn too thick would still be white here.
  EXPECT_LT(PixelAt(At(-300 + 11, 0)).sum(), 3 * 248);
}

TEST_F(DrawTest, VectorEdgesHaveNoDarkFringe) {
  test::TempDir dir("svg");
  auto disc = WriteSvg(dir, "disc", "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#ffffff\"/>", 100, 100);
  // An odd size for a 100-unit picture, together with the rotation below, makes the disc's edge
  // fall across pixels instead of along them.
  GameObject* g = Box("disc", nullptr, {0, 0}, {137, 137}, Color::White());
  g->GetComponent<Image>()->SetSprite(disc);
  g->transform().localEulerAngles = {0, 0, 17};  // edges between pixels, rotated
  DrawNow();
  // Starts at pure white, the highest possible sum, and only falls. A fringe would show as edge
  // pixels mixed with the black of fully transparent neighbours.
  int darkest = 3 * 255;
  for (float y = -70; y <= 70; y += 1)
    for (float x = -70; x <= 70; x += 1) darkest = std::min(darkest, PixelAt(At(x, y)).sum());
  EXPECT_GE(darkest, 3 * 252) << "white on white stays white at the anti-aliased edge";
}

TEST_F(DrawTest, SpritesAreRasterisedAtTheDrawnSizeAndAgainWhenItChanges) {
  GameObject* g = Box("icon", nullptr, {0, 0}, {128, 128}, Color::White());
  g->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_coin"));
  // The statistics describe the latest frame only, so the first frame may rasterise and the second
  // must find the picture cached.
  test::RunFrames(2);
  EXPECT_EQ(Renderer::FrameStats().rasterised, 0) << "cached after the first frame";
  App::SetScreenSize(1440, 2560);  // twice the pixels per unit
  test::RunFrames(1);
  EXPECT_EQ(Renderer::FrameStats().rasterised, 1) << "the old picture is half the size: rasterised again at once";
  // A scale animation draws scaled copies and rasterises exactly once it holds still.
  int during = 0;
  for (int i = 1; i <= 10; ++i) {
    // The scale grows from 1.02 to 1.20, a new drawn size on every frame, so a picture made for
    // each size would be counted ten times.
    g->transform().localScale = {1 + 0.02f * i, 1 + 0.02f * i, 1};
    test::RunFrames(1);
    during += Renderer::FrameStats().rasterised;
  }
  EXPECT_EQ(during, 0);
  // Four still frames are summed, so the test fixes that one rasterisation happens but not in
  // which frame.
  int after = 0;
  for (int i = 0; i < 4; ++i) {
    test::RunFrames(1);
    after += Renderer::FrameStats().rasterised;
  }
  EXPECT_EQ(after, 1);
}

TEST_F(DrawTest, RotationAboutTheVerticalAxisForeshortens) {
  GameObject* g = Box("page", nullptr, {0, 0}, {200, 100}, kRed);
  // The 200-unit width shrinks to 100, so the edges move from 100 to 50 on each side and the
  // samples at 45 and 55 straddle the new one.
  g->transform().localEulerAngles = {0, 60, 0};  // cos 60 = half as wide
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(45, 0)), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(At(55, 0)), 255, 255, 255));
  EXPECT_EQ(EventSystem::Raycast(At(55, 0)), nullptr) << "hits follow what is drawn";
  EXPECT_EQ(EventSystem::Raycast(At(45, 0)), g);
}

TEST_F(DrawTest, TextDrawsInItsColourWithAnOutline) {
  GameObject* g = MakeRect("label", canvas, {0, 0}, {400, 120});
  auto* t = g->AddComponent<Text>();
  t->SetText("Pinnet");
  t->font = "Bold";
  t->fontSize = 80;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = kBlue;
  t->outline = true;
  t->outlineColor = kRed;
  t->outlineWidth = 4;
  DrawNow();
  int blue = 0, red = 0;
  for (float y = -60; y <= 60; y += 2)
    for (float x = -200; x <= 200; x += 2) {
      auto p = PixelAt(At(x, y));
      // Pixels where blue, red and white blend at the edges fall outside the tolerance and count
      // for neither. The thresholds are small against the 61 x 201 = 12261 samples taken.
      if (Near(p, 0, 0, 255, 10)) ++blue;
      if (Near(p, 255, 0, 0, 10)) ++red;
    }
  EXPECT_GT(blue, 300);
  EXPECT_GT(red, 150);
  EXPECT_TRUE(Near(PixelAt(At(0, 58)), 255, 255, 255)) << "centred: nothing at the top of the rectangle";
}

TEST_F(DrawTest, WithoutDrawingNothingIsRasterisedButHitsAreExact) {
  EnableDrawing(false);
  // SetUp has already turned drawing on, so whatever the renderer holds is released first. The
  // null target and zero bytes below then speak for these five frames alone.
  Renderer::Shutdown();
  GameObject* g = Box("button", nullptr, {100, 0}, {100, 100}, kRed);
  g->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/button_pink"));
  test::RunFrames(5);
  EXPECT_EQ(Renderer::Target(), nullptr);
  EXPECT_EQ(Renderer::TextureBytes(), 0u);
  // The button is centred at 100 and 100 wide, so it spans 50 to 150 and x 140 is a hit near its
  // edge.
  EXPECT_EQ(EventSystem::Raycast(At(140, 0)), g);
  test::TempDir dir("shot");
  EXPECT_EQ(Screenshot((dir.path() / "a.png").string()), "") << "a screenshot still draws on request";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "a.png"));
}

TEST_F(DrawTest, WorldResetLeavesNothingBehind) {
  Box("a", nullptr, {0, 0}, {100, 100}, kRed);
  DrawNow();
  EXPECT_GT(DrawList::ItemCount(), 0u);
  // The reset also removes the canvas, so the fixture's pointer must be assigned anew before Box
  // uses it as the default parent.
  World::Reset();
  EXPECT_EQ(DrawList::ItemCount(), 0u);
  EXPECT_EQ(EventSystem::Raycast(At(0, 0)), nullptr);
  canvas = MakeCanvas();
  // It stands exactly where the first box stood, so a leftover of that one would show up in the
  // pixel or in the hit.
  GameObject* b = Box("b", nullptr, {0, 0}, {100, 100}, kBlue);
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(0, 0)), 0, 0, 255));
  EXPECT_EQ(EventSystem::Raycast(At(0, 0)), b);
}

TEST_F(DrawTest, RasterisedSpritesStayWithinTheTextureBudget) {
  // One MiB, or 1048576 bytes. The twenty sizes below run from 200 to 352 pixels square and would
  // need about 6.3 million bytes together, so old ones have to go.
  const size_t budget = size_t(1) << 20;
  Renderer::SetTextureBudget(budget);
  GameObject* g = Box("icon", nullptr, {0, 0}, {200, 200}, Color::White());
  g->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_star"));
  size_t most = 0;
  for (int i = 0; i < 20; ++i) {
    g->transform().sizeDelta = {200.0f + 8 * i, 200.0f + 8 * i};  // ~200 KB a size
    // Several frames at each size leave time for the new picture to be made after the size stops
    // changing. The peak is read once after each group.
    test::RunFrames(4);
    most = std::max(most, Renderer::TextureBytes());
  }
  EXPECT_LE(most, budget) << "old sizes go before a new one would pass the budget";
  EXPECT_GE(Renderer::TextureBytes(), size_t(352 * 352 * 4)) << "the size in use stays";
  // The budget isn't part of the world, so a lowered one would carry over into later tests.
  Renderer::SetTextureBudget(Renderer::kDefaultTextureBudget);
}

// Rasterisations summed over `frames` frames.
static int RasterisedOver(int frames, const std::function<void(int)>& step = nullptr) {
  int n = 0;
  for (int i = 0; i < frames; ++i) {
    // The step runs before its frame, so the change it makes is already in what that frame draws
    // and counts.
    if (step) step(i);
    test::RunFrames(1);
    n += Renderer::FrameStats().rasterised;
  }
  return n;
}

TEST_F(DrawTest, EveryRequestThatRasterisesToOneSizeSharesOnePicture) {
  // A curtain stretched from a seventh of its width to all of it, as when it closes: its height
  // decides the rasterised size throughout, so every width draws the one picture.
  GameObject* curtain = Box("curtain", nullptr, {0, 0}, {180, 780}, Color::White());
  curtain->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/curtain_left"));
  // The scale goes from 0.14 at i = 0 to exactly 1 at i = 39, widths of 25.2 to 180. The count
  // covers the first draw too, so no later width may add another.
  EXPECT_EQ(RasterisedOver(40, [&](int i) { curtain->transform().localScale = {0.14f + 0.86f * i / 39, 1, 1}; }), 1);
  // A hidden curtain is no longer drawn, but its picture stays cached. Its bytes become the
  // baseline for the sum below.
  curtain->SetActive(false);
  const size_t oneCurtain = Renderer::TextureBytes();
  // Two images at one size, and sizes a pixel apart that keep a square picture square.
  auto coin = LoadSprite("art/ui/icon_coin");
  Box("a", nullptr, {-150, 0}, {101, 100}, Color::White())->GetComponent<Image>()->SetSprite(coin);
  Box("b", nullptr, {0, 0}, {101, 101}, Color::White())->GetComponent<Image>()->SetSprite(coin);
  Box("c", nullptr, {150, 0}, {101, 101}, Color::White())->GetComponent<Image>()->SetSprite(coin);
  EXPECT_EQ(RasterisedOver(3), 1);
  // All three coins add one picture of 101 x 101 pixels at 4 bytes each, 40804 bytes, even though
  // one box is only 100 high.
  EXPECT_EQ(Renderer::TextureBytes(), oneCurtain + 101 * 101 * 4);
  // The rasteriser makes this one a pixel narrower than asked (125 x 43): still found again.
  Box("eyes", nullptr, {0, 200}, {126, 43}, Color::White())->GetComponent<Image>()->SetSprite(LoadSprite("art/doll/Eyes_0"));
  EXPECT_EQ(RasterisedOver(3), 1);
}

TEST_F(DrawTest, APictureMostlyOffTheTargetIsRasterisedWhereItShowsWithTheSamePixels) {
  // The loading background at twice its size, centred: a fifth of it shows.
  auto art = LoadSprite("art/ui/loading_bg");
  ASSERT_TRUE(art);
  const int w = static_cast<int>(art->width) * 2, h = static_cast<int>(art->height) * 2;
  GameObject* g = Box("art", nullptr, {0, 0}, {static_cast<float>(w), static_cast<float>(h)}, Color::White());
  g->GetComponent<Image>()->SetSprite(art);
  EXPECT_EQ(RasterisedOver(2), 1);
  EXPECT_LT(Renderer::TextureBytes(), size_t(w) * h) << "a part near the target's size, not the whole picture";
  // Every pixel as the whole picture would give it (over the white background).
  SDL_Surface* rgba = WholeRaster(*art, w, h);
  ASSERT_TRUE(rgba);
  const int left = (w - 720) / 2, top = (h - 1280) / 2;  // the target's corner in the picture
  int worst = 0;
  for (int y = 0; y < 1280; y += 23)
    for (int x = 0; x < 720; x += 19) {
      const auto* t = static_cast<const Uint8*>(rgba->pixels) + (top + y) * rgba->pitch + (left + x) * 4;
      auto over = [&](int c) { return (t[c] * t[3] + 255 * (255 - t[3]) + 127) / 255; };
      test::Rgb p = PixelAt({static_cast<float>(x), static_cast<float>(1279 - y)});
      worst = std::max({worst, std::abs(p.r - over(0)), std::abs(p.g - over(1)), std::abs(p.b - over(2))});
    }
  SDL_FreeSurface(rgba);
  EXPECT_LE(worst, 2);
  // Moved, the part no longer covers what shows: the whole picture once, then nothing more.
  EXPECT_EQ(RasterisedOver(10, [&](int i) { g->transform().anchoredPosition = {30.0f * (i + 1), 0}; }), 1);
}

TEST_F(DrawTest, AScreenPreparedOutOfSightIsMadeOverFramesInStripsAndOpensAsIfMadeWhole) {
  // A room's wall as large as the screen and an icon, under a screen being prepared; one step of
  // making a frame, so the wall comes in strips over several frames.
  Renderer::SetAheadFrameSeconds(0);
  struct Restore {
    ~Restore() { Renderer::SetAheadFrameSeconds(Renderer::kAheadFrameSeconds); }
  } restore;
  GameObject* screen = MakeRect("screen", canvas, {0, 0}, {720, 1280});
  auto wall = LoadSprite("art/rooms/room1_bg_middle");
  ASSERT_TRUE(wall);
  const float wallH = 1280, wallW = wallH * wall->width / wall->height;
  GameObject* g = Box("wall", screen, {0, 0}, {wallW, wallH}, Color::White());
  g->GetComponent<Image>()->SetSprite(wall);
  Box("icon", screen, {0, 0}, {128, 128}, Color::White())->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_coin"));
  DrawList::Prepare(screen);
  int frames = 0;
  for (; frames < 200 && !(frames > 0 && DrawList::Prepared()); ++frames) {
    test::RunFrames(1);
    ASSERT_TRUE(Near(PixelAt(At(0, 0)), 255, 255, 255, 0)) << "nothing of it is drawn while it is prepared";
    ASSERT_EQ(EventSystem::Raycast(At(0, 0)), nullptr) << "nor hit";
  }
  EXPECT_GT(frames, 2) << "made over several frames";
  EXPECT_TRUE(DrawList::Prepared());
  DrawList::EndPrepare(screen);
  EXPECT_EQ(RasterisedOver(1), 0) << "it opens with every picture made";
  EXPECT_EQ(EventSystem::Raycast(At(200, 0)), g);
  // The wall's pixels as the whole picture gives them (over the white background).
  const int w = static_cast<int>(std::lround(wallW)), h = static_cast<int>(wallH);
  SDL_Surface* rgba = WholeRaster(*wall, w, h);
  ASSERT_TRUE(rgba);
  const int left = (720 - rgba->w) / 2;  // the picture's left edge on the target
  int worst = 0;
  for (int y = 1; y < rgba->h - 1; y += 3)
    for (int x = 1; x < rgba->w - 1; x += 5) {
      if (std::abs(left + x - 360) < 70 && std::abs(y - 640) < 70) continue;  // the icon
      const auto* t = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      auto over = [&](int c) { return (t[c] * t[3] + 255 * (255 - t[3]) + 127) / 255; };
      test::Rgb p = PixelAt({static_cast<float>(left + x), static_cast<float>(1279 - y)});
      worst = std::max({worst, std::abs(p.r - over(0)), std::abs(p.g - over(1)), std::abs(p.b - over(2))});
    }
  SDL_FreeSurface(rgba);
  // A strip's edges of translucent shapes may come out a few levels apart; a strip out of place
  // would be off by far more.
  EXPECT_LE(worst, 8);
}

TEST_F(DrawTest, PreparedOutOfSightABackgroundsShownPartComesInStripsAndASizeInUseOutlivesTheNextOne) {
  // One step of making a frame, so anything large comes over several frames.
  Renderer::SetAheadFrameSeconds(0);
  struct Restore {
    ~Restore() { Renderer::SetAheadFrameSeconds(Renderer::kAheadFrameSeconds); }
  } restore;
  auto prepare = [](GameObject* screen, const std::function<void()>& change) {
    DrawList::Prepare(screen);
    int frames = 0;
    for (; frames < 300 && !(frames > 0 && DrawList::Prepared()); ++frames) test::RunFrames(1);
    if (change) {
      change();
      test::RunFrames(3);  // a size that changed is first drawn from the nearest one made
      for (; frames < 600 && !DrawList::Prepared(); ++frames) test::RunFrames(1);
    }
    return frames;
  };
  {
    // The loading background at twice its size: only the part that shows is made, in strips.
    GameObject* screen = MakeRect("screen", canvas, {0, 0}, {720, 1280});
    auto art = LoadSprite("art/ui/loading_bg");
    const float w = art->width * 2, h = art->height * 2;
    Box("art", screen, {0, 0}, {w, h}, Color::White())->GetComponent<Image>()->SetSprite(art);
    EXPECT_GT(prepare(screen, nullptr), 2) << "made over several frames";
    EXPECT_LT(Renderer::TextureBytes(), size_t(w) * size_t(h)) << "a part, not the whole picture";
    DrawList::EndPrepare(screen);
    EXPECT_EQ(RasterisedOver(1), 0) << "it opens with its picture made";
    Destroy(screen);
    test::RunFrames(2);
  }
  // A curtain drawn narrow (its height sets the size), then wide enough to need a larger picture
  // while still out of sight; shown narrow again (a closing curtain opening at its start), it
  // needs nothing new.
  GameObject* screen = MakeRect("screen", canvas, {0, 0}, {720, 1280});
  auto curtain = LoadSprite("art/ui/curtain_left");
  GameObject* g = Box("curtain", screen, {0, 0}, {curtain->width * 0.2f, curtain->height}, Color::White());
  g->GetComponent<Image>()->SetSprite(curtain);
  const size_t narrow = (prepare(screen, nullptr), Renderer::TextureBytes());
  prepare(screen, [&] { g->transform().sizeDelta = {curtain->width * 1.2f, curtain->height}; });
  EXPECT_GT(Renderer::TextureBytes(), narrow) << "the wide one is made";
  g->transform().sizeDelta = {curtain->width * 0.2f, curtain->height};
  DrawList::EndPrepare(screen);
  EXPECT_EQ(RasterisedOver(6), 0) << "the narrow one was kept";
}

TEST_F(DrawTest, APictureWhoseSizeSettlesIsDrawnFromTheNearOneWhileItsOwnIsMadeInStrips) {
  Renderer::SetAheadFrameSeconds(0);  // one step of making a frame
  struct Restore {
    ~Restore() { Renderer::SetAheadFrameSeconds(Renderer::kAheadFrameSeconds); }
  } restore;
  auto wall = LoadSprite("art/rooms/room1_bg_middle");
  ASSERT_TRUE(wall);
  const float wallH = 1000, wallW = wallH * wall->width / wall->height;
  GameObject* g = Box("wall", nullptr, {0, 0}, {wallW, wallH}, Color::White());
  g->GetComponent<Image>()->SetSprite(wall);
  EXPECT_EQ(RasterisedOver(2), 1);
  // It grows by a tenth and holds still: no frame stops to make it, none shows a hole.
  const float grown = 1.1f;
  int frames = 0, made = 0;
  for (; frames < 60 && made == 0; ++frames) {
    const float k = std::min(grown, 1 + 0.02f * (frames + 1));
    g->transform().localScale = {k, k, 1};
    test::RunFrames(1);
    made = Renderer::FrameStats().rasterised;
    ASSERT_FALSE(Near(PixelAt(At(0, 0)), 255, 255, 255, 0)) << "frame " << frames << " shows the wall";
  }
  EXPECT_EQ(made, 1);
  EXPECT_GT(frames, 5 + 3) << "made in strips over several frames once it settled";
  EXPECT_EQ(RasterisedOver(3), 0);
  // Then its pixels are those of the whole picture at that size (over the white background).
  // At the size it rasterises to: kept to its aspect, rounded on the longer side's scale.
  const float k = std::max(std::lround(wallW * grown) / wall->width, std::lround(wallH * grown) / wall->height);
  SDL_Surface* rgba = WholeRaster(*wall, static_cast<int>(std::lround(wall->width * k)), static_cast<int>(std::lround(wall->height * k)));
  ASSERT_TRUE(rgba);
  // Its corners on whole pixels, as drawn, give or take the rounding of a pixel.
  const int left = static_cast<int>(std::round(360 - wallW * grown / 2));
  const int top = static_cast<int>(std::round(640 + wallH * grown / 2)) - rgba->h;
  int worst = 255;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int at = 0;
      for (int y = 2; y < rgba->h - 2; y += 7)
        for (int x = 2; x < rgba->w - 2; x += 5) {
          const auto* t = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
          auto over = [&](int c) { return (t[c] * t[3] + 255 * (255 - t[3]) + 127) / 255; };
          test::Rgb p = PixelAt({static_cast<float>(left + dx + x), static_cast<float>(1279 - top - dy - y)});
          at = std::max({at, std::abs(p.r - over(0)), std::abs(p.g - over(1)), std::abs(p.b - over(2))});
        }
      worst = std::min(worst, at);
    }
  SDL_FreeSurface(rgba);
  EXPECT_LE(worst, 8) << "a strip's edges of translucent shapes may come out a few levels apart";
}

TEST_F(DrawTest, WhatOpaquePicturesDrawnLaterCoverIsLeftOutAndWhatShowsIsDrawnAsBefore) {
  // An opaque backdrop, a tinted icon, a stretched (scaled) icon across the middle, and two
  // covers, as curtains closing, leaving a gap of two columns and the two bottom rows.
  Box("backdrop", nullptr, {0, 0}, {720, 1280}, Color::White())->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/loading_bg"));
  Box("tinted", nullptr, {-200, 100}, {160, 160}, {1, 0.5f, 0.5f, 0.6f})->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_coin"));
  Box("stretched", nullptr, {0, -300}, {160, 60}, Color::White())->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_coin"));
  GameObject* left = Box("left", nullptr, {-181, 1}, {358, 1278}, kBlue);
  GameObject* right = Box("right", nullptr, {181, 1}, {358, 1278}, kRed);
  auto grab = [] {
    SDL_Surface* s = Renderer::OffscreenSurface();
    std::vector<uint32_t> px(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) std::memcpy(&px[static_cast<size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, s->w * 4u);
    return px;
  };
  RasterisedOver(3);
  const std::vector<uint32_t> covered = grab();
  const int coveredCalls = Renderer::FrameStats().drawCalls;
  left->SetActive(false);
  right->SetActive(false);
  RasterisedOver(1);
  const std::vector<uint32_t> open = grab();
  EXPECT_EQ(coveredCalls, Renderer::FrameStats().drawCalls + 1) << "the curtains drawn, the tinted icon under them not";
  int gap = 0, differ = 0, blue = 0;
  for (int y = 0; y < 1280; ++y)
    for (int x = 0; x < 720; ++x) {
      const size_t i = static_cast<size_t>(y) * 720 + x;
      if ((x == 359 || x == 360) || y >= 1278) {
        ++gap;
        differ += covered[i] != open[i];
      } else if (x < 358) {
        blue += (covered[i] & 0xFFFFFFu) == 0x0000FFu;
      }
    }
  EXPECT_EQ(gap, 2 * 1278 + 2 * 720);
  EXPECT_EQ(differ, 0) << "between the curtains everything under them shows as it is";
  EXPECT_EQ(blue, 358 * 1278) << "the left curtain covers its half";
}

TEST_F(DrawTest, APictureACoverHidesStaysInUseWhileTheBudgetMakesRoomForOthers) {
  // A coin under a closed curtain while a star beside it is made at new sizes, with room for the
  // coin alone.
  GameObject* coin = Box("coin", nullptr, {-150, 0}, {200, 200}, Color::White());
  coin->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_coin"));
  GameObject* curtain = Box("curtain", nullptr, {-150, 0}, {300, 300}, kBlue);
  GameObject* star = Box("star", nullptr, {200, 0}, {100, 100}, Color::White());
  star->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_star"));
  curtain->SetActive(false);
  EXPECT_EQ(RasterisedOver(2), 2);
  curtain->SetActive(true);
  test::RunFrames(3);
  Renderer::SetTextureBudget(size_t(200 * 200 * 4));
  struct Restore {
    ~Restore() { Renderer::SetTextureBudget(Renderer::kDefaultTextureBudget); }
  } restore;
  // Sizes far apart, so each is made in its frame, the budget making room for it.
  EXPECT_GE(RasterisedOver(3, [&](int i) { star->transform().sizeDelta = {i == 1 ? 100.0f : 30.0f, i == 1 ? 100.0f : 30.0f}; }), 1);
  curtain->SetActive(false);
  EXPECT_EQ(RasterisedOver(1), 0) << "the coin was kept while the curtain hid it";
}

TEST_F(DrawTest, APictureDrawnFarLargerThanTheTargetIsRasterisedNoLargerThanIt) {
  // A sliced window zoomed in to ten times its size, as a tutorial step starts.
  GameObject* g = Box("window", nullptr, {0, 0}, {300, 300}, Color::White());
  Image* image = g->GetComponent<Image>();
  image->SetSprite(LoadSprite("art/guide/window_glow"));
  image->type = Image::Type::Sliced;
  g->transform().localScale = {10, 10, 1};
  test::RunFrames(1);
  EXPECT_LE(Renderer::TextureBytes(), size_t(721) * 1281 * 4) << "the target's pixels, give or take the rasteriser's rounding";
}

TEST_F(DrawTest, TheLeastRecentlyDrawnPicturesGoFirstWhenTheBudgetIsFull) {
  const char* names[3] = {"art/ui/icon_coin", "art/ui/icon_star", "art/ui/icon_heart"};
  GameObject* icons[3];
  for (int i = 0; i < 3; ++i) {
    icons[i] = Box(names[i], nullptr, {-200.0f + 200 * i, 0}, {200, 200}, Color::White());
    icons[i]->GetComponent<Image>()->SetSprite(LoadSprite(names[i]));
    // All three start hidden, so none is drawn before its turn and the order of use is set by the
    // calls below alone.
    icons[i]->SetActive(false);
  }
  // Each icon takes 200 x 200 x 4 = 160000 bytes, so the budget is 320000.
  Renderer::SetTextureBudget(2 * 200 * 200 * 4);  // room for two
  // Shows one icon, hides the others and returns how many pictures that single frame rasterised: 0
  // means it was still cached.
  auto only = [&](int shown) {
    for (int i = 0; i < 3; ++i) icons[i]->SetActive(i == shown);
    return RasterisedOver(1);
  };
  EXPECT_EQ(only(0), 1);
  EXPECT_EQ(only(1), 1);
  // This draw also makes the coin more recently used than the star, which decides what the heart
  // pushes out next.
  EXPECT_EQ(only(0), 0) << "both fit";
  EXPECT_EQ(only(2), 1) << "the third pushes out the least recently drawn, the star";
  EXPECT_LE(Renderer::TextureBytes(), size_t(2 * 200 * 200 * 4));
  EXPECT_EQ(only(0), 0) << "the coin was drawn more recently and stayed";
  // Bringing the star back pushes out the heart, since the coin was drawn after it.
  EXPECT_EQ(only(1), 1) << "the star comes back rasterised again";
  // A frame that needs more than the budget draws everything and keeps it while it is needed.
  for (GameObject* g : icons) g->SetActive(true);
  // Coin and star are cached at this point, so only the heart is rasterised. All three are then in
  // use at 480000 bytes, over the budget of 320000, and none is dropped and remade in the
  // following frames.
  EXPECT_EQ(RasterisedOver(3), 1);
  EXPECT_EQ(Renderer::TextureBytes(), size_t(3 * 200 * 200 * 4));
  Renderer::SetTextureBudget(Renderer::kDefaultTextureBudget);
}

TEST_F(DrawTest, APulsingPictureKeepsItsOldSizeWithinTheBudgetAndGivesItUpFirstWhenItIsFull) {
  // A glow swelling from 200 to 210 pixels and back, settling at each.
  GameObject* g = Box("glow", nullptr, {0, 0}, {200, 200}, Color::White());
  g->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_coin"));
  auto settleAt = [&](float size) { return RasterisedOver(6, [&](int) { g->transform().sizeDelta = {size, size}; }); };
  const size_t small = 200 * 200 * 4, large = 210 * 210 * 4;
  EXPECT_EQ(settleAt(200), 1);
  EXPECT_EQ(settleAt(210), 1);
  EXPECT_EQ(Renderer::TextureBytes(), small + large) << "within the budget both stay";
  EXPECT_EQ(settleAt(200), 0) << "and the way back costs nothing";
  Renderer::SetTextureBudget(large);  // room for one
  EXPECT_EQ(settleAt(210), 1);
  EXPECT_EQ(Renderer::TextureBytes(), large) << "the old size went before the new one was made";
  Renderer::SetTextureBudget(Renderer::kDefaultTextureBudget);
}

TEST_F(DrawTest, PicturesNoGraphicHoldsAnyMoreGoAsTheNextFrameBegins) {
  // A screen destroyed for good (its graphics and so their hold on the sprites gone), one hidden
  // (kept, so its pictures stay within the budget) and a new one shown.
  GameObject* gone = Box("gone", nullptr, {-200, 0}, {200, 200}, Color::White());
  gone->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_coin"));
  GameObject* hidden = Box("hidden", nullptr, {0, 0}, {200, 200}, Color::White());
  hidden->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_star"));
  EXPECT_EQ(RasterisedOver(1), 2);
  Destroy(gone);
  hidden->SetActive(false);
  test::RunFrames(1);
  EXPECT_EQ(Renderer::TextureBytes(), size_t(200 * 200 * 4)) << "the coin goes as the next frame begins, the star stays";
  Box("new", nullptr, {200, 0}, {200, 200}, Color::White())->GetComponent<Image>()->SetSprite(LoadSprite("art/ui/icon_heart"));
  EXPECT_EQ(RasterisedOver(1), 1);
  EXPECT_EQ(Renderer::TextureBytes(), size_t(2 * 200 * 200 * 4)) << "the star and the heart";
  hidden->SetActive(true);
  EXPECT_EQ(RasterisedOver(1), 0) << "the hidden screen's picture stayed";
}

TEST_F(DrawTest, RawImageDrawsAPictureFileAndItsUvRect) {
  // A 2 x 1 bitmap: red on the left, blue on the right.
  test::TempDir dir("png");
  SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
  // Both pixels lie in the single row, so they can be indexed without the surface's pitch.
  // SDL_MapRGBA takes care of the byte order.
  static_cast<Uint32*>(bmp->pixels)[0] = SDL_MapRGBA(bmp->format, 255, 0, 0, 255);
  static_cast<Uint32*>(bmp->pixels)[1] = SDL_MapRGBA(bmp->format, 0, 0, 255, 255);
  auto file = dir.path() / "two.png";
  ASSERT_EQ(IMG_SavePNG(bmp, file.string().c_str()), 0);
  SDL_FreeSurface(bmp);
  auto pic = std::make_shared<Sprite>();
  pic->path = "test/two";
  pic->file = file;
  pic->width = 2;
  pic->height = 1;
  GameObject* g = MakeRect("raw", canvas, {0, 0}, {200, 100});
  auto* raw = g->AddComponent<RawImage>();
  raw->SetTexture(pic);
  DrawNow();
  // Each bitmap pixel covers 100 units, so 60 to either side is well away from the middle, where
  // filtering could mix the colours.
  EXPECT_TRUE(Near(PixelAt(At(-60, 0)), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(At(60, 0)), 0, 0, 255));
  // The values are x, y, width and height as fractions of the picture. Starting halfway across
  // puts blue at -60, where red was before.
  raw->uvRect = {0.5f, 0, 0.5f, 1};  // the right half only
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(-60, 0)), 0, 0, 255));
  // A sprite's own size.
  GameObject* icon = MakeRect("icon", canvas, {0, 300}, {10, 10});
  auto* img = icon->AddComponent<Image>();
  img->SetSprite(LoadSprite("art/ui/counter_pill"));
  img->SetNativeSize();
  EXPECT_EQ(icon->transform().size(), (Vector2{240, 80}));
}

TEST_F(DrawTest, ShownOnScreenMeansDrawnThere) {
  GameObject* panel = MakeRect("panel", canvas, {0, 0}, {300, 300});
  GameObject* label = Box("label", panel, {0, 0}, {100, 50}, kRed);
  EXPECT_TRUE(IsShownOnScreen(panel)) << "through its child";
  EXPECT_TRUE(IsShownOnScreen(label));
  // The alpha is set on the parent and read through the label, so the check has to follow groups
  // up the hierarchy.
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0;
  EXPECT_FALSE(IsShownOnScreen(label)) << "faded out";
  group->alpha = 1;
  label->transform().anchoredPosition = {2000, 0};
  EXPECT_FALSE(IsShownOnScreen(label)) << "off the screen";
  label->transform().anchoredPosition = {0, 0};
  GameObject* mask = MakeRect("mask", canvas, {-300, 0}, {50, 50});
  mask->AddComponent<RectMask2D>();
  // The second argument keeps the panel where it is on screen. The label stays at x -50 to 50
  // while the mask covers -325 to -275, so nothing of it is left; moved along with its parent, it
  // would still show.
  panel->SetParent(mask, true);
  EXPECT_FALSE(IsShownOnScreen(label)) << "clipped away by the mask";
  panel->SetParent(canvas, true);
  EXPECT_TRUE(IsShownOnScreen(label));
  panel->SetActive(false);
  EXPECT_FALSE(IsShownOnScreen(label));
}

TEST_F(DrawTest, ObjectsOutsideCanvasesDrawInWorldUnitsBelowThem) {
  // One world unit is 100 pixels on the 1280-pixel screen; the main camera draws it.
  GameObject* world = GameObject::Create("room");
  // Two units make 200 pixels, and a position of 1 puts the centre 100 pixels right of the middle.
  // The red box at 120 to 180 thus lies wholly over the image.
  world->transform().sizeDelta = {2, 2};
  world->transform().SetPosition({1, 0, 0});
  world->AddComponent<Image>()->color = kBlue;
  Box("ui", nullptr, {150, 0}, {60, 60}, kRed);
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(150, 0)), 255, 0, 0)) << "the canvas draws over the world";
  EXPECT_TRUE(Near(PixelAt(At(50, 50)), 0, 0, 255));
  EXPECT_TRUE(Near(PixelAt(At(-10, 0)), 255, 255, 255)) << "the world image spans x 0..200 pixels from the centre";
  world->layer = 3;
  // Only layer bit 5 stays on, so the world image on layer 3 goes while the canvas box is still
  // drawn.
  World::FindObjectOfType<Camera>()->SetCullingMask((1u << 5));
  DrawNow();
  EXPECT_TRUE(Near(PixelAt(At(50, 50)), 255, 255, 255)) << "its layer is culled";
  EXPECT_TRUE(Near(PixelAt(At(150, 0)), 255, 0, 0));
}
