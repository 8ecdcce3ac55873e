#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

PixelRect PixelRect::Bounds(const Vector2* p, int n) {
  PixelRect r{p[0].x, p[0].y, p[0].x, p[0].y};
  for (int i = 1; i < n; ++i) {
    r.x0 = std::min(r.x0, p[i].x);
    r.y0 = std::min(r.y0, p[i].y);
    r.x1 = std::max(r.x1, p[i].x);
    r.y1 = std::max(r.y1, p[i].y);
  }
  return r;
}

namespace {

// A part of a picture's rasterisation, in its texels; the whole when empty.
struct Part {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Whole() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const Part&) const = default;
};

// One rasterisation of a picture, or of a part of it. Keyed by the size it was rasterised for:
// every request that rasterises to that size (a stretched picture asked for at many widths)
// shares it. The rasteriser may make it a pixel smaller along one side (it rounds down).
struct SizedTexture {
  int w = 0, h = 0;          // the size asked of the rasteriser (the cache key)
  int texW = 0, texH = 0;    // the texture's own size
  int fullW = 0, fullH = 0;  // the whole rasterisation's size (the texture's, unless a part)
  Part part;
  Part opaque;  // texels of the texture with no see-through pixel
  SDL_Texture* texture = nullptr;
  int64_t lastFrame = 0;
  int draws = 0;  // how many graphics it was handed out to in lastFrame (a graphic may ask twice)
  const SizeTracker* lastTracker = nullptr;  // the graphic it was handed out to last
  size_t bytes() const { return static_cast<size_t>(texW) * texH * 4; }
  SpriteImage image() const {
    SpriteImage i{texture, fullW, fullH, {}, {}};
    if (!opaque.Whole())
      i.opaque = {static_cast<float>(opaque.x0), static_cast<float>(opaque.y0), static_cast<float>(opaque.x1), static_cast<float>(opaque.y1)};
    if (!part.Whole())
      i.part = {static_cast<float>(part.x0), static_cast<float>(part.y0), static_cast<float>(part.x1), static_cast<float>(part.y1)};
    return i;
  }
  // Holds the share [u0, u1] x [v0, v1] of the picture (fractions of its width and height).
  bool Holds(const PixelRect& share) const {
    if (part.Whole()) return true;
    return part.x0 <= share.x0 * fullW && part.x1 >= share.x1 * fullW && part.y0 <= share.y0 * fullH && part.y1 >= share.y1 * fullH;
  }
};

struct SpriteRecord {
  std::string bytes;  // the SVG or PNG file
  bool loaded = false;
  bool failed = false;
  // An SVG whose parts can be rasterised alone: its root element, and nothing in it sized
  // relative to the viewport (a part gets a viewport of its own).
  bool partable = false;
  SvgRoot root;
  std::vector<SizedTexture> sizes;
  // The sprite drawn with it, to tell when no graphic can draw it any more.
  std::weak_ptr<const Sprite> owner;
  bool owned = false;
};

// Over rows given in order (a whole picture, or its strips as they are made), the largest of the
// longest run of rows and the longest run of columns with no see-through pixel: a curtain's edge
// row or a frame's rim leaves the rest of it opaque.
class OpaqueScan {
 public:
  OpaqueScan() = default;
  explicit OpaqueScan(int w) : columns_(static_cast<size_t>(w), ~Uint32{0}), w_(w) {}
  void Add(const SDL_Surface* surf, int rows) {
    if (surf->format->BytesPerPixel != 4 || !surf->format->Amask || surf->w != w_) {
      failed_ = true;
      return;
    }
    mask_ = surf->format->Amask;
    for (int y = 0; y < rows; ++y, ++y_) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch);
      Uint32 all = mask_;
      for (int x = 0; x < w_; ++x) {
        all &= row[x];
        columns_[static_cast<size_t>(x)] &= row[x];
      }
      if ((all & mask_) != mask_) continue;
      if (run_.y1 != y_) run_.y0 = y_;
      run_.y1 = y_ + 1;
      if (run_.y1 - run_.y0 > rows_.y1 - rows_.y0) rows_ = {0, run_.y0, w_, run_.y1};
    }
  }
  // Empty for none.
  Part Result() const {
    if (failed_ || y_ == 0) return {};
    Part cols, run;
    for (int x = 0; x < w_; ++x) {
      if ((columns_[static_cast<size_t>(x)] & mask_) != mask_) continue;
      if (run.x1 != x) run.x0 = x;
      run.x1 = x + 1;
      if (run.x1 - run.x0 > cols.x1 - cols.x0) cols = {run.x0, 0, run.x1, y_};
    }
    const int64_t rowsArea = static_cast<int64_t>(rows_.x1 - rows_.x0) * (rows_.y1 - rows_.y0);
    const int64_t colsArea = static_cast<int64_t>(cols.x1 - cols.x0) * (cols.y1 - cols.y0);
    return rowsArea >= colsArea ? rows_ : cols;
  }

 private:
  std::vector<Uint32> columns_;
  int w_ = 0, y_ = 0;
  Uint32 mask_ = 0;
  Part rows_, run_;
  bool failed_ = false;
};

// A large vector picture rasterised a strip of rows at a time straight into its texture, so no
// whole-size copy of its pixels is ever held beside the texture. Drawn only once whole.
struct StripJob {
  SpriteRecord* rec = nullptr;
  int w = 0, h = 0;  // the request
  Part part;         // of the request: empty for the whole picture
  Part area;         // the texels made, of the whole rasterisation (a background overhanging
                     // the screen makes only the part that shows)
  int rows = 0;      // made so far
  // A strip costs about fixedSeconds + secondsPerRow * its rows: every strip reads and
  // flattens all of the picture's shapes, however few rows it fills.
  double fixedSeconds = 0, secondsPerRow = 0;
  int lastRows = 0;  // the strip before, to tell the two costs apart
  double lastSeconds = 0;
  SDL_Texture* texture = nullptr;
  OpaqueScan opaque;  // of the rows made so far
  int areaW() const { return area.x1 - area.x0; }
  int areaH() const { return area.y1 - area.y0; }
  size_t bytes() const { return static_cast<size_t>(areaW()) * areaH() * 4; }
  bool Done() const { return rows >= areaH(); }
  // The next `count` rows (fewer at the end); false when the picture cannot be cut into
  // strips, and the job is dropped.
  bool Next(const Sprite& sprite, int count);
  // The whole picture, handed to the cache.
  SpriteImage Finish();
  void Drop();
};

// A picture a prepass found missing: rasterised before its frame is drawn.
struct RasterRequest {
  const Sprite* sprite = nullptr;  // valid for the frame
  SpriteRecord* rec = nullptr;
  int w = 0, h = 0;
  Part part;
  SDL_Texture* leaving = nullptr;  // see Leaving
  bool inSight = false;    // drawn this frame, meanwhile, from a near size
  bool animating = false;  // its size keeps changing: a near one will do
  bool operator==(const RasterRequest& o) const { return rec == o.rec && w == o.w && h == o.h && part == o.part; }
};

struct State {
  SDL_Renderer* renderer = nullptr;
  bool ownRenderer = false;  // the off-screen software renderer
  bool software = false;     // the target is drawn by the CPU
  SDL_Surface* surface = nullptr;
  int width = 0, height = 0;
  uint64_t generation = 1;
  int64_t frame = 0;
  SDL_Texture* white = nullptr;
  std::unordered_map<std::string, SpriteRecord> sprites;
  size_t textureBytes = 0;
  size_t budget = Renderer::kDefaultTextureBudget;
  size_t freedSinceTrim = 0;  // texture bytes freed since the heap was last trimmed
  // batch
  SDL_Texture* batchTexture = nullptr;
  std::vector<Vertex> verts;
  std::vector<int> indices;
  bool clipOn = false;
  SDL_Rect clip{0, 0, 0, 0};
  bool uncoveredOn = false;  // SetUncovered
  SDL_Rect uncovered{0, 0, 0, 0};
  Renderer::Stats stats;
  bool imgInit = false;
  bool prepass = false;
  bool prepassAhead = false;  // of pictures out of sight (BeginPrepass(true))
  std::vector<RasterRequest> requests;
  // Exact sizes of pictures whose size just settled, drawn from a near size until made ahead.
  std::vector<RasterRequest> settled;
  // A large picture made ahead a strip at a time (EndPrepassAhead).
  StripJob strips;
  Uint64 frameBegun = 0;
  // glFinish, for a window whose present waits for nothing (see Present).
  void (*finishAfterPresent)() = nullptr;
  double aheadFrameSeconds = Renderer::kAheadFrameSeconds;
  // The pixels of a stretched copy on its way to being blended (BlendCopy), kept while frames
  // use them: one buffer by area, so pictures of different shapes in a frame share it.
  std::unique_ptr<uint32_t[]> stretched;
  size_t stretchedTexels = 0;
  size_t stretchedUsed = 0;  // the most of it a copy took in this frame
  int64_t stretchedFrame = 0;
};
// Freed pictures worth giving back to the system at the next frame's start.
constexpr size_t kTrimBytes = size_t(4) << 20;

State& S() {
  static State s;
  return s;
}

void FreeSpriteTextures() {
  auto& s = S();
  for (auto& [path, rec] : s.sprites) {
    for (auto& t : rec.sizes)
      if (t.texture) SDL_DestroyTexture(t.texture);
    rec.sizes.clear();
  }
  s.textureBytes = 0;
  if (s.white) SDL_DestroyTexture(s.white);
  s.white = nullptr;
}

void FreeStretched() {
  auto& s = S();
  s.stretched.reset();
  s.stretchedTexels = 0;
}

void DropTarget() {
  auto& s = S();
  s.strips.Drop();
  s.verts.clear();
  s.indices.clear();
  s.batchTexture = nullptr;
  FreeSpriteTextures();
  FreeStretched();
  if (s.ownRenderer && s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.surface) SDL_FreeSurface(s.surface);
  s.renderer = nullptr;
  s.surface = nullptr;
  s.ownRenderer = false;
  s.width = s.height = 0;
  s.clipOn = false;
  ++s.generation;
}

// Marks textures with no see-through pixel (SDL's user data): drawn at full alpha they are
// copied rather than blended, several times faster on the software target.
char g_opaqueMark;

Part OpaqueTexels(const SDL_Surface* surf) {
  OpaqueScan scan(surf->w);
  scan.Add(surf, surf->h);
  return scan.Result();
}
bool IsOpaque(SDL_Texture* texture) { return texture && SDL_GetTextureUserData(texture) == &g_opaqueMark; }

// Blending for what is drawn next with `texture` at alpha `a`: none for an opaque one at full alpha.
void BlendFor(SDL_Texture* texture, uint8_t a) {
  if (IsOpaque(texture)) SDL_SetTextureBlendMode(texture, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// On our own off-screen surface, textures stay readable (a streaming texture of the software
// renderer is its pixels), so tinted and translucent copies can be blended by BlendCopy below.
SDL_Texture* MakeReadableTexture(SDL_Surface* surface) {
  // The format SDL would pick: the surface's own for the two it holds pictures in.
  Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
    SDL_Texture* probe = SDL_CreateTextureFromSurface(S().renderer, surface);
    if (!probe) return nullptr;
    SDL_QueryTexture(probe, &format, nullptr, nullptr, nullptr);
    SDL_DestroyTexture(probe);
  }
  SDL_Surface* converted = surface->format->format == format ? surface : SDL_ConvertSurfaceFormat(surface, format, 0);
  if (!converted) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(S().renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (t) SDL_UpdateTexture(t, nullptr, converted->pixels, converted->pitch);
  if (converted != surface) SDL_FreeSurface(converted);
  return t;
}

// How every picture's texture is drawn: blended, smoothed when scaled.
SDL_Texture* Drawable(SDL_Texture* t) {
  if (!t) {
    Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* MakeTexture(SDL_Surface* surface) {
  return Drawable(S().ownRenderer ? MakeReadableTexture(surface) : SDL_CreateTextureFromSurface(S().renderer, surface));
}

// An empty texture of w x h texels in `format`, filled later with SDL_UpdateTexture: readable
// on our own off-screen target (as MakeReadableTexture makes them), static in a window, where
// the renderer keeps no copy of a static texture's pixels. Null when the target takes no
// texture of that format.
SDL_Texture* MakeBlankTexture(Uint32 format, int w, int h) {
  auto& s = S();
  bool takes = false;
  if (s.ownRenderer) {
    takes = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
  } else {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(s.renderer, &info) == 0)
      for (Uint32 i = 0; i < info.num_texture_formats; ++i) takes = takes || info.texture_formats[i] == format;
  }
  if (!takes) return nullptr;
  return Drawable(SDL_CreateTexture(s.renderer, format, s.ownRenderer ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h));
}

// Blends w x h pixels of `src` (32-bit, alpha in the top byte; red in the third byte, or in the
// first when `redLow`) onto the target surface at (x, y), tinted by (r, g, b) at alpha a. The
// same arithmetic as SDL's generic blitter, so the pixels come out exactly as SDL draws them,
// several times faster: SDL takes that generic path for every tinted or translucent copy.
//
// Per channel that is out = src' * sa / 255 + dst * (255 - sa) / 255 (each division rounding
// down, alpha taking sa for src'), src' the tinted texel, sa = its alpha * a / 255: a
// texel of alpha 0 leaves the target as it was and one of 255 replaces it. Written so for two
// pixels at a time in 16-bit lanes (SSE2, NEON or WebAssembly's SIMD through the compiler).
using Lanes16 = uint16_t __attribute__((vector_size(16)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));

// x / 255 in each lane, for 0 <= x <= 65025, without a division.
inline Lanes16 Div255(Lanes16 x) { return (x + 1 + (x >> 8)) >> 8; }

// Two pixels (8 bytes) of `in` blended onto two of `out`; see BlendOnto.
inline void BlendPair(const uint8_t* in, uint8_t* out, size_t bytes, bool redLow, Lanes16 tint, Lanes16 lanesA) {
  const Lanes16 alphaLane = {0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
  const Lanes16 opaque = {0, 0, 0, 255, 0, 0, 0, 255};
  Bytes8 sb{}, db{};
  std::memcpy(&sb, in, bytes);
  std::memcpy(&db, out, bytes);
  Lanes16 s = __builtin_convertvector(sb, Lanes16);
  if (redLow) s = __builtin_shufflevector(s, s, 2, 1, 0, 3, 6, 5, 4, 7);
  const Lanes16 d = __builtin_convertvector(db, Lanes16);
  const Lanes16 sa = Div255(__builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7) * lanesA);
  // The tinted texel, with 255 for alpha so that its share comes out as sa.
  const Lanes16 tinted = (Div255(s * tint) & ~alphaLane) | opaque;
  const Bytes8 blended = __builtin_convertvector(Div255(tinted * sa) + Div255(d * (255 - sa)), Bytes8);
  std::memcpy(out, &blended, bytes);
}

void BlendOnto(SDL_Surface* target, int x, int y, const uint8_t* src, int srcPitch, int w, int h, bool redLow, uint8_t r,
               uint8_t g, uint8_t b, uint8_t a) {
  // The target's byte order is blue, green, red, alpha; a red-low source is red, green, blue, alpha.
  const Lanes16 tint = {b, g, r, 255, b, g, r, 255};
  const Lanes16 lanesA = {a, a, a, a, a, a, a, a};
  for (int row = 0; row < h; ++row) {
    const uint8_t* in = src + row * srcPitch;
    uint8_t* out = static_cast<uint8_t*>(target->pixels) + (y + row) * target->pitch + x * 4;
    int i = 0;
    if (redLow)
      for (; i + 1 < w; i += 2) BlendPair(in + i * 4, out + i * 4, 8, true, tint, lanesA);
    else
      for (; i + 1 < w; i += 2) BlendPair(in + i * 4, out + i * 4, 8, false, tint, lanesA);
    if (i < w) BlendPair(in + i * 4, out + i * 4, 4, redLow, tint, lanesA);  // the last of an odd row
  }
}

// A copy of texels `src` of `texture` to `dst` on our own surface, blended by BlendOnto when
// SDL would take its generic path: tinted or translucent, or scaled. A scaled one is first
// stretched whole by SDL's own linear stretch, as SDL does, then cut to what shows. False
// (nothing drawn) when SDL should draw it: a plain copy, or a scaled one the clip rectangle cuts.
bool BlendCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  auto& s = S();
  if (!s.ownRenderer || !s.surface) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint32 format = 0;
  int tw = 0, th = 0;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_QueryTexture(texture, &format, nullptr, &tw, &th);
  if (mode != SDL_BLENDMODE_BLEND || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) return false;
  // Whole pixels as the software renderer takes them (it truncates).
  const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  const bool scaled = src.w != d.w || src.h != d.h, tinted = a < 255 || r < 255 || g < 255 || b < 255;
  if (!scaled && !tinted) return false;
  if (d.w <= 0 || d.h <= 0 || src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > tw || src.y + src.h > th)
    return false;
  const SDL_Rect target{0, 0, s.surface->w, s.surface->h};
  SDL_Rect bound = target, shown;
  if (s.clipOn) SDL_IntersectRect(&target, &s.clip, &bound);
  auto inside = [](const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
  };
  // SDL scales within the target by a path of its own when the clip rectangle cuts the copy.
  if (scaled && inside(d, target) && !inside(d, bound)) return false;
  if (!SDL_IntersectRect(&d, &bound, &shown)) return true;  // nothing of it shows
  SDL_RenderFlush(s.renderer);                              // what is queued goes first
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const bool redLow = format == SDL_PIXELFORMAT_ABGR8888;
  const auto* texels = static_cast<const uint8_t*>(pixels);
  bool drawn = true;
  if (!scaled) {
    const uint8_t* from = texels + (src.y + shown.y - d.y) * pitch + (src.x + shown.x - d.x) * 4;
    BlendOnto(s.surface, shown.x, shown.y, from, pitch, shown.w, shown.h, redLow, r, g, b, a);
  } else {
    // With room to grow, for a picture that swells a little every frame; one larger than the
    // target (a window zooming in) is not kept.
    const bool keep = static_cast<int64_t>(d.w) * d.h <= static_cast<int64_t>(s.surface->w) * s.surface->h;
    const size_t area = static_cast<size_t>(d.w) * d.h;
    if (area > s.stretchedTexels) {
      FreeStretched();
      s.stretchedTexels = keep ? area + area / 8 : area;
      s.stretched.reset(new (std::nothrow) uint32_t[s.stretchedTexels]);
      if (!s.stretched) s.stretchedTexels = 0;
    }
    SDL_Surface* into = s.stretched ? SDL_CreateRGBSurfaceWithFormatFrom(s.stretched.get(), d.w, d.h, 32, d.w * 4, format) : nullptr;
    SDL_Surface* whole = into ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, format) : nullptr;
    SDL_Rect from = src, to{0, 0, d.w, d.h};
    drawn = whole && SDL_SoftStretchLinear(whole, &from, into, &to) == 0;
    SDL_FreeSurface(whole);
    if (drawn) {
      s.stretchedFrame = s.frame;
      s.stretchedUsed = std::max(s.stretchedUsed, area);
      const auto* stretched = static_cast<const uint8_t*>(into->pixels);
      const int spitch = into->pitch;
      if (tinted) {
        BlendOnto(s.surface, shown.x, shown.y, stretched + (shown.y - d.y) * spitch + (shown.x - d.x) * 4, spitch, shown.w, shown.h,
                  redLow, r, g, b, a);
      } else {
        // SDL's own blend for an untinted copy; the renderer's clip rectangle stays as it was.
        SDL_Rect clip, at = d;
        SDL_GetClipRect(s.surface, &clip);
        SDL_SetClipRect(s.surface, &bound);
        SDL_SetSurfaceBlendMode(into, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(into, &to, s.surface, &at);
        SDL_SetClipRect(s.surface, &clip);
      }
    }
    SDL_FreeSurface(into);
    if (!keep) FreeStretched();
  }
  SDL_UnlockTexture(texture);
  return drawn;
}

// Percentages other than gradient stops are of the viewport, which a part changes.
bool SizedByViewport(std::string_view svg) {
  for (size_t at = svg.find('%'); at != std::string_view::npos; at = svg.find('%', at + 1)) {
    size_t eq = svg.rfind('=', at);
    if (eq == std::string_view::npos || eq < 6 || svg.substr(eq - 6, 6) != "offset") return true;
  }
  return false;
}

bool LoadRecord(const Sprite& sprite, SpriteRecord& rec) {
  if (rec.loaded) return !rec.failed;
  rec.loaded = true;
  if (!Resources::ReadFile(sprite.file, rec.bytes)) {
    Log::Error("cannot read picture " + sprite.file.string());
    rec.failed = true;
    return false;
  }
  if (sprite.vector && ReadSvgRoot(rec.bytes, rec.root)) {
    const SvgRoot& r = rec.root;
    bool sameAspect = r.box[2] > 0 && r.box[3] > 0 && std::fabs(r.width / r.box[2] - r.height / r.box[3]) <= 1e-4f * r.width / r.box[2];
    rec.partable = sameAspect && r.otherAttributes.find("preserveAspectRatio") == std::string::npos &&
                   !SizedByViewport(std::string_view(rec.bytes).substr(r.end));
  }
  return true;
}

// The rasteriser's scale and picture size for a request of w x h (as SDL_image computes them).
void WholeRasterSize(const SvgRoot& root, int w, int h, float& scale, int& fullW, int& fullH) {
  scale = std::min(static_cast<float>(w) / root.width, static_cast<float>(h) / root.height);
  fullW = static_cast<int>(std::ceil(root.width * scale));
  fullH = static_cast<int>(std::ceil(root.height * scale));
}

// The SVG cut to `part` of its rasterisation for w x h: the root's size becomes the part's and
// its viewBox the part's share of the drawing, so the rasteriser draws just that, at the same
// scale and on the same pixel grid.
std::string PartOfSvg(const SpriteRecord& rec, int w, int h, const Part& part) {
  const SvgRoot& r = rec.root;
  float scale = 1;
  int fullW = 0, fullH = 0;
  WholeRasterSize(r, w, h, scale, fullW, fullH);
  const float perUnit = scale * r.width / r.box[2];  // pixels per viewBox unit
  char root[256];
  std::snprintf(root, sizeof root, "<svg width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\"", part.x1 - part.x0,
                part.y1 - part.y0, r.box[0] + part.x0 / perUnit, r.box[1] + part.y0 / perUnit, (part.x1 - part.x0) / perUnit,
                (part.y1 - part.y0) / perUnit);
  std::string text = rec.bytes.substr(0, r.begin);
  text += root;
  text += r.otherAttributes;
  text += '>';
  text.append(rec.bytes, r.end, std::string::npos);
  return text;
}

SDL_Surface* Rasterise(const Sprite& sprite, const SpriteRecord& rec, int w, int h, const Part& part) {
  std::string cut;
  if (!part.Whole()) cut = PartOfSvg(rec, w, h, part);
  const std::string& bytes = part.Whole() ? rec.bytes : cut;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surf = nullptr;
  if (!sprite.vector) surf = IMG_Load_RW(rw, 0);
  else if (part.Whole()) surf = IMG_LoadSizedSVG_RW(rw, w, h);
  else surf = IMG_LoadSizedSVG_RW(rw, part.x1 - part.x0, part.y1 - part.y0);
  SDL_RWclose(rw);
  if (!surf) Log::Error("cannot rasterise " + sprite.file.string() + ": " + IMG_GetError());
  return surf;
}

// Frames a graphic's size holds still before its picture is made at that size, when a near
// one can be drawn scaled meanwhile.
constexpr int kSettledFrames = 2;
// How far (NearScore) a picture drawn scaled may be while a graphic's size keeps changing.
constexpr float kFarScore = 2.0f;

// How far a rasterisation of tw x th is from one of rw x rh, for drawing it scaled instead:
// below 1 it will do for a moment. A larger one is preferred (scaled down stays sharp).
float NearScore(int tw, int th, int rw, int rh) {
  const float ratio = std::sqrt(static_cast<float>(tw) * th / (static_cast<float>(rw) * rh));
  return ratio >= 1 ? ratio - 1 : (1 / ratio - 1) * 2;
}

// Nothing holds its sprite but the content cache, or nothing at all: no graphic can draw it.
bool Unheld(const SpriteRecord& rec) {
  if (!rec.owned) return false;
  auto sprite = rec.owner.lock();
  return !sprite || (sprite.use_count() == 2 && IsCachedSprite(*sprite));
}

void FreeTexture(SizedTexture& t) {
  auto& s = S();
  if (s.batchTexture == t.texture) Renderer::Flush();
  s.textureBytes -= t.bytes();
  s.freedSinceTrim += t.bytes();
  SDL_DestroyTexture(t.texture);
}

// Frees the pictures of screens that are gone (their sprites unheld), not drawn since `keepFrom`.
// How many it freed.
size_t FreeUnheld(int64_t keepFrom) {
  size_t freed = 0;
  for (auto& [path, rec] : S().sprites) {
    if (rec.sizes.empty() || !Unheld(rec)) continue;
    freed += std::erase_if(rec.sizes, [&](SizedTexture& t) {
      if (t.lastFrame >= keepFrom) return false;
      FreeTexture(t);
      return true;
    });
  }
  return freed;
}

// Frees the least recently drawn rasterisations until the cache holds at most `limit` bytes,
// never one drawn at or after frame `keepFrom` (those are in use).
void TrimTextures(size_t limit, int64_t keepFrom) {
  auto& s = S();
  while (s.textureBytes > limit) {
    std::vector<SizedTexture>* owner = nullptr;
    size_t index = 0;
    int64_t oldest = keepFrom;
    for (auto& [path, rec] : s.sprites)
      for (size_t i = 0; i < rec.sizes.size(); ++i)
        if (rec.sizes[i].lastFrame < oldest) {
          oldest = rec.sizes[i].lastFrame;
          owner = &rec.sizes;
          index = i;
        }
    if (!owner) return;
    FreeTexture((*owner)[index]);
    owner->erase(owner->begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// The size a vector picture is rasterised at to be drawn at w x h: the rasteriser keeps the
// picture's aspect, so a stretched picture is rasterised big enough for its larger scale and
// drawn scaled down along the other axis.
void RasterSize(const Sprite& sprite, int w, int h, int& rw, int& rh) {
  rw = w;
  rh = h;
  if (sprite.width <= 0 || sprite.height <= 0) return;
  float k = std::max(w / sprite.width, h / sprite.height);
  rw = std::clamp(static_cast<int>(std::lround(sprite.width * k)), 1, Renderer::kMaxRasterSize);
  rh = std::clamp(static_cast<int>(std::lround(sprite.height * k)), 1, Renderer::kMaxRasterSize);
}


// Worth knowing for pictures that cover much of the target (backgrounds).
constexpr int kOpaqueCheckTexels = 256 * 256;

// Room for a new rasterisation of `rec` taking `bytes`, made before its texture so that what is
// freed can serve it: first from sizes of this picture drawn neither in this frame nor the last
// (a window zooming in leaves one a frame), then from pictures no graphic can draw any more,
// then within the budget from pictures drawn before the frame before (a screen being prepared
// out of sight touches its pictures only after the frame's own are made).
void MakeRoom(SpriteRecord& rec, size_t bytes) {
  auto& s = S();
  std::erase_if(rec.sizes, [&](SizedTexture& old) {
    if (old.lastFrame >= s.frame - 1) return false;
    FreeTexture(old);
    return true;
  });
  FreeUnheld(s.frame);
  TrimTextures(s.budget > bytes ? s.budget - bytes : 0, s.frame - 1);
}

// A texture of texW x texH made for a request of w x h (and `part`) into the cache; `opaque`, its
// texels with no see-through pixel.
SpriteImage AddToCache(SpriteRecord& rec, int w, int h, const Part& part, SDL_Texture* texture, int texW, int texH, const Part& opaque) {
  auto& s = S();
  SizedTexture t{w, h, texW, texH, texW, texH, part, opaque, texture, s.frame};
  if (opaque == Part{0, 0, texW, texH}) SDL_SetTextureUserData(texture, &g_opaqueMark);
  if (!part.Whole()) {
    float scale = 1;
    WholeRasterSize(rec.root, w, h, scale, t.fullW, t.fullH);
    t.part.x1 = part.x0 + texW;
    t.part.y1 = part.y0 + texH;
  }
  s.textureBytes += t.bytes();
  s.stats.rasterised++;
  rec.sizes.push_back(t);
  return t.image();
}

// A new rasterisation into the cache, within the budget; frees the surface.
SpriteImage AddTexture(SpriteRecord& rec, int w, int h, const Part& part, SDL_Surface* surf) {
  MakeRoom(rec, static_cast<size_t>(surf->w) * surf->h * 4);
  SDL_Texture* texture = MakeTexture(surf);
  Part opaque;
  if (texture && surf->w * surf->h >= kOpaqueCheckTexels) opaque = OpaqueTexels(surf);
  const int texW = surf->w, texH = surf->h;
  SDL_FreeSurface(surf);
  if (!texture) return {};
  return AddToCache(rec, w, h, part, texture, texW, texH, opaque);
}

bool StripJob::Next(const Sprite& sprite, int count) {
  auto& s = S();
  const int left = areaH() - rows;
  count = std::clamp(count, 1, left);
  const int y0 = area.y0 + rows;
  SDL_Surface* strip = Rasterise(sprite, *rec, w, h, Part{area.x0, y0, area.x1, y0 + count});
  if (strip && !texture) {
    MakeRoom(*rec, bytes());
    texture = MakeBlankTexture(strip->format->format, areaW(), areaH());
    if (texture) s.textureBytes += bytes();
    opaque = OpaqueScan(areaW());
  }
  if (!strip || strip->h <= 0 || strip->w != areaW() || !texture) {
    if (strip) SDL_FreeSurface(strip);
    Drop();
    return false;
  }
  const int made = std::min(strip->h, left);
  const SDL_Rect at{0, rows, areaW(), made};
  SDL_UpdateTexture(texture, &at, strip->pixels, strip->pitch);
  opaque.Add(strip, made);
  rows += made;
  SDL_FreeSurface(strip);
  return true;
}

SpriteImage StripJob::Finish() {
  auto& s = S();
  SDL_Texture* whole = texture;
  const Part opaqueTexels = areaW() * areaH() >= kOpaqueCheckTexels ? opaque.Result() : Part{};
  s.textureBytes -= bytes();  // counted again as the cache's
  texture = nullptr;
  SpriteRecord& into = *rec;
  const int rw = w, rh = h, tw = areaW(), th = areaH();
  const Part made = part;
  Drop();
  return AddToCache(into, rw, rh, made, whole, tw, th, opaqueTexels);
}

void StripJob::Drop() {
  if (texture) {
    SDL_DestroyTexture(texture);
    S().textureBytes -= bytes();
  }
  *this = {};
}

// Pictures under kMinStripTexels (and kMinStripBytes of SVG) are made whole; larger vector ones
// a strip at a time.
constexpr int64_t kMinStripTexels = int64_t(512) * 512;
constexpr size_t kMinStripBytes = size_t(32) << 10;
constexpr int kMinStripRows = 64;

// Whether a request is made in strips, and the texels it makes: all of the picture's
// rasterisation, or the part asked for (a large background overhanging the screen).
bool InStrips(const Sprite& sprite, const SpriteRecord& rec, int w, int h, const Part& part, Part& area) {
  if (!sprite.vector || !rec.partable) return false;
  area = part;
  if (area.Whole()) {
    float scale = 1;
    area = {};
    WholeRasterSize(rec.root, w, h, scale, area.x1, area.y1);
  }
  // Small pictures are made whole, unless they have so many shapes that even that is slow.
  const int areaH = area.y1 - area.y0;
  const bool large = static_cast<int64_t>(area.x1 - area.x0) * areaH >= kMinStripTexels || rec.bytes.size() >= kMinStripBytes;
  return large && areaH >= kMinStripRows;
}

// Frees `leaving` (see Leaving) when `bytes` more would not fit the budget, unless more than
// `drawers` graphics drew it in this frame.
void DropLeaving(SpriteRecord& rec, SDL_Texture* leaving, size_t bytes, int drawers) {
  if (!leaving || S().textureBytes + bytes <= S().budget) return;
  std::erase_if(rec.sizes, [&](SizedTexture& t) {
    if (t.texture != leaving || (t.lastFrame >= S().frame && t.draws > drawers)) return false;
    FreeTexture(t);
    return true;
  });
}

// Rasterises a picture (or a part) into the cache; on failure a bitmap is marked as failed.
// `leaving` goes first when the budget is full, unless something drew it in this frame after all.
SpriteImage MakePicture(const Sprite& sprite, SpriteRecord& rec, int w, int h, const Part& part, SDL_Texture* leaving = nullptr) {
  DropLeaving(rec, leaving, static_cast<size_t>(w) * h * 4, 0);
  SDL_Surface* surf = Rasterise(sprite, rec, w, h, part);
  if (!surf) {
    if (!sprite.vector) rec.failed = true;
    return {};
  }
  return AddTexture(rec, w, h, part, surf);
}

// Pictures smaller than this are made whole; larger ones only as far as they show once less
// than kMaxShownShare of them does. The margin keeps a little beyond the edge of the target
// for smoothing and small movements.
constexpr int64_t kMinPartTexels = int64_t(1) << 19;
constexpr float kMaxShownShare = 0.5f;
constexpr int kPartMargin = 16;

// The share of a picture drawn over `shown` that lies on the target, as fractions of its width
// and height; false when it is worth making all of it.
bool ShownShare(const PixelRect& shown, int fullW, int fullH, PixelRect& share) {
  auto& s = S();
  if (static_cast<int64_t>(fullW) * fullH < kMinPartTexels) return false;
  float sw = shown.x1 - shown.x0, sh = shown.y1 - shown.y0;
  if (sw <= 0 || sh <= 0) return false;
  PixelRect on = PixelRect::Intersect(shown, {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
  if (on.Empty()) return false;
  share = {(on.x0 - shown.x0) / sw, (on.y0 - shown.y0) / sh, (on.x1 - shown.x0) / sw, (on.y1 - shown.y0) / sh};
  return (share.x1 - share.x0) * (share.y1 - share.y0) <= kMaxShownShare;
}

// The texels of a rasterisation of fullW x fullH that hold `share`, with the margin.
Part PartFor(const PixelRect& share, int fullW, int fullH) {
  Part p;
  p.x0 = std::max(0, static_cast<int>(std::floor(share.x0 * fullW)) - kPartMargin);
  p.y0 = std::max(0, static_cast<int>(std::floor(share.y0 * fullH)) - kPartMargin);
  p.x1 = std::min(fullW, static_cast<int>(std::ceil(share.x1 * fullW)) + kPartMargin);
  p.y1 = std::min(fullH, static_cast<int>(std::ceil(share.y1 * fullH)) + kPartMargin);
  return p;
}

}  // namespace

bool Renderer::EnsureTarget() {
  auto& s = S();
  if (!s.imgInit) {
    IMG_Init(IMG_INIT_PNG);
    s.imgInit = true;
  }
  if (SDL_Renderer* window = App::WindowRenderer()) {
    if (s.renderer != window) {
      DropTarget();
      s.renderer = window;
      SDL_RendererInfo info{};
      const bool known = SDL_GetRendererInfo(window, &info) == 0;
      s.software = known && (info.flags & SDL_RENDERER_SOFTWARE);
      const char* video = SDL_GetCurrentVideoDriver();
      const bool gl = known && info.name && std::string_view(info.name).starts_with("opengl");
      s.finishAfterPresent = gl && video && std::string_view(video) == "offscreen"
                                 ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))
                                 : nullptr;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window, &w, &h);
    s.width = w;
    s.height = h;
    if (w != App::ScreenWidth() || h != App::ScreenHeight()) App::SetScreenSize(w, h);
    return true;
  }
  int w = std::max(1, App::ScreenWidth()), h = std::max(1, App::ScreenHeight());
  if (s.renderer && s.ownRenderer && s.width == w && s.height == h) return true;
  DropTarget();
  s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s.surface) {
    Log::Error(std::string("cannot make the off-screen surface: ") + SDL_GetError());
    return false;
  }
  s.renderer = SDL_CreateSoftwareRenderer(s.surface);
  if (!s.renderer) {
    Log::Error(std::string("cannot make the off-screen renderer: ") + SDL_GetError());
    SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    return false;
  }
  s.ownRenderer = true;
  s.software = true;
  s.width = w;
  s.height = h;
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  return true;
}

void Renderer::Present() {
  SDL_Renderer* window = App::WindowRenderer();
  if (!window) return;
  SDL_RenderPresent(window);
  // SDL's offscreen video driver shows the frame nowhere, so nothing ever waits for its GL work
  // to be done, and the GL driver keeps every texture deleted since for good.
  if (S().finishAfterPresent && S().renderer == window) S().finishAfterPresent();
}

void Renderer::Shutdown() {
  DropTarget();
  S().sprites.clear();
}

SDL_Renderer* Renderer::Target() { return S().renderer; }
SDL_Surface* Renderer::OffscreenSurface() { return S().surface; }
int Renderer::Width() { return S().width; }
int Renderer::Height() { return S().height; }
uint64_t Renderer::Generation() { return S().generation; }
const Renderer::Stats& Renderer::FrameStats() { return S().stats; }
int64_t Renderer::FrameNumber() { return S().frame; }
size_t Renderer::TextureBytes() { return S().textureBytes; }
void Renderer::SetTextureBudget(size_t bytes) {
  S().budget = bytes;
  TrimTextures(bytes, S().frame);
}

void Renderer::BeginFrame(Color clear) {
  auto& s = S();
  ++s.frame;
  s.stats = {};
  s.settled.clear();
  s.frameBegun = SDL_GetPerformanceCounter();
  // A screen destroyed in the frame before (the loading screen) gives its pictures back before
  // the next screen's are made.
  FreeUnheld(s.frame);
#ifdef __GLIBC__
  // Pixel buffers are large and short-lived, and glibc keeps freed heap resident: what the last
  // frames freed goes back to the system. (Not by mapping each buffer on its own: at 1440 x 3200
  // that crashed now and then inside SDL's software triangle drawing, a read the heap forgives.)
  if (s.freedSinceTrim >= kTrimBytes) {
    malloc_trim(0);
    s.freedSinceTrim = 0;
  }
#endif
  // No stretched copy in the last frame, or only ones far smaller than the buffer (a curtain has
  // gone, a small pulsing button stays): it goes, and comes back at the size wanted.
  if (s.stretched && (s.stretchedFrame < s.frame - 1 || s.stretchedTexels > 2 * s.stretchedUsed)) FreeStretched();
  s.stretchedUsed = 0;
  if (!s.renderer) return;
  SDL_RenderSetClipRect(s.renderer, nullptr);
  s.clipOn = false;
  s.uncoveredOn = false;
  auto to8 = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  SDL_SetRenderDrawColor(s.renderer, to8(clear.r), to8(clear.g), to8(clear.b), 255);
  SDL_RenderClear(s.renderer);
}

void Renderer::EndFrame() {
  auto& s = S();
  Flush();
  if (s.renderer) SDL_RenderSetClipRect(s.renderer, nullptr);
  s.clipOn = false;
}

void Renderer::Flush() {
  auto& s = S();
  if (s.indices.empty() || !s.renderer) {
    s.verts.clear();
    s.indices.clear();
    return;
  }
  BlendFor(s.batchTexture, 0);  // the triangle rasteriser's edges are soft
  SDL_RenderGeometry(s.renderer, s.batchTexture, reinterpret_cast<const SDL_Vertex*>(s.verts.data()),
                     static_cast<int>(s.verts.size()), s.indices.data(), static_cast<int>(s.indices.size()));
  s.stats.drawCalls++;
  s.stats.triangles += static_cast<int>(s.indices.size() / 3);
  s.verts.clear();
  s.indices.clear();
}

void Renderer::SetClip(const PixelRect* clip) {
  auto& s = S();
  if (!s.renderer || s.prepass) return;
  if (!clip) {
    if (!s.clipOn) return;
    Flush();
    SDL_RenderSetClipRect(s.renderer, nullptr);
    s.clipOn = false;
    return;
  }
  SDL_Rect r;
  r.x = static_cast<int>(std::lround(clip->x0));
  r.y = static_cast<int>(std::lround(clip->y0));
  r.w = std::max(0, static_cast<int>(std::lround(clip->x1)) - r.x);
  r.h = std::max(0, static_cast<int>(std::lround(clip->y1)) - r.y);
  if (s.clipOn && r.x == s.clip.x && r.y == s.clip.y && r.w == s.clip.w && r.h == s.clip.h) return;
  Flush();
  s.clip = r;
  s.clipOn = true;
  SDL_RenderSetClipRect(s.renderer, &r);
}

void Renderer::DrawTriangles(SDL_Texture* texture, const Vertex* v, int vertexCount, const int* indices, int indexCount) {
  auto& s = S();
  if (!s.renderer || s.prepass || vertexCount <= 0 || indexCount <= 0) return;
  if (texture != s.batchTexture) {
    Flush();
    s.batchTexture = texture;
  }
  int base = static_cast<int>(s.verts.size());
  s.verts.insert(s.verts.end(), v, v + vertexCount);
  for (int i = 0; i < indexCount; ++i) s.indices.push_back(base + indices[i]);
}

namespace {

// For one copy that being cut cannot change (SetUncovered): the clip rectangle cut to where
// it shows, as long as it lives.
struct UncoveredCut {
  bool on = false, wasOn = false;
  bool nothing = false;  // nothing of the copy shows
  SDL_Rect was{0, 0, 0, 0};
  explicit UncoveredCut(bool safe) {
    auto& s = S();
    if (!safe || !s.uncoveredOn) return;
    SDL_Rect cut = s.uncovered;
    if (s.clipOn && !SDL_IntersectRect(&s.clip, &s.uncovered, &cut)) cut = {0, 0, 0, 0};
    if (cut.w <= 0 || cut.h <= 0) {
      nothing = true;  // SDL would take an empty clip rectangle for none
      return;
    }
    on = true;
    wasOn = s.clipOn;
    was = s.clip;
    s.clip = cut;
    s.clipOn = true;
    SDL_RenderSetClipRect(s.renderer, &cut);
  }
  ~UncoveredCut() {
    if (!on) return;
    auto& s = S();
    s.clip = was;
    s.clipOn = wasOn;
    SDL_RenderSetClipRect(s.renderer, wasOn ? &was : nullptr);
  }
  UncoveredCut(const UncoveredCut&) = delete;
  UncoveredCut& operator=(const UncoveredCut&) = delete;
};

}  // namespace

void Renderer::SetUncovered(const PixelRect* shows) {
  auto& s = S();
  s.uncoveredOn = shows != nullptr;
  if (!shows) return;
  const int x0 = static_cast<int>(std::floor(shows->x0)), y0 = static_cast<int>(std::floor(shows->y0));
  s.uncovered = {x0, y0, static_cast<int>(std::ceil(shows->x1)) - x0, static_cast<int>(std::ceil(shows->y1)) - y0};
}

void Renderer::DrawQuad(SDL_Texture* texture, const Vector2 p[4], const Vector2 uv[4], Color c) {
  auto to8 = [](float x) { return static_cast<uint8_t>(std::lround(Clamp01(x) * 255.0f)); };
  uint8_t r = to8(c.r), g = to8(c.g), b = to8(c.b), a = to8(c.a);
  if (a == 0 || S().prepass) return;
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {p[i].x, p[i].y, r, g, b, a, uv[i].x, uv[i].y};
  // Unrotated quads far larger than the target (full-screen overlays) are cut to it first:
  // the software rasteriser loses precision on huge triangles.
  auto& s = S();
  float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
  bool axisAligned = p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[0].y == p[3].y;
  if (axisAligned && (std::min(p[0].x, p[2].x) < -W || std::max(p[0].x, p[2].x) > 2 * W ||
                      std::min(p[0].y, p[1].y) < -H || std::max(p[0].y, p[1].y) > 2 * H)) {
    float x0 = p[0].x, x1 = p[2].x, y0 = p[1].y, y1 = p[0].y;  // corners ul (x0, y0), lr (x1, y1)
    float u0 = uv[1].x, u1 = uv[2].x, v0 = uv[1].y, v1 = uv[0].y;
    auto cut = [](float a0, float a1, float t0, float t1, float lo, float hi, float& o0, float& o1, float& s0, float& s1) {
      float dir = a1 >= a0 ? 1.0f : -1.0f;
      float c0 = dir > 0 ? std::max(a0, lo) : std::min(a0, hi), c1 = dir > 0 ? std::min(a1, hi) : std::max(a1, lo);
      float span = a1 - a0;
      s0 = span != 0 ? t0 + (t1 - t0) * (c0 - a0) / span : t0;
      s1 = span != 0 ? t0 + (t1 - t0) * (c1 - a0) / span : t1;
      o0 = c0;
      o1 = c1;
    };
    float nx0, nx1, ny0, ny1, nu0, nu1, nv0, nv1;
    cut(x0, x1, u0, u1, -2, W + 2, nx0, nx1, nu0, nu1);
    cut(y0, y1, v0, v1, -2, H + 2, ny0, ny1, nv0, nv1);
    if ((nx1 - nx0) * (x1 - x0) <= 0 || (ny1 - ny0) * (y1 - y0) <= 0) return;
    v[0] = {nx0, ny1, r, g, b, a, nu0, nv1};
    v[1] = {nx0, ny0, r, g, b, a, nu0, nv0};
    v[2] = {nx1, ny0, r, g, b, a, nu1, nv0};
    v[3] = {nx1, ny1, r, g, b, a, nu1, nv1};
  }
  // The software renderer fills and blits unrotated rectangles far faster than it rasterises
  // triangles, so those go as copies there (in order: the batch is flushed first).
  if (s.software && v[0].x == v[1].x && v[2].x == v[3].x && v[1].y == v[2].y && v[0].y == v[3].y && v[2].x > v[1].x &&
      v[0].y > v[1].y && v[0].u == v[1].u && v[2].u == v[3].u && v[1].v == v[2].v && v[0].v == v[3].v && v[2].u > v[1].u &&
      v[0].v > v[1].v) {
    Flush();
    SDL_FRect dst{v[1].x, v[1].y, v[2].x - v[1].x, v[0].y - v[1].y};
    const bool fill = !texture || texture == s.white;
    SDL_Rect src{0, 0, 0, 0};
    if (!fill) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      float sx0 = v[1].u * tw, sy0 = v[1].v * th, sx1 = v[2].u * tw, sy1 = v[0].v * th;
      src = {static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)), 0, 0};
      src.w = std::max(1, static_cast<int>(std::lround(sx1)) - src.x);
      src.h = std::max(1, static_cast<int>(std::lround(sy1)) - src.y);
    }
    // Whole pixels as the software renderer takes them (it truncates).
    const UncoveredCut cut(fill || (src.w == static_cast<int>(dst.w) && src.h == static_cast<int>(dst.h)));
    if (cut.nothing) return;
    if (fill && s.surface && a < 255) {
      // Translucent overlays (dimmed screens) are blended straight into our own surface.
      SDL_RenderFlush(s.renderer);
      int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
      int x1 = static_cast<int>(std::lround(dst.x + dst.w)), y1 = static_cast<int>(std::lround(dst.y + dst.h));
      x0 = std::max(x0, 0);
      y0 = std::max(y0, 0);
      x1 = std::min(x1, s.surface->w);
      y1 = std::min(y1, s.surface->h);
      if (s.clipOn) {
        x0 = std::max(x0, s.clip.x);
        y0 = std::max(y0, s.clip.y);
        x1 = std::min(x1, s.clip.x + s.clip.w);
        y1 = std::min(y1, s.clip.y + s.clip.h);
      }
      // Two channels per multiply; alpha on a 0..256 scale, so a shift divides.
      const uint32_t a256 = a + (a >> 7), ia = 256u - a256;
      const uint32_t srb = ((static_cast<uint32_t>(r) << 16) | b) * a256, sg = static_cast<uint32_t>(g) * a256 << 8;
      for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.surface->pixels) + y * s.surface->pitch);
        for (int x = x0; x < x1; ++x) {
          uint32_t d = row[x];
          uint32_t rb = (((d & 0x00FF00FFu) * ia + srb) >> 8) & 0x00FF00FFu;
          uint32_t gg = (((d & 0x0000FF00u) * ia + sg) >> 8) & 0x0000FF00u;
          row[x] = 0xFF000000u | rb | gg;
        }
      }
    } else if (fill) {
      SDL_SetRenderDrawBlendMode(s.renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(s.renderer, r, g, b, a);
      SDL_RenderFillRectF(s.renderer, &dst);
    } else {
      SDL_SetTextureColorMod(texture, r, g, b);
      SDL_SetTextureAlphaMod(texture, a);
      BlendFor(texture, a);
      if (!BlendCopy(texture, src, dst, r, g, b, a)) SDL_RenderCopyF(s.renderer, texture, &src, &dst);
    }
    s.stats.drawCalls++;
    s.stats.triangles += 2;
    return;
  }
  // A turned or skewed quad goes through the triangle rasteriser, which draws garbage when a
  // triangle reaches far beyond the target (a window zooming in from ten times its size): clip
  // it to the target first.
  Vertex clipped[kMaxClippedVertices];
  int n = ClipToTarget(v, 4, clipped);
  if (n < 3) return;
  int fan[(kMaxClippedVertices - 2) * 3];
  for (int i = 0; i + 2 < n; ++i) {
    fan[i * 3] = 0;
    fan[i * 3 + 1] = i + 1;
    fan[i * 3 + 2] = i + 2;
  }
  DrawTriangles(texture, clipped, n, fan, (n - 2) * 3);
}

void Renderer::DrawRotated(SDL_Texture* texture, Vector2 centre, float width, float height, float degrees, Color c) {
  auto& s = S();
  auto to8 = [](float x) { return static_cast<uint8_t>(std::lround(Clamp01(x) * 255.0f)); };
  uint8_t a = to8(c.a);
  if (!s.renderer || s.prepass || !texture || a == 0 || width <= 0 || height <= 0) return;
  Flush();  // keep the drawing order of what is batched
  SDL_SetTextureColorMod(texture, to8(c.r), to8(c.g), to8(c.b));
  SDL_SetTextureAlphaMod(texture, a);
  BlendFor(texture, 0);  // the turned picture's corners are see-through
  SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
  SDL_RenderCopyExF(s.renderer, texture, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
  s.stats.drawCalls++;
  s.stats.triangles += 2;
}

int Renderer::ClipToTarget(const Vertex* in, int count, Vertex* out) {
  auto& s = S();
  int w = 0, h = 0;
  if (s.renderer) SDL_GetRendererOutputSize(s.renderer, &w, &h);
  float x0 = -1, y0 = -1, x1 = static_cast<float>(w) + 1, y1 = static_cast<float>(h) + 1;
  if (s.clipOn) {
    x0 = std::max(x0, static_cast<float>(s.clip.x) - 1);
    y0 = std::max(y0, static_cast<float>(s.clip.y) - 1);
    x1 = std::min(x1, static_cast<float>(s.clip.x + s.clip.w) + 1);
    y1 = std::min(y1, static_cast<float>(s.clip.y + s.clip.h) + 1);
  }
  Vertex a[kMaxClippedVertices], b[kMaxClippedVertices];
  int n = std::min(count, kMaxClippedVertices);
  std::copy(in, in + n, a);
  // One edge of the target at a time: keep what lies inside, cut where a side crosses it.
  auto clip = [](const Vertex* src, int m, Vertex* dst, auto inside, auto cut) {
    int k = 0;
    for (int i = 0; i < m && k < kMaxClippedVertices - 1; ++i) {
      const Vertex& p = src[i];
      const Vertex& q = src[(i + 1) % m];
      bool pin = inside(p), qin = inside(q);
      if (pin) dst[k++] = p;
      if (pin != qin) dst[k++] = cut(p, q);
    }
    return k;
  };
  auto lerp = [](const Vertex& p, const Vertex& q, float t) {
    Vertex r = p;
    r.x = p.x + (q.x - p.x) * t;
    r.y = p.y + (q.y - p.y) * t;
    r.u = p.u + (q.u - p.u) * t;
    r.v = p.v + (q.v - p.v) * t;
    return r;
  };
  auto byX = [&](float edge, bool keepAbove) {
    return [=](const Vertex* src, int m, Vertex* dst) {
      return clip(src, m, dst, [=](const Vertex& p) { return keepAbove ? p.x >= edge : p.x <= edge; },
                  [=](const Vertex& p, const Vertex& q) { return lerp(p, q, (edge - p.x) / (q.x - p.x)); });
    };
  };
  auto byY = [&](float edge, bool keepAbove) {
    return [=](const Vertex* src, int m, Vertex* dst) {
      return clip(src, m, dst, [=](const Vertex& p) { return keepAbove ? p.y >= edge : p.y <= edge; },
                  [=](const Vertex& p, const Vertex& q) { return lerp(p, q, (edge - p.y) / (q.y - p.y)); });
    };
  };
  n = byX(x0, true)(a, n, b);
  n = byX(x1, false)(b, n, a);
  n = byY(y0, true)(a, n, b);
  n = byY(y1, false)(b, n, a);
  std::copy(a, a + n, out);
  return n;
}

SDL_Texture* Renderer::WhiteTexture() {
  auto& s = S();
  if (!s.renderer) return nullptr;
  if (!s.white) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 255, 255, 255));
    s.white = MakeTexture(surf);
    SDL_FreeSurface(surf);
  }
  return s.white;
}

namespace {

SpriteImage HandOut(SizedTexture& t, SizeTracker* tracker) {
  auto& s = S();
  const bool again = t.lastFrame == s.frame && tracker && tracker == t.lastTracker;
  t.draws = t.lastFrame == s.frame ? t.draws + (again ? 0 : 1) : 1;
  t.lastFrame = s.frame;
  t.lastTracker = tracker;
  if (tracker) tracker->drawn = t.texture;
  return t.image();
}

// The rasterisation of `rec` a graphic now asking for a new size drew in the last frame, when
// nothing else drew it then nor has yet in this one (a glow at the turn of its pulse): with the
// budget full it goes before the new one is made, rather than lie beside it; within the budget
// it stays, for an animation that comes back to its size.
SDL_Texture* Leaving(const SpriteRecord& rec, const SizeTracker* tracker) {
  if (!tracker || !tracker->drawn) return nullptr;
  for (const SizedTexture& t : rec.sizes)
    if (t.texture == tracker->drawn) return t.lastFrame == S().frame - 1 && t.draws == 1 ? t.texture : nullptr;
  return nullptr;
}

}  // namespace

SpriteImage Renderer::GetSprite(const Sprite& sprite, int w, int h, SizeTracker* tracker, const PixelRect* shownAt) {
  auto& s = S();
  if (!s.renderer) return {};
  auto it = s.sprites.find(sprite.path);
  if (it == s.sprites.end()) it = s.sprites.emplace(sprite.path, SpriteRecord{}).first;
  SpriteRecord& rec = it->second;
  if (!LoadRecord(sprite, rec)) return {};
  if (!rec.owned || rec.owner.expired()) {
    rec.owner = sprite.weak_from_this();
    rec.owned = !rec.owner.expired();
  }

  // A bitmap has one texture at its own size, scaled when drawn.
  int rw = 0, rh = 0;
  if (sprite.vector) {
    RasterSize(sprite, std::clamp(w, 1, kMaxRasterSize), std::clamp(h, 1, kMaxRasterSize), rw, rh);
    // A whole picture has no use for more texels than the target has pixels: one drawn larger
    // (a window zooming in from ten times its size) is scaled up from that.
    const double texels = static_cast<double>(rw) * rh, most = static_cast<double>(s.width) * s.height;
    if (texels > most && !(shownAt && rec.partable)) {
      const double k = std::sqrt(most / texels);
      rw = std::max(1, static_cast<int>(rw * k));
      rh = std::max(1, static_cast<int>(rh * k));
    }
  }
  if (tracker && tracker->frame != s.frame) {
    const bool seen = tracker->frame >= 0;
    tracker->previous = tracker->frame;
    tracker->frame = s.frame;
    if (tracker->w == rw && tracker->h == rh) {
      ++tracker->stableFrames;
    } else {
      tracker->resized = seen;
      tracker->w = rw;
      tracker->h = rh;
      tracker->stableFrames = 0;
    }
  }
  // Only the part that shows, for a large picture mostly off the target.
  PixelRect share{0, 0, 1, 1};
  bool partial = false;
  int fullW = 0, fullH = 0;
  if (sprite.vector && shownAt && rec.partable) {
    float scale = 1;
    WholeRasterSize(rec.root, rw, rh, scale, fullW, fullH);
    partial = ShownShare(*shownAt, fullW, fullH, share);
  }
  SizedTexture* best = nullptr;
  float bestScore = 1e9f;
  bool partMissed = false;
  for (auto& t : rec.sizes) {
    bool sameKey = !sprite.vector || (t.w == rw && t.h == rh);
    // A request for the whole picture takes only a whole one.
    if (!(partial ? t.Holds(share) : t.part.Whole())) {
      partMissed = partMissed || sameKey;
      continue;
    }
    if (sameKey) return HandOut(t, tracker);
    const float score = NearScore(t.w, t.h, rw, rh);
    if (score < bestScore) {
      bestScore = score;
      best = &t;
    }
  }
  // A part made earlier no longer holds what shows: the picture moves, so it is made whole.
  Part part = partial && !partMissed ? PartFor(share, fullW, fullH) : Part{};
  SDL_Texture* leaving = Leaving(rec, tracker);
  // While the size keeps changing (a scale animation), a near one drawn scaled will do; in
  // sight even one up to twice as small, while the size asked for is made ahead (a picture
  // growing into view). Once the size settles, the near one is drawn on while the exact one is
  // made with what is left of frames.
  if (best && tracker && bestScore <= kFarScore) {
    const bool outOfSight = s.prepass && s.prepassAhead;
    const bool settled = tracker->stableFrames >= kSettledFrames, near = bestScore < 1.0f;
    // A run that draws no frames but its screenshots has no frames to come: it makes it now.
    // One drawn for the first time, or again after a while, gets its own size at once, as a
    // screen's first frame does.
    const bool drawnBefore = tracker->previous == s.frame - 1;
    const bool later = !outOfSight && !App::Options().noDraw && drawnBefore && (settled ? near : !near && tracker->resized);
    const RasterRequest wanted{&sprite, &rec, rw, rh, part, leaving, true, !settled};
    if (later && std::find(s.settled.begin(), s.settled.end(), wanted) == s.settled.end()) s.settled.push_back(wanted);
    if ((near && !settled) || later) return HandOut(*best, tracker);
  }
  if (s.prepass) {
    // The size it has stays in use until the asked one is made: a curtain prepared closed still
    // opens at its first width, so making the closed one must not free that.
    if (best) best->lastFrame = s.frame;
    const RasterRequest missing{&sprite, &rec, rw, rh, part, leaving, false, tracker && tracker->stableFrames < kSettledFrames};
    if (std::find(s.requests.begin(), s.requests.end(), missing) == s.requests.end()) s.requests.push_back(missing);
    return {};
  }
  const bool hadBest = best != nullptr;
  if (SpriteImage made = MakePicture(sprite, rec, rw, rh, part, leaving)) {
    if (tracker) tracker->drawn = made.texture;
    return made;
  }
  // Making room may have freed the near one: whatever of the picture is left will do.
  if (!hadBest) return {};
  for (auto& t : rec.sizes)
    if (partial ? t.Holds(share) : t.part.Whole()) return HandOut(t, tracker);
  return {};
}

void Renderer::BeginPrepass(bool ahead) {
  auto& s = S();
  s.prepass = s.renderer != nullptr;
  s.prepassAhead = ahead;
  s.requests.clear();
}

// One at a time: SDL_image's picture loaders are not safe on several threads at once.
void Renderer::EndPrepass() {
  auto& s = S();
  s.prepass = false;
  if (s.requests.empty()) return;
  for (const RasterRequest& r : s.requests) MakePicture(*r.sprite, *r.rec, r.w, r.h, r.part, r.leaving);
  s.requests.clear();
  // The rasteriser's large scratch buffers are free again: hand them back to the system.
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

namespace {

double SecondsSince(Uint64 counter) {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A strip of a large picture made ahead takes what is left of the frame, at least about
// kStripSeconds more than its fixed cost.
constexpr double kStripSeconds = 0.005;

// Makes `r` ahead, or (a large vector picture) strips of it until `seconds` have passed since
// `start`; true once it is made.
bool MakeAhead(const RasterRequest& r, Uint64 start, double seconds) {
  auto& job = S().strips;
  // A picture whose size settled in sight was drawn from the near one meanwhile: that one goes
  // once this is made, if the budget is full and nothing else drew it.
  auto made = [&] {
    if (r.inSight) DropLeaving(*r.rec, r.leaving, 0, 1);
    return true;
  };
  Part area;
  if (!InStrips(*r.sprite, *r.rec, r.w, r.h, r.part, area)) {
    MakePicture(*r.sprite, *r.rec, r.w, r.h, r.part);
    return made();
  }
  if (job.rec != r.rec || job.w != r.w || job.h != r.h || !(job.part == r.part)) {
    job.Drop();
    job.rec = r.rec;
    job.w = r.w;
    job.h = r.h;
    job.part = r.part;
    job.area = area;
  }
  do {
    const int left = job.areaH() - job.rows;
    // As many rows as the frame has time left for, at least kStripSeconds' worth on top of the
    // fixed cost, so the picture gets on.
    const double budget = std::max(seconds - SecondsSince(start), job.fixedSeconds + kStripSeconds);
    // The first two strips, of 8 and 64 rows, tell the costs apart; a strip grows at most to
    // twice the one before (and 32 rows), so a poor guess costs little.
    int rows = job.lastRows == 0 ? 8 : 64;
    if (job.fixedSeconds > 0 || job.rows > 72)
      rows = std::min(static_cast<int>((budget - job.fixedSeconds) / job.secondsPerRow), job.lastRows * 2 + 32);
    rows = std::clamp(rows, 8, left);
    const Uint64 begun = SDL_GetPerformanceCounter();
    const int before = job.rows;
    if (!job.Next(*r.sprite, rows)) {
      // Cannot be cut: made whole after all.
      MakePicture(*r.sprite, *r.rec, r.w, r.h, r.part);
      return made();
    }
    const int got = job.rows - before;
    const double took = SecondsSince(begun);
    if (job.lastRows > 0 && std::abs(got - job.lastRows) >= 8) {
      job.secondsPerRow = std::max((took - job.lastSeconds) / (got - job.lastRows), 0.25 * took / got);
      job.fixedSeconds = std::max(0.0, took - job.secondsPerRow * got);
    } else if (job.lastRows == 0 || job.secondsPerRow <= 0) {
      job.secondsPerRow = took / got;
    }
    job.lastRows = got;
    job.lastSeconds = took;
    // Another strip only where one like the last still fits in the frame.
  } while (!job.Done() && SecondsSince(start) + job.lastSeconds < seconds);
  if (!job.Done()) return false;
  job.Finish();
  return made();
}

}  // namespace

void Renderer::SetAheadFrameSeconds(double seconds) { S().aheadFrameSeconds = seconds; }

bool Renderer::Settling() { return !S().settled.empty(); }

bool Renderer::EndPrepassAhead() {
  auto& s = S();
  s.prepass = false;
  // Pictures in sight go first: they are drawn from a near size meanwhile.
  for (const RasterRequest& r : s.requests)
    if (std::find(s.settled.begin(), s.settled.end(), r) == s.settled.end()) s.settled.push_back(r);
  s.requests.swap(s.settled);
  s.settled.clear();
  const Uint64 start = SDL_GetPerformanceCounter();
  const double seconds = s.aheadFrameSeconds - SecondsSince(s.frameBegun);
  // The picture under way goes first; one the frame no longer asks for is dropped. A picture
  // that keeps changing size goes on at the size begun, while that is near.
  auto underWay = std::find_if(s.requests.begin(), s.requests.end(), [&](const RasterRequest& r) {
    return r.rec == s.strips.rec && r.part == s.strips.part &&
           ((r.w == s.strips.w && r.h == s.strips.h) || (r.animating && NearScore(s.strips.w, s.strips.h, r.w, r.h) < 1.0f));
  });
  if (underWay == s.requests.end()) {
    s.strips.Drop();
  } else {
    underWay->w = s.strips.w;
    underWay->h = s.strips.h;
    std::rotate(s.requests.begin(), underWay, underWay + 1);
  }
  size_t made = 0;
  // At least one step a frame, however slow the frame.
  while (made < s.requests.size() && (made == 0 || SecondsSince(start) < seconds) && MakeAhead(s.requests[made], start, seconds)) ++made;
  const bool all = std::none_of(s.requests.begin() + static_cast<std::ptrdiff_t>(made), s.requests.end(),
                                [](const RasterRequest& r) { return !r.inSight; });
  s.requests.clear();
#ifdef __GLIBC__
  if (made > 0) malloc_trim(0);
#endif
  return all;
}

SDL_Texture* Renderer::CreateTexture(SDL_Surface* surface) {
  if (!S().renderer || !surface) return nullptr;
  return MakeTexture(surface);
}

void Renderer::DestroyTexture(SDL_Texture* texture, uint64_t generation) {
  if (!texture || generation != S().generation) return;  // gone with its renderer already
  if (S().batchTexture == texture) Flush();
  SDL_DestroyTexture(texture);
}

std::string Renderer::SavePng(const std::string& path) {
  auto& s = S();
  Flush();
  if (!s.renderer) return "no renderer to take a screenshot from";
  SDL_RenderFlush(s.renderer);
  SDL_Surface* shot = nullptr;
  bool own = false;
  if (s.surface) {
    shot = s.surface;
  } else {
    shot = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return std::string("cannot make a screenshot surface: ") + SDL_GetError();
    own = true;
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      return std::string("cannot read the frame: ") + SDL_GetError();
    }
  }
  std::string error;
  if (IMG_SavePNG(shot, path.c_str()) != 0) error = "cannot write " + path + ": " + IMG_GetError();
  if (own) SDL_FreeSurface(shot);
  return error;
}

}  // namespace engine
