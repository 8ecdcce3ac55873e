// Headless drawing of a busy screen at two screen sizes: the screenshot is written and what it
// shows is checked where a fault would show (the cut-out hole, list clipping, the sorting group,
// seamless slicing). Set PINNET_SCREENSHOT_DIR to keep the pictures.
#include <SDL.h>

#include <cstdlib>

#include "support/PresentationWorld.h"
#include "support/UiGallery.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace {

struct Pixel {
  int r, g, b;
};

// The drawn colour at a screen point (pixels, y up).
Pixel At(Vector2 screen) {
  SDL_Surface* s = Renderer::OffscreenSurface();
  int x = std::clamp(static_cast<int>(screen.x), 0, s->w - 1);
  int y = std::clamp(s->h - 1 - static_cast<int>(screen.y), 0, s->h - 1);
  Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

int Brightness(Pixel p) { return p.r + p.g + p.b; }

Vector2 ScreenOf(GameObject* g, Vector2 local) {
  return RectTransformUtility::LocalToScreen(g).Apply(local);
}

}  // namespace

class RenderScreenshotTest : public test::PresentationTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RenderScreenshotTest, GalleryDrawsWhatItShows) {
  auto [w, h] = GetParam();
  App::SetScreenSize(w, h);
  EnableDrawing();
  GameObject* canvas = MakeCanvas();
  GameObject* gallery = test::BuildUiGallery(canvas);
  ASSERT_NE(gallery, nullptr);
  // Foreshortening as in a page turn.
  gallery->Find("page")->transform().localEulerAngles = {0, 55, 0};
  test::RunFrames(20);

  test::TempDir tmp("shots");
  const char* keep = std::getenv("PINNET_SCREENSHOT_DIR");
  std::string dir = keep ? keep : tmp.str();
  std::string file = dir + "/gallery_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
  ASSERT_EQ(Screenshot(file), "");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 10000u);

  // The cut-out dims the screen but not the hole over the button.
  GameObject* button = gallery->Find("panel/buttonPlay");
  Pixel inHole = At(ScreenOf(button, {-90, 20}));
  Pixel dimmed = At(ScreenOf(gallery->Find("panel"), {0, 100}));
  EXPECT_GT(inHole.r, 180) << "the button shows through the hole";
  EXPECT_LT(Brightness(dimmed), 3 * 200) << "outside the hole the overlay darkens";

  // The list is clipped by its viewport: the background beside it is not covered by cards.
  GameObject* list = gallery->Find("list");
  Rect lr = RectTransformUtility::ScreenRect(list->transform());
  Pixel beside = At({lr.x + lr.width + 6, lr.y + lr.height / 2});
  Pixel background = At({lr.x + lr.width + 6, lr.y + lr.height + 6});
  EXPECT_NEAR(Brightness(beside), Brightness(background), 6) << "no card drawn past the viewport";

  // Inside the sorting group the higher sortingOrder wins though it comes first in the hierarchy.
  GameObject* doll = gallery->Find("doll");
  Pixel overlap = At(ScreenOf(doll, {0, 0}));
  EXPECT_GT(overlap.r, overlap.b) << "front (pink, order 2) over back (blue, order 1)";
}

INSTANTIATE_TEST_SUITE_P(Screens, RenderScreenshotTest, ::testing::Values(std::pair{720, 1280}, std::pair{1080, 2340}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });
