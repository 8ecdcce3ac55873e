#pragma once
// The one renderer over SDL_Renderer: the window's renderer, or a software renderer over an
// off-screen surface when headless. Draws textured triangles with a tint, clipped to a pixel
// rectangle; caches sprites rasterised at the pixel size they are drawn at.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Sprite;

// A rectangle in target pixels, y down (SDL's convention).
struct PixelRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Contains(Vector2 p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
  bool Overlaps(const PixelRect& o) const { return o.x0 < x1 && o.x1 > x0 && o.y0 < y1 && o.y1 > y0; }
  static PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  }
  static PixelRect Bounds(const Vector2* p, int n);
};

// Same layout as SDL_Vertex.
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

// A rasterised picture owned by the renderer's cache (valid for the current frame).
struct SpriteImage {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // the whole picture's, in texels
  // The part of the picture the texture holds, in texels of the whole; empty: all of it.
  PixelRect part;
  // Texels of the texture with no see-through pixel (a large picture's; empty when unknown).
  PixelRect opaque;
  explicit operator bool() const { return texture != nullptr; }
};

// Remembers the size one graphic asked for. While that size keeps changing (a scale
// animation), the nearest cached rasterisation is drawn scaled; once it has held still for a
// couple of frames, the picture is made at the exact size with what is left of frames, the near
// one drawn meanwhile.
struct SizeTracker {
  int w = 0, h = 0;
  int stableFrames = 0;
  int64_t frame = -1;
  SDL_Texture* drawn = nullptr;  // the rasterisation handed to it last
  int64_t previous = -1;  // the frame it was drawn in before this one
  bool resized = false;   // the size changed since the graphic was first drawn
};

class Renderer {
 public:
  // The target: the window's renderer, or (headless) a software renderer over a surface of
  // App::ScreenWidth() x ScreenHeight(). Made on first use; false when there is none.
  static bool EnsureTarget();
  // Frees every cached texture and the off-screen surface.
  static void Shutdown();
  static SDL_Renderer* Target();
  static SDL_Surface* OffscreenSurface();
  static int Width();
  static int Height();
  // Changes whenever textures made earlier became invalid (a new target).
  static uint64_t Generation();

  static void BeginFrame(Color clear);
  static void EndFrame();
  // Shows the frame in the window (nothing headless).
  static void Present();

  // A quad clipped to the target (and the clip rectangle): at most 8 corners, fewer than 3
  // when nothing of it shows.
  static constexpr int kMaxClippedVertices = 8;
  static int ClipToTarget(const Vertex* in, int count, Vertex* out);
  // Clip rectangle for what follows; null for none.
  static void SetClip(const PixelRect* clip);
  // Where what follows can show, the rest being covered by opaque pictures drawn later; null for
  // everywhere. Only copies it cannot change are cut to it (fills and unscaled copies: a scaled
  // copy samples differently once cut), the others are drawn whole.
  static void SetUncovered(const PixelRect* shows);
  // Textured (or, with a null texture, plain) triangles; batched until the texture or clip changes.
  static void DrawTriangles(SDL_Texture* texture, const Vertex* v, int vertexCount, const int* indices, int indexCount);
  // A quad by its corners in pixels (lower-left, upper-left, upper-right, lower-right of the
  // picture) and their texture coordinates.
  static void DrawQuad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color tint);
  // A whole picture turned about its centre (pixels, y down; degrees clockwise on the screen):
  // drawn by SDL's own rotation, which the software target handles safely where its triangle
  // rasteriser now and then read outside a texture for many small turned quads (particles).
  static void DrawRotated(SDL_Texture* texture, Vector2 centre, float width, float height, float degrees, Color tint);
  static void Flush();
  // A small opaque white texture for plain colour quads.
  static SDL_Texture* WhiteTexture();

  // A sprite to be drawn at w x h pixels: an SVG rasterised once per size it rasterises to (a
  // stretched picture keeps its aspect, so all its widths share one), or a PNG's own picture.
  // The cache keeps to its budget of texture memory by freeing the least recently drawn; only
  // the pictures of a single frame may go over it. `shownAt`, for an unrotated draw that can
  // take a part of the picture (SpriteImage::part), is where the whole of it lands on the
  // target: a large picture mostly off the target is rasterised only as far as it shows.
  static SpriteImage GetSprite(const Sprite& sprite, int w, int h, SizeTracker* tracker = nullptr,
                               const PixelRect* shownAt = nullptr);
  static size_t TextureBytes();
  static void SetTextureBudget(size_t bytes);
  // A prepass: draws nothing, but notes every picture GetSprite lacks; EndPrepass rasterises
  // them before the frame is drawn, each turned into its texture at once, so the frame holds
  // one rasterised surface at a time. A prepass `ahead` (EndPrepassAhead) is of pictures out of
  // sight: it asks for their exact sizes; one in sight takes a near size that settled.
  static void BeginPrepass(bool ahead = false);
  static void EndPrepass();
  // Ends a prepass of pictures wanted ahead of being seen: makes them with what is left of the
  // frame (at least one step), a large vector picture a strip at a time over several frames.
  // The exact sizes of pictures in sight whose size just settled (see Settling) go first.
  // True when none of those out of sight is missing any more.
  static bool EndPrepassAhead();
  // Whether a picture drawn this frame settled at a size not made yet: it is drawn from a near
  // size (no frame waits for it) until EndPrepassAhead makes the exact one.
  static bool Settling();
  // How long after its beginning a frame that makes pictures ahead should end.
  static constexpr double kAheadFrameSeconds = 0.025;
  static void SetAheadFrameSeconds(double seconds);
  // A phone's share of memory for pictures: a few screens' worth at 1080 x 2340.
  static constexpr size_t kDefaultTextureBudget = size_t(64) << 20;
  static constexpr int kMaxRasterSize = 4096;

  // Textures for other drawing components (text); destroyed with DestroyTexture.
  static SDL_Texture* CreateTexture(SDL_Surface* surface);
  static void DestroyTexture(SDL_Texture* texture, uint64_t generation);

  // Writes what the target holds now as a PNG. Empty on success, else what went wrong.
  static std::string SavePng(const std::string& path);

  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    int rasterised = 0;  // pictures rasterised this frame
  };
  static const Stats& FrameStats();
  static int64_t FrameNumber();
};

}  // namespace engine
