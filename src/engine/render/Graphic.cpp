/*
 * Draws pictures, raw textures and text as textured quads or triangles, and loads their settings
 * from templates. A Draw call gets its colour from DrawColor, works out a rectangle in local units
 * (y up), maps it through ctx.toPixel to pixels (y down) and asks the Renderer for a picture of
 * about the size it will cover. Image branches by type and by whether a hole is cut out of it,
 * with PlaceSimple shared by drawing and by Covers. Text keeps two caches: a layout made at the
 * canvas scale, and textures rendered from it at the size really drawn. Fades run in
 * Graphic::Update and act as a factor on the colour.
 */
#include "engine/render/Graphic.h"

#include <SDL.h>

#include <cmath>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

// Given one column of the transform, this is the number of pixels one local unit covers along that
// axis, whatever the rotation: a doubled picture turned by 90 degrees still gives 2.
float Len(float a, float b) { return std::sqrt(a * a + b * b); }
// Flips and half turns pass as well, so code that needs an upright picture also checks that a is
// positive and d negative (local y points up, pixel y down).
bool AxisAligned(const Affine2& m) { return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f; }

// Texture coordinates are y down: the picture's lower-left corner is (0, 1).
void QuadCorners(const Affine2& m, const Rect& r, Vector2 out[4]) {
  // The order is lower-left, upper-left, upper-right, lower-right. SnapQuad and the texture
  // coordinates throughout rely on it.
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

// Snaps an unrotated quad onto whole pixels, so a picture rasterised at its drawn size maps
// one texel to one pixel.
void SnapQuad(const Affine2& m, Vector2 p[4], int texW, int texH) {
  if (!AxisAligned(m) || m.a <= 0 || m.d >= 0) return;
  float x0 = std::round(p[0].x), y1 = std::round(p[0].y);  // lower-left in y-down pixels
  float w = p[3].x - p[0].x, h = p[0].y - p[1].y;
  // A texture within a pixel of the quad's size dictates the size. From x 10.4 to 110.6 with a 100
  // pixel texture, the left edge rounds to 10 and the right becomes 110; rounding both edges would
  // give 111 and stretch the picture by a pixel.
  if (texW > 0 && std::fabs(w - texW) <= 1.0f) w = static_cast<float>(texW);
  else w = std::round(p[3].x) - x0;
  if (texH > 0 && std::fabs(h - texH) <= 1.0f) h = static_cast<float>(texH);
  else h = y1 - std::round(p[1].y);
  p[0] = {x0, y1};
  p[1] = {x0, y1 - h};
  p[2] = {x0 + w, y1 - h};
  p[3] = {x0 + w, y1};
}

// Clamps first, since a value outside 0 to 1 would wrap around in the cast. 0.5 becomes 128.
uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

Vertex MakeVertex(Vector2 p, Color c, float u, float v) { return {p.x, p.y, To8(c.r), To8(c.g), To8(c.b), To8(c.a), u, v}; }

// Borders come from a "slices" JSON in the sprite's own folder, which maps the sprite's name() to
// [left, bottom, right, top]. For a path "ui/button" that is "ui/slices". An entry that is not an
// array of four counts as no border; a non-number inside it counts as 0.
bool FindBorder(const Sprite& sprite, float out[4]) {
  auto slash = sprite.path.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : sprite.path.substr(0, slash + 1);
  auto json = Resources::LoadJson(dir + "slices");
  if (!json || !json->is_object()) return false;
  auto it = json->find(sprite.name());
  if (it == json->end() || !it->is_array() || it->size() != 4) return false;
  for (int i = 0; i < 4; ++i) out[i] = (*it)[i].is_number() ? (*it)[i].get<float>() : 0;
  return true;
}

}  // namespace

namespace {
// Text::LayoutScale compares its stored epoch with this one, so raising it makes each text look up
// its canvas scale again on next use.
uint64_t g_scaleEpoch = 1;
}
uint64_t CanvasScaleEpoch() { return g_scaleEpoch; }
void NextCanvasScaleEpoch() { ++g_scaleEpoch; }

float CanvasLayoutScale(const GameObject* g) {
  Canvas* root = nullptr;
  // The loop goes on to the top instead of stopping at the first canvas, so the outermost one
  // decides. Without a canvas the scale is 1.
  for (const GameObject* p = g; p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root ? root->scaleFactor() : 1;
}

// ---------------------------------------------------------------- Graphic

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // The colour fade and the alpha fade run on separate timers. Without useAlpha the target takes
  // over the present alpha, so just the colour channels move. A duration of zero or less sets the
  // colour at once and ends a running colour fade, but leaves an alpha fade going.
  fadeUseAlpha_ = useAlpha;
  if (!useAlpha) target.a = fadeColor_.a;
  if (duration <= 0) {
    fadeColor_ = target;
    fadeDuration_ = 0;
    return;
  }
  fadeFrom_ = fadeColor_;
  fadeTo_ = target;
  fadeElapsed_ = 0;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  if (duration <= 0) {
    fadeColor_.a = alpha;
    fadeAlphaDuration_ = 0;
    // A colour fade that carries alpha would otherwise end on its old target.
    if (fadeDuration_ > 0) fadeTo_.a = alpha;
    return;
  }
  alphaFrom_ = fadeColor_.a;
  alphaTo_ = alpha;
  alphaElapsed_ = 0;
  fadeAlphaDuration_ = duration;
  alphaUnscaled_ = ignoreTimeScale;
}

void Graphic::Update() {
  if (fadeDuration_ > 0) {
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
    float t = Clamp01(fadeElapsed_ / fadeDuration_);
    // The alpha from before the step is put back when this fade does not own it, or when an alpha
    // fade is running, which then sets it below. That is why the colour step comes first.
    float a = fadeColor_.a;
    fadeColor_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (!fadeUseAlpha_ || fadeAlphaDuration_ > 0) fadeColor_.a = a;
    if (t >= 1) fadeDuration_ = 0;
  }
  if (fadeAlphaDuration_ > 0) {
    alphaElapsed_ += alphaUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
    float t = Clamp01(alphaElapsed_ / fadeAlphaDuration_);
    fadeColor_.a = Lerp(alphaFrom_, alphaTo_, t);
    if (t >= 1) fadeAlphaDuration_ = 0;
  }
}

// Own colour, fade colour and the inherited alpha multiply: 0.8 alpha, half faded, under a parent
// at 0.5 gives 0.2.
Color Graphic::DrawColor(const DrawContext& ctx) const {
  Color c = color * fadeColor_;
  c.a *= ctx.alpha;
  return c;
}

bool Graphic::HitTest(Vector2 local) const { return transform().rect().Contains(local); }

void Graphic::ReadGraphic(PropertyReader& p) {
  p.Read("color", color);
  p.Read("raycastTarget", raycastTarget);
  p.Read("sortingOrder", sortingOrder);
}

void Graphic::Deserialize(PropertyReader& p) { ReadGraphic(p); }

// ---------------------------------------------------------------- Image

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Setting the same sprite again keeps the size tracker; a different one starts with a fresh
  // tracker, as the sizes seen so far belong to the old picture.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  tracker_ = {};
}

void Image::SetBorder(float l, float b, float r, float t) {
  borderOverride_ = true;
  border_[0] = l;
  border_[1] = b;
  border_[2] = r;
  border_[3] = t;
}

// An override wins over the sprite's own borders. Those are looked up when the sprite differs from
// the one last asked about, so that drawing does not search the JSON each frame. `out` is
// meaningful just when the result is true.
bool Image::GetBorder(float out[4]) const {
  if (borderOverride_) {
    for (int i = 0; i < 4; ++i) out[i] = border_[i];
    return true;
  }
  if (!sprite_) return false;
  if (borderSprite_ != sprite_.get()) {
    borderSprite_ = sprite_.get();
    spriteHasBorder_ = FindBorder(*sprite_, spriteBorder_);
  }
  for (int i = 0; i < 4; ++i) out[i] = spriteBorder_[i];
  return spriteHasBorder_;
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  transform().SetSizeWithCurrentAnchors(true, sprite_->width);
  transform().SetSizeWithCurrentAnchors(false, sprite_->height);
}

float Image::LayoutPreferredSize(int axis) {
  if (!sprite_) return 0;
  return axis == 0 ? sprite_->width : sprite_->height;
}

// Fits the picture inside the rectangle and shares out the spare room by the pivot. A 200 x 100
// sprite in a 100 x 100 rectangle with pivot 0.5 becomes 100 x 50, moved up by 25. Sliced images
// keep the full rectangle.
Rect Image::DrawRect() const {
  Rect r = transform().rect();
  if (!preserveAspect || !sprite_ || type == Type::Sliced || sprite_->width <= 0 || sprite_->height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  float sa = sprite_->width / sprite_->height, ra = r.width / r.height;
  Vector2 pivot = transform().pivot;
  if (sa > ra) {
    float h = r.width / sa;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * sa;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

// Tests the whole rectangle and not DrawRect, so the empty margins left by preserveAspect are hit
// too.
bool Image::HitTest(Vector2 local) const { return transform().rect().Contains(local); }

void Image::Draw(const DrawContext& ctx) {
  Color c = DrawColor(ctx);
  if (c.a <= 0.001f) return;
  Rect r = DrawRect();
  if (r.width <= 0 || r.height <= 0) return;
  if (ctx.holed) {
    // Everything of the rectangle but the hole: up to four bands around it.
    // The hole on whole pixels first, so that the bands' shared edges round alike.
    Affine2 inv = ctx.toPixel.Inverse();
    Vector2 a = inv.Apply({std::round(ctx.hole.x0), std::round(ctx.hole.y0)});
    Vector2 b = inv.Apply({std::round(ctx.hole.x1), std::round(ctx.hole.y1)});
    // The y axis flips between pixels and local units, so the corners may come back in swapped
    // order; min and fabs put them right.
    Rect h{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    float hx0 = std::clamp(h.x, r.x, r.x + r.width), hx1 = std::clamp(h.x + h.width, r.x, r.x + r.width);
    float hy0 = std::clamp(h.y, r.y, r.y + r.height), hy1 = std::clamp(h.y + h.height, r.y, r.y + r.height);
    // After clamping, a hole that lies beside the rectangle has no width or height left, and the
    // image is drawn whole.
    if (hx1 <= hx0 || hy1 <= hy0) {
      DrawSimple(ctx, r, c);
      return;
    }
    // Below, above, left and right of the hole. The first two span the full width and the others
    // just the hole's height, so no two bands overlap and a see-through colour is not blended
    // twice.
    Rect bands[4] = {{r.x, r.y, r.width, hy0 - r.y},
                     {r.x, hy1, r.width, r.y + r.height - hy1},
                     {r.x, hy0, hx0 - r.x, hy1 - hy0},
                     {hx1, hy0, r.x + r.width - hx1, hy1 - hy0}};
    SDL_Texture* tex = Renderer::WhiteTexture();
    if (sprite_) {
      float sx = Len(ctx.toPixel.a, ctx.toPixel.b), sy = Len(ctx.toPixel.c, ctx.toPixel.d);
      SpriteImage img = Renderer::GetSprite(*sprite_, static_cast<int>(std::lround(r.width * sx)),
                                            static_cast<int>(std::lround(r.height * sy)), &tracker_);
      if (!img) return;
      tex = img.texture;
    }
    Affine2 inv2 = ctx.toPixel.Inverse();
    for (auto& band : bands) {
      if (band.width <= 0 || band.height <= 0) continue;
      Vector2 p[4], uv[4];
      QuadCorners(ctx.toPixel, band, p);
      for (int i = 0; i < 4; ++i) {
        // Sharp hole edges: each band on whole pixels.
        p[i] = {std::round(p[i].x), std::round(p[i].y)};
        // Texture coordinates are taken from the rounded corner, mapped back to local units, so
        // the picture stays in place when an edge moves by a fraction of a pixel.
        Vector2 l = inv2.Apply(p[i]);
        uv[i] = {(l.x - r.x) / r.width, 1 - (l.y - r.y) / r.height};
      }
      Renderer::DrawQuad(tex, p, uv, c);
    }
    return;
  }
  switch (type) {
    case Type::Simple: DrawSimple(ctx, r, c); break;
    case Type::Sliced: DrawSliced(ctx, r, c); break;
    case Type::Filled: DrawFilled(ctx, r, c); break;
  }
}

// Fills `p` with the pixel quad and returns the picture for it. Without a sprite the result is
// empty but `p` is still valid, unsnapped, for a plain colour; with a sprite an empty result means
// there is nothing to draw.
SpriteImage Image::PlaceSimple(const DrawContext& ctx, Rect r, Vector2 p[4]) {
  const Affine2& m = ctx.toPixel;
  float sx = Len(m.a, m.b), sy = Len(m.c, m.d);
  QuadCorners(m, r, p);
  if (!sprite_) return {};
  // Upright as SnapQuad wants it, so a part of the picture maps onto a part of the quad.
  const bool upright = AxisAligned(m) && m.a > 0 && m.d < 0;
  const PixelRect shown = PixelRect::Bounds(p, 4);
  SpriteImage img = Renderer::GetSprite(*sprite_, static_cast<int>(std::lround(r.width * sx)),
                                        static_cast<int>(std::lround(r.height * sy)), &tracker_, upright ? &shown : nullptr);
  if (!img) return {};
  SnapQuad(m, p, img.width, img.height);
  if (!img.part.Empty()) {
    // Only the part the texture holds: corners lower-left, upper-left, upper-right, lower-right.
    float x0 = p[1].x, y0 = p[1].y, w = p[3].x - x0, h = p[3].y - y0;
    // The part is given in texels of the full picture and scaled onto the quad: in a 1000 pixel
    // wide picture on a quad from 0 to 1000, a part from 200 to 600 moves the quad to 200 to 600.
    // The texture coordinates can then stay 0 to 1.
    float px0 = x0 + w * img.part.x0 / img.width, px1 = x0 + w * img.part.x1 / img.width;
    float py0 = y0 + h * img.part.y0 / img.height, py1 = y0 + h * img.part.y1 / img.height;
    p[0] = {px0, py1};
    p[1] = {px0, py0};
    p[2] = {px1, py0};
    p[3] = {px1, py1};
  }
  return img;
}

void Image::DrawSimple(const DrawContext& ctx, Rect r, Color c) {
  Vector2 p[4];
  const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  SpriteImage img = PlaceSimple(ctx, r, p);
  // A missing picture draws nothing; falling through would show a white box in its place.
  if (sprite_ && !img) return;
  Renderer::DrawQuad(sprite_ ? img.texture : Renderer::WhiteTexture(), p, uv, c);
}

// Reports a pixel rectangle that this image surely fills with opaque colour, and says no whenever
// that is in doubt: holes, slices, partial fills, rotation or any transparency. Too small a result
// is harmless to a caller, too large a one is not. It fetches the sprite as drawing does, since
// the opaque area belongs to the texture.
bool Image::Covers(const DrawContext& ctx, PixelRect& out) {
  if (ctx.holed || type == Type::Sliced || (type == Type::Filled && fillAmount < 1)) return false;
  // Compared after rounding to 8 bits, as that is the alpha the vertices carry.
  if (To8(DrawColor(ctx).a) != 255) return false;
  const Affine2& m = ctx.toPixel;
  if (!AxisAligned(m) || m.a <= 0 || m.d >= 0) return false;
  Rect r = DrawRect();
  if (r.width <= 0 || r.height <= 0) return false;
  Vector2 p[4];
  SpriteImage img = PlaceSimple(ctx, r, p);
  // A plain colour is opaque all over; a picture where its texture says so.
  PixelRect texels{0, 0, 1, 1};
  float texW = 1, texH = 1;
  if (sprite_) {
    if (!img || img.opaque.Empty()) return false;
    texels = img.opaque;
    // When the texture holds just a part, `p` spans that part, so the scale must be taken from the
    // part's size and not from the full picture's.
    texW = img.part.Empty() ? static_cast<float>(img.width) : img.part.x1 - img.part.x0;
    texH = img.part.Empty() ? static_cast<float>(img.height) : img.part.y1 - img.part.y0;
  }
  // p[1] is the upper-left corner, p[3] the lower-right. A pixel is opaque when every texel its
  // sampling reaches is: a texel in from the opaque edge, and a pixel in for rounding.
  const float x0 = p[1].x, y0 = p[1].y, kx = (p[3].x - x0) / texW, ky = (p[3].y - y0) / texH;
  const float inX = sprite_ ? kx : 0, inY = sprite_ ? ky : 0;
  // A plain rectangle from x 10 to 110 gives 11 to 109. A picture loses the width of one more
  // texel on each side.
  out = {x0 + texels.x0 * kx + inX + 1, y0 + texels.y0 * ky + inY + 1, x0 + texels.x1 * kx - inX - 1, y0 + texels.y1 * ky - inY - 1};
  return !out.Empty();
}

// Splits the rectangle by the borders into a 3 x 3 grid whose corners keep their size while the
// middle stretches. Without a sprite, borders or a usable sprite size it falls back to DrawSimple.
void Image::DrawSliced(const DrawContext& ctx, Rect r, Color c) {
  float bd[4];
  if (!sprite_ || !GetBorder(bd) || sprite_->width <= 0 || sprite_->height <= 0) {
    DrawSimple(ctx, r, c);
    return;
  }
  const Affine2& m = ctx.toPixel;
  float sx = Len(m.a, m.b), sy = Len(m.c, m.d);
  // The whole picture at the scale its borders are drawn at, so they keep their pixel size.
  float ppu = pixelsPerUnitMultiplier > 1e-4f ? pixelsPerUnitMultiplier : 1;
  SpriteImage img = Renderer::GetSprite(*sprite_, static_cast<int>(std::lround(sprite_->width * sx / ppu)),
                                        static_cast<int>(std::lround(sprite_->height * sy / ppu)), &tracker_);
  if (!img) return;
  // A multiplier of 2 halves the drawn borders: 40 becomes 20 local units. The texture coordinates
  // below use the undivided bd, because they refer to the sprite itself.
  float l = bd[0] / ppu, b = bd[1] / ppu, rr = bd[2] / ppu, t = bd[3] / ppu;
  // Borders wider than the rectangle shrink together.
  if (l + rr > r.width && l + rr > 0) {
    // Borders of 40 and 40 in a width of 60 get k = 0.75 and become 30 each. The middle column
    // then has no width and is skipped below.
    float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (b + t > r.height && b + t > 0) {
    float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  float us[4] = {0, bd[0] / sprite_->width, 1 - bd[2] / sprite_->width, 1};
  // Listed from the bottom row up to match ys, so v runs from 1 down to 0.
  float vs[4] = {1, 1 - bd[1] / sprite_->height, bd[3] / sprite_->height, 0};
  Vector2 grid[4][4];
  bool snap = AxisAligned(m);
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      Vector2 p = m.Apply({xs[i], ys[j]});
      if (snap) p = {std::round(p.x), std::round(p.y)};  // shared, whole-pixel seams
      grid[j][i] = p;
    }
  }
  // Nine quads sharing their corners exactly, so no seam can open between them.
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      Vector2 p[4] = {grid[j][i], grid[j + 1][i], grid[j + 1][i + 1], grid[j][i + 1]};
      Vector2 uv[4] = {{us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}};
      Renderer::DrawQuad(img.texture, p, uv, c);
    }
  }
}

void Image::DrawFilled(const DrawContext& ctx, Rect r, Color c) {
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  if (amount >= 1) {
    DrawSimple(ctx, r, c);
    return;
  }
  const Affine2& m = ctx.toPixel;
  float sx = Len(m.a, m.b), sy = Len(m.c, m.d);
  SDL_Texture* tex = Renderer::WhiteTexture();
  if (sprite_) {
    SpriteImage img = Renderer::GetSprite(*sprite_, static_cast<int>(std::lround(r.width * sx)),
                                          static_cast<int>(std::lround(r.height * sy)), &tracker_);
    if (!img) return;
    tex = img.texture;
  }
  // Maps a local point to its place in the full picture, so a partial fill uncovers the picture
  // instead of squeezing it into the filled part.
  auto uvOf = [&](Vector2 p) { return Vector2{(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}; };
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect f = r;
    if (fillMethod == FillMethod::Horizontal) {
      f.width = r.width * amount;
      // Origin 1 fills from the right or the top, so the filled part is pushed to that end. Any
      // other origin fills from the left or the bottom.
      if (fillOrigin == 1) f.x = r.x + r.width - f.width;
    } else {
      f.height = r.height * amount;
      if (fillOrigin == 1) f.y = r.y + r.height - f.height;
    }
    Vector2 lp[4] = {{f.x, f.y}, {f.x, f.y + f.height}, {f.x + f.width, f.y + f.height}, {f.x + f.width, f.y}};
    Vector2 p[4], uv[4];
    for (int i = 0; i < 4; ++i) {
      p[i] = m.Apply(lp[i]);
      uv[i] = uvOf(lp[i]);
    }
    Renderer::DrawQuad(tex, p, uv, c);
    return;
  }
  // Radial: a fan from the centre over the swept part of the rectangle's outline.
  Vector2 centre = r.center();
  float hw = r.width / 2, hh = r.height / 2;
  // Angles in degrees, counter-clockwise with 0 pointing right, indexed by fillOrigin.
  static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  float dir = fillClockwise ? -1.0f : 1.0f;
  float sweep = 360 * amount;
  // Follows a ray from the centre to the rectangle's outline: the nearer of the vertical and the
  // horizontal side stops it. An axis along which the ray hardly moves is left out, which avoids a
  // division by about zero.
  auto edgePoint = [&](float deg) {
    float rad = deg * kDeg2Rad;
    float dx = std::cos(rad), dy = std::sin(rad);
    float t = 1e9f;
    if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
    return Vector2{centre.x + dx * t, centre.y + dy * t};
  };
  float progress[4];
  Vector2 corners[4] = {{r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}, {r.x, r.y}, {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) {
    float ang = std::atan2(corners[i].y - centre.y, corners[i].x - centre.x) / kDeg2Rad;
    // How far the sweep has turned when it reaches this corner, from 0 up to 360. Starting at the
    // top (90) and going clockwise, the top-right corner of a square at 45 degrees gives (45 - 90)
    // * -1 = 45.
    float pr = std::fmod((ang - start) * dir, 360.0f);
    if (pr < 0) pr += 360;
    progress[i] = pr;
  }
  Vector2 pts[8];
  int np = 0;
  // The outline points must be in sweep order, or the fan's triangles would cross. A quarter from
  // the top, clockwise, on a square gives top middle, top-right corner, right middle: two
  // triangles. At most there are 6 points, the start, four corners and the end, which the arrays
  // have room for.
  pts[np++] = edgePoint(start);
  int order[4] = {0, 1, 2, 3};
  std::sort(order, order + 4, [&](int a, int b) { return progress[a] < progress[b]; });
  for (int i : order)
    if (progress[i] > 0 && progress[i] < sweep) pts[np++] = corners[i];
  pts[np++] = edgePoint(start + dir * sweep);
  Vertex v[9];
  v[0] = MakeVertex(m.Apply(centre), c, uvOf(centre).x, uvOf(centre).y);
  for (int i = 0; i < np; ++i) {
    Vector2 uv = uvOf(pts[i]);
    v[i + 1] = MakeVertex(m.Apply(pts[i]), c, uv.x, uv.y);
  }
  int idx[24];
  int k = 0;
  for (int i = 1; i < np; ++i) {
    idx[k++] = 0;
    idx[k++] = i;
    idx[k++] = i + 1;
  }
  Renderer::DrawTriangles(tex, v, np + 1, idx, k);
}

void Image::Deserialize(PropertyReader& p) {
  ReadGraphic(p);
  std::string path;
  // An empty path removes the sprite, while a path that cannot be loaded reports a failure and
  // leaves the present sprite.
  if (p.Read("sprite", path)) {
    if (path.empty()) {
      SetSprite(nullptr);
    } else if (auto s = LoadSprite(path)) {
      SetSprite(s);
    } else {
      p.Fail("sprite", "no picture at '" + path + "'");
    }
  }
  // "type" names the component in a template, so the image's own type is "imageType".
  int v = static_cast<int>(type);
  if (p.ReadEnum("imageType", v, {{"simple", 0}, {"sliced", 1}, {"filled", 2}})) type = static_cast<Type>(v);
  v = static_cast<int>(fillMethod);
  if (p.ReadEnum("fillMethod", v, {{"horizontal", 0}, {"vertical", 1}, {"radial360", 2}, {"radial", 2}}))
    fillMethod = static_cast<FillMethod>(v);
  // Read after fillMethod, because the number for "top" depends on it: 2 for a radial fill, 1 for
  // a straight one.
  p.ReadEnum("fillOrigin", fillOrigin, {{"left", 0}, {"right", 1}, {"bottom", 0}, {"top", fillMethod == FillMethod::Radial360 ? 2 : 1}});
  p.Read("fillAmount", fillAmount);
  p.Read("fillClockwise", fillClockwise);
  p.Read("fillCenter", fillCenter);
  p.Read("preserveAspect", preserveAspect);
  p.Read("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
  p.Read("cutout", cutout);
  std::vector<float> b;
  if (p.Read("border", b)) {
    if (b.size() == 4) SetBorder(b[0], b[1], b[2], b[3]);
    else p.Fail("border", "expected [left, bottom, right, top]");
  }
  // Stays behind the sprite, whose size it takes; without a sprite SetNativeSize does nothing.
  bool native = false;
  if (p.Read("nativeSize", native) && native) SetNativeSize();
}

// ---------------------------------------------------------------- RawImage

void RawImage::Draw(const DrawContext& ctx) {
  Color c = DrawColor(ctx);
  if (c.a <= 0.001f) return;
  Rect r = transform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  const Affine2& m = ctx.toPixel;
  SDL_Texture* tex = Renderer::WhiteTexture();
  int tw = 0, th = 0;
  if (texture_) {
    float sx = Len(m.a, m.b), sy = Len(m.c, m.d);
    // The whole picture is requested at the size it would have if uvRect were all of it: half the
    // picture shown across 100 pixels needs it 200 wide. The lower bound keeps a zero uvRect from
    // dividing by zero.
    int w = static_cast<int>(std::lround(r.width * sx / std::max(1e-3f, uvRect.width)));
    int h = static_cast<int>(std::lround(r.height * sy / std::max(1e-3f, uvRect.height)));
    SpriteImage img = Renderer::GetSprite(*texture_, w, h, &tracker_);
    if (!img) return;
    tex = img.texture;
    tw = img.width;
    th = img.height;
  }
  Vector2 p[4];
  QuadCorners(m, r, p);
  // With a partial or repeated uvRect the texture's size is not the quad's size, so snapping to it
  // would make no sense.
  if (texture_ && uvRect == Rect{0, 0, 1, 1}) SnapQuad(m, p, tw, th);
  // uvRect has y up and texture coordinates have y down, hence the 1 minus.
  float u0 = uvRect.x, u1 = uvRect.x + uvRect.width, v0 = 1 - uvRect.y, v1 = 1 - (uvRect.y + uvRect.height);
  Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  Renderer::DrawQuad(tex, p, uv, c);
}

void RawImage::Deserialize(PropertyReader& p) {
  ReadGraphic(p);
  std::string path;
  if (p.Read("texture", path) && !path.empty()) {
    if (auto s = LoadSprite(path)) texture_ = s;
    else p.Fail("texture", "no picture at '" + path + "'");
  }
  std::vector<float> uv;
  if (p.Read("uvRect", uv)) {
    if (uv.size() == 4) uvRect = {uv[0], uv[1], uv[2], uv[3]};
    else p.Fail("uvRect", "expected [x, y, width, height]");
  }
}

// ---------------------------------------------------------------- Text

bool ParseTextAnchor(const std::string& name, TextAnchor& out) {
  // Names are matched exactly, including case. For an unknown name `out` keeps its value and the
  // result is false.
  static const std::pair<const char*, TextAnchor> kNames[] = {
      {"top-left", TextAnchor::UpperLeft},       {"upper-left", TextAnchor::UpperLeft},     {"UpperLeft", TextAnchor::UpperLeft},
      {"top", TextAnchor::UpperCenter},          {"top-center", TextAnchor::UpperCenter},   {"UpperCenter", TextAnchor::UpperCenter},
      {"top-right", TextAnchor::UpperRight},     {"upper-right", TextAnchor::UpperRight},   {"UpperRight", TextAnchor::UpperRight},
      {"left", TextAnchor::MiddleLeft},          {"middle-left", TextAnchor::MiddleLeft},   {"MiddleLeft", TextAnchor::MiddleLeft},
      {"center", TextAnchor::MiddleCenter},      {"middle", TextAnchor::MiddleCenter},      {"MiddleCenter", TextAnchor::MiddleCenter},
      {"right", TextAnchor::MiddleRight},        {"middle-right", TextAnchor::MiddleRight}, {"MiddleRight", TextAnchor::MiddleRight},
      {"bottom-left", TextAnchor::LowerLeft},    {"lower-left", TextAnchor::LowerLeft},     {"LowerLeft", TextAnchor::LowerLeft},
      {"bottom", TextAnchor::LowerCenter},       {"bottom-center", TextAnchor::LowerCenter}, {"LowerCenter", TextAnchor::LowerCenter},
      {"bottom-right", TextAnchor::LowerRight},  {"lower-right", TextAnchor::LowerRight},   {"LowerRight", TextAnchor::LowerRight},
  };
  for (auto& [n, a] : kNames)
    if (name == n) {
      out = a;
      return true;
    }
  return false;
}

// The inputs are compared with the text's present fields to decide whether the results still hold.
// A new Layout has scale 0, which EnsureLayout does not let through, so the first comparison fails
// and the layout is made. The preferred width has inputs of its own, as it ignores the rectangle.
struct Text::Layout {
  // inputs
  std::string text, font;
  float fontSize = -1, width = -1, height = -1, lineSpacing = 0, minSize = 0, maxSize = 0, scale = 0;
  bool wrap = false, bestFit = false;
  // results
  fonts::Lines lines;
  float fittedSize = 0;
  // Raised with each new layout, so the first one is 1. FreeTextures resets the rendered version
  // to 0, which therefore matches no finished layout.
  uint64_t version = 0;
  // the unwrapped width (preferred width)
  std::string prefText, prefFont;
  float prefSize = -1, prefScale = 0, prefWidth = 0;
};

// The textures together with the settings they were rendered with. Draw compares these with what
// it needs now and renders again when they differ. pad, contentW and contentH are in pixels at
// size px, not in local units.
struct Text::Rendered {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;
  uint64_t generation = 0;
  uint64_t layoutVersion = 0;
  int px = 0, outlinePx = 0, align = -1, pad = 0;
  int texW = 0, texH = 0;
  int contentW = 0, contentH = 0;
  std::string font;
  SizeTracker tracker;
};

Text::Text() = default;
Text::~Text() { FreeTextures(); }

void Text::FreeTextures() {
  if (!rendered_) return;
  // Passes the generation the textures were created in, so this must run before that field is
  // overwritten.
  Renderer::DestroyTexture(rendered_->fill, rendered_->generation);
  Renderer::DestroyTexture(rendered_->outline, rendered_->generation);
  rendered_->fill = rendered_->outline = nullptr;
  rendered_->layoutVersion = 0;
}

void Text::OnDisable() { FreeTextures(); }

// Lays the text out in pixels at `scale` and returns the cached result while no input has changed.
// Sizes in `lines` are pixels, so callers divide them by the scale. A changed rectangle also
// counts as a new input, even for text that does not wrap.
Text::Layout& Text::EnsureLayout(float scale) {
  if (!layout_) layout_ = std::make_unique<Layout>();
  Layout& L = *layout_;
  Rect r = transform().rect();
  if (scale <= 0) scale = 1;
  if (L.text == text_ && L.font == font && L.fontSize == fontSize && L.width == r.width && L.height == r.height &&
      L.lineSpacing == lineSpacing && L.wrap == wrap && L.bestFit == bestFit && L.minSize == minSize &&
      L.maxSize == maxSize && L.scale == scale)
    return L;
  L.text = text_;
  L.font = font;
  L.fontSize = fontSize;
  L.width = r.width;
  L.height = r.height;
  L.lineSpacing = lineSpacing;
  L.wrap = wrap;
  L.bestFit = bestFit;
  L.minSize = minSize;
  L.maxSize = maxSize;
  L.scale = scale;
  ++L.version;
  if (bestFit && r.height > 0 && r.width > 0) {
    int px = fonts::Fit(text_, font, static_cast<int>(std::lround(minSize * scale)), static_cast<int>(std::lround(maxSize * scale)),
                        r.width * scale, r.height * scale, wrap, lineSpacing, L.lines);
    // Whole-pixel sizes make this differ a little from the requested size: 15 at scale 1.5 rounds
    // from 22.5 to 23 pixels, which is 15.33 units.
    L.fittedSize = px / scale;
  } else {
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // A width of 0 means breaking at line breaks only. On failure the lines are emptied, so
    // results of an earlier text do not linger and Draw has nothing to show.
    if (!fonts::Layout(text_, font, px, wrap && r.width > 0 ? r.width * scale : 0, lineSpacing, L.lines)) L.lines = {};
    L.fittedSize = px / scale;
  }
  return L;
}

// Walking up to the canvas is done once per epoch. After a canvas scale changes,
// NextCanvasScaleEpoch must be called, or texts go on measuring at the old scale.
float Text::LayoutScale() {
  if (scaleEpoch_ != g_scaleEpoch) {
    scaleEpoch_ = g_scaleEpoch;
    scale_ = CanvasLayoutScale(gameObject());
  }
  return scale_;
}

// The width of the widest line when broken at line breaks only, at fontSize even if bestFit is on.
// Line spacing is missing from the comparison because it does not affect widths.
float Text::preferredWidth() {
  float scale = LayoutScale();
  if (!layout_) layout_ = std::make_unique<Layout>();
  Layout& L = *layout_;
  if (L.prefText != text_ || L.prefFont != font || L.prefSize != fontSize || L.prefScale != scale) {
    L.prefText = text_;
    L.prefFont = font;
    L.prefSize = fontSize;
    L.prefScale = scale;
    fonts::Lines lines;
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    L.prefWidth = fonts::Layout(text_, font, px, 0, lineSpacing, lines) ? lines.width / scale : 0;
  }
  return L.prefWidth;
}

// Depends on the present rectangle when the text wraps, so the width has to be settled before this
// is asked.
float Text::preferredHeight() {
  float scale = LayoutScale();
  Layout& L = EnsureLayout(scale);
  return L.lines.height / scale;
}

float Text::fittedFontSize() { return EnsureLayout(LayoutScale()).fittedSize; }

int Text::lineCount() { return static_cast<int>(EnsureLayout(LayoutScale()).lines.lines.size()); }

float Text::LineWidth(int line) {
  float scale = LayoutScale();
  Layout& L = EnsureLayout(scale);
  if (line < 0 || line >= static_cast<int>(L.lines.widths.size())) return 0;
  return L.lines.widths[line] / scale;
}

float Text::LayoutPreferredSize(int axis) { return axis == 0 ? preferredWidth() : preferredHeight(); }

void Text::Draw(const DrawContext& ctx) {
  Color c = DrawColor(ctx);
  if (c.a <= 0.001f || text_.empty()) return;
  Layout& L = EnsureLayout(ctx.layoutScale);
  if (L.lines.lines.empty() || L.lines.width <= 0) return;
  const Affine2& m = ctx.toPixel;
  float rs = std::max(Len(m.a, m.b), Len(m.c, m.d));
  if (rs <= 1e-4f) return;
  // Layout and drawing may use different scales, for instance while an object is being zoomed.
  // Line breaks come from the layout, and just the glyph size follows the drawn scale.
  int px = std::max(1, static_cast<int>(std::lround(L.fittedSize * rs)));
  int outlinePx = outline && outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * rs))) : 0;
  // Alignment and row are taken from the enum's number, so TextAnchor must stay in the order
  // upper, middle, lower, each left, centre, right.
  int align = static_cast<int>(alignment) % 3;
  if (!rendered_) rendered_ = std::make_unique<Rendered>();
  Rendered& R = *rendered_;
  // Re-render at the new size once it holds still; scale the old picture meanwhile.
  SizeTracker& tr = R.tracker;
  // Counts once per frame, even if the text is drawn more than once in it.
  if (tr.frame != Renderer::FrameNumber()) {
    tr.frame = Renderer::FrameNumber();
    if (tr.w == px) ++tr.stableFrames;
    else {
      tr.w = px;
      tr.stableFrames = 0;
    }
  }
  bool stale = R.generation != Renderer::Generation() || !R.fill;
  bool changed = R.layoutVersion != L.version || R.align != align || R.font != font || R.outlinePx != outlinePx;
  bool resized = R.px != px;
  // A new size waits until it has been the same for two further frames, so a zoom does not
  // rasterise the text each frame. A jump of more than half the new size does not wait: 20 to 50
  // pixels renders at once (60 > 50), 20 to 30 does not (20 < 30).
  if (stale || changed || (resized && (tr.stableFrames >= 2 || std::abs(R.px - px) * 2 > px))) {
    FreeTextures();
    fonts::Lines measured;
    const fonts::Lines* lines = &L.lines;
    if (px != L.lines.px) {
      if (!fonts::Measure(L.lines.lines, font, px, lineSpacing, measured)) return;
      lines = &measured;
    }
    // Fill and outline get the same padding, so both textures have the same size and can share one
    // quad.
    SDL_Surface* fill = fonts::Render(*lines, font, align, outlinePx, 0);
    SDL_Surface* out = outlinePx > 0 ? fonts::Render(*lines, font, align, outlinePx, outlinePx) : nullptr;
    R.generation = Renderer::Generation();
    R.fill = fill ? Renderer::CreateTexture(fill) : nullptr;
    R.outline = out ? Renderer::CreateTexture(out) : nullptr;
    R.texW = fill ? fill->w : 0;
    R.texH = fill ? fill->h : 0;
    R.contentW = lines->width;
    R.contentH = lines->height;
    if (fill) SDL_FreeSurface(fill);
    if (out) SDL_FreeSurface(out);
    R.layoutVersion = L.version;
    R.align = align;
    R.font = font;
    R.outlinePx = outlinePx;
    R.px = px;
    R.pad = outlinePx;
    if (!R.fill) return;
  }
  // The texture's scale: pixels per local unit it was rendered at.
  float ts = R.px / std::max(1e-4f, L.fittedSize);
  float bw = R.contentW / ts, bh = R.contentH / ts, pad = R.pad / ts;
  Rect r = transform().rect();
  int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
  float bx = align == 0 ? r.x : (align == 1 ? r.x + (r.width - bw) / 2 : r.x + r.width - bw);
  // The top edge of the block, with y up. A block 40 high in the middle of a rectangle 100 high
  // has its top at 70 and its bottom at 30.
  float top = row == 0 ? r.y + r.height : (row == 1 ? r.y + (r.height + bh) / 2 : r.y + bh);
  // Widened by the padding on each side, so the letters stay where they would be without an
  // outline.
  Rect q{bx - pad, top - bh - pad, bw + 2 * pad, bh + 2 * pad};
  Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  Vector2 p[4];
  // Drawn from back to front: shadow, outline, fill. The shadow and outline colours are multiplied
  // by the text's alpha, so all three fade together.
  if (shadow && shadowColor.a > 0) {
    Color sc = shadowColor;
    sc.a *= c.a;
    Rect sq = q;
    sq.x += shadowOffset.x;
    sq.y += shadowOffset.y;
    QuadCorners(m, sq, p);
    SnapQuad(m, p, R.texW, R.texH);
    Renderer::DrawQuad(R.fill, p, uv, sc);
  }
  QuadCorners(m, q, p);
  SnapQuad(m, p, R.texW, R.texH);
  if (R.outline && outlineColor.a > 0) {
    Color oc = outlineColor;
    oc.a *= c.a;
    Renderer::DrawQuad(R.outline, p, uv, oc);
  }
  Renderer::DrawQuad(R.fill, p, uv, c);
}

void Text::Deserialize(PropertyReader& p) {
  ReadGraphic(p);
  std::string t;
  if (p.Read("text", t)) text_ = t;
  p.Read("font", font);
  p.Read("fontSize", fontSize);
  std::string a;
  if (p.Read("alignment", a) && !ParseTextAnchor(a, alignment))
    p.Fail("alignment", "unknown alignment '" + a + "' (top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right)");
  p.Read("wrap", wrap);
  p.Read("lineSpacing", lineSpacing);
  // An array turns best fit on and gives its limits: [12, 24] sets minSize 12 and maxSize 24. The
  // separate minSize and maxSize are read afterwards and win over it.
  if (const Json* bf = p.Raw("bestFit"); bf && bf->is_array()) {
    std::vector<float> mm;
    if (p.Read("bestFit", mm) && mm.size() == 2) {
      bestFit = true;
      minSize = mm[0];
      maxSize = mm[1];
    } else {
      p.Fail("bestFit", "expected true, false or [min, max]");
    }
  } else {
    p.Read("bestFit", bestFit);
  }
  p.Read("minSize", minSize);
  p.Read("maxSize", maxSize);
  // An object switches the outline on and sets its parts, otherwise the value is read as a plain
  // switch. Giving an outlineColor also switches it on, even after "outline": false.
  if (const Json* o = p.Raw("outline"); o && o->is_object()) {
    outline = true;
    if (o->contains("color") && !ParseColor((*o)["color"], outlineColor)) p.Fail("outline", "bad colour");
    if (o->contains("width") && (*o)["width"].is_number()) outlineWidth = (*o)["width"].get<float>();
  } else {
    p.Read("outline", outline);
  }
  if (p.Read("outlineColor", outlineColor)) outline = true;
  p.Read("outlineWidth", outlineWidth);
  // Works like the outline: an object or a shadowColor switches the shadow on, and a separate
  // shadowColor or shadowOffset is read later and replaces the object's value.
  if (const Json* s = p.Raw("shadow"); s && s->is_object()) {
    shadow = true;
    if (s->contains("color") && !ParseColor((*s)["color"], shadowColor)) p.Fail("shadow", "bad colour");
    if (s->contains("offset") && (*s)["offset"].is_array() && (*s)["offset"].size() == 2)
      shadowOffset = {(*s)["offset"][0].get<float>(), (*s)["offset"][1].get<float>()};
  } else {
    p.Read("shadow", shadow);
  }
  if (p.Read("shadowColor", shadowColor)) shadow = true;
  p.Read("shadowOffset", shadowOffset);
}

}  // namespace engine
