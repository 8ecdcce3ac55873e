// Tinted, translucent and scaled copies on the off-screen target are blended by the renderer
// itself (SDL's generic blitter is several times slower): the pixels must come out exactly as
// SDL's own software renderer draws them, inside the target, overhanging it and clipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <random>

#include "engine/render/Renderer.h"
#include "support/PresentationWorld.h"

namespace {

class RenderBlendTest : public test::PresentationTest {};

// A picture of every kind of pixel: clear, opaque and in between, in the format SDL_image
// gives vector pictures (`abgr`) or the one text comes in.
SDL_Surface* NoisePicture(int w, int h, bool abgr) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, abgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 gen(7);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = gen();
      uint32_t alpha = (x + y) % 5 == 0 ? 0 : (x + y) % 5 == 1 ? 255 : p >> 24;
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = (p & 0xFFFFFFu) | alpha << 24;
    }
  return s;
}

void FillNoise(SDL_Surface* s) {
  std::mt19937 gen(11);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = gen() | 0xFF000000u;
}

TEST_F(RenderBlendTest, CopiesComeOutExactlyAsSdlDrawsThem) {
  using engine::Renderer;
  EnableDrawing();
  DrawNow();  // the off-screen target, 720 x 1280
  SDL_Surface* target = Renderer::OffscreenSurface();
  ASSERT_NE(target, nullptr);
  SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
  struct Case {
    const char* what;
    bool abgr;
    float x, y, w, h;  // where it lands, pixels, y down
    uint8_t r, g, b, a;
    bool clipped;  // to a rectangle that cuts it
  } cases[] = {
      {"translucent", true, 40.5f, 60.25f, 97, 61, 255, 255, 255, 180, false},
      {"tinted", false, 10.7f, 20.2f, 97.6f, 61.4f, 200, 100, 30, 255, false},
      {"tinted and translucent, overhanging the left and top", true, -30.5f, -12.f, 97, 61, 90, 255, 160, 77, false},
      {"translucent, clipped", true, 100, 100, 97, 61, 255, 255, 255, 140, true},
      {"scaled up", true, 200.5f, 300.5f, 150.3f, 90.7f, 255, 255, 255, 255, false},
      {"scaled down and translucent", false, 50, 500, 71.3f, 40.7f, 255, 255, 255, 100, false},
      {"scaled and translucent, overhanging the right and bottom", true, 680.2f, 1240.6f, 130, 83, 255, 255, 255, 224, false},
      {"scaled up and tinted, overhanging and clipped", true, 650, 5, 140, 90, 255, 180, 180, 200, true},
  };
  const SDL_Rect clip{120, 110, 40, 1200};
  for (const Case& c : cases) {
    SDL_Surface* picture = NoisePicture(97, 61, c.abgr);
    SDL_Texture* ours = Renderer::CreateTexture(picture);
    SDL_Texture* theirs = SDL_CreateTextureFromSurface(sdl, picture);
    ASSERT_TRUE(ours && theirs) << c.what;
    SDL_SetTextureBlendMode(theirs, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(theirs, SDL_ScaleModeLinear);
    FillNoise(target);
    FillNoise(expected);

    engine::PixelRect clipRect{float(clip.x), float(clip.y), float(clip.x + clip.w), float(clip.y + clip.h)};
    Renderer::SetClip(c.clipped ? &clipRect : nullptr);
    const engine::Vector2 corners[4] = {{c.x, c.y + c.h}, {c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}};
    const engine::Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    Renderer::DrawQuad(ours, corners, uv, engine::Color(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f));
    Renderer::SetClip(nullptr);
    Renderer::Flush();
    SDL_RenderFlush(Renderer::Target());

    SDL_RenderSetClipRect(sdl, c.clipped ? &clip : nullptr);
    SDL_SetTextureColorMod(theirs, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(theirs, c.a);
    const SDL_FRect to{c.x, c.y, c.w, c.h};
    SDL_RenderCopyF(sdl, theirs, nullptr, &to);
    SDL_RenderFlush(sdl);

    int differing = 0;
    for (int y = 0; y < target->h; ++y)
      for (int x = 0; x < target->w; ++x) {
        uint32_t p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch)[x];
        uint32_t q = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(expected->pixels) + y * expected->pitch)[x];
        differing += p != q;
      }
    EXPECT_EQ(differing, 0) << c.what;
    Renderer::DestroyTexture(ours, Renderer::Generation());
    SDL_DestroyTexture(theirs);
    SDL_FreeSurface(picture);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(expected);
}

}  // namespace
