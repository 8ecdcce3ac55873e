#pragma once
// Drawing components of a canvas: the Graphic base (colour, raycast target, fades), Image
// (simple, sliced, filled, preserve-aspect, cut-out), RawImage and Text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Tint.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// Kinds of components the scene walk looks at; one virtual call instead of a chain of casts.
enum class DrawKind : uint8_t { Graphic, Canvas, CanvasGroup, RectMask, Mask, SortingGroup, Particles };

// What a graphic is drawn with: its placement in target pixels and the state of its parents.
struct DrawContext {
  Affine2 toPixel;        // the node's local space -> target pixels (y down)
  Affine2 worldToPixel;   // world space -> target pixels
  float alpha = 1;        // canvas-group alpha
  float layoutScale = 1;  // target pixels per unit of the root canvas
  bool clipped = false;
  PixelRect clip;         // rectangular masks of the parents
  bool holed = false;
  PixelRect hole;         // a cut-out image's mask rectangle
};

class DrawComponent : public Component {
 public:
  virtual DrawKind drawKind() const = 0;
  virtual void Draw(const DrawContext& /*ctx*/) {}
};

// Sizes a layout group asks of its children (axis 0: width, 1: height); negative: no opinion.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float LayoutMinSize(int /*axis*/) { return -1; }
  virtual float LayoutPreferredSize(int /*axis*/) { return -1; }
  virtual float LayoutFlexibleSize(int /*axis*/) { return -1; }
  virtual int LayoutPriority() const { return 0; }
};

class Graphic : public DrawComponent, public TintTarget {
 public:
  DrawKind drawKind() const override { return DrawKind::Graphic; }

  Color color = Color::White();
  bool raycastTarget = true;
  int sortingOrder = 0;  // order inside a SortingGroup

  Color GetTint() const override { return color; }
  void SetTint(Color c) override { color = c; }

  // The renderer-side colour multiplier, faded by button transitions and disabled looks
  // (the graphic's own colour stays as set).
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color CanvasColor() const { return fadeColor_; }
  float GetCanvasAlpha() const { return fadeColor_.a; }
  void SetCanvasAlpha(float a) {
    fadeColor_.a = a;
    fadeAlphaDuration_ = 0;
  }

  // The colour a draw uses: own colour x fade multiplier x group alpha.
  Color DrawColor(const DrawContext& ctx) const;
  void Draw(const DrawContext& ctx) override = 0;
  // Pointer hits in local coordinates; the rectangle by default.
  virtual bool HitTest(Vector2 local) const;
  // Drawn everywhere but inside its parent mask (see Image::cutout).
  virtual bool DrawsCutout() const { return false; }
  // Draws nothing outside its rectangle (give or take a pixel of rounding), so where opaque
  // pictures drawn later cover that, it can be left out.
  virtual bool StaysInRect() const { return false; }
  // The target pixels it covers with opaque ones when drawn with `ctx` (it asks for its picture
  // as Draw does); false when it covers none for sure.
  virtual bool Covers(const DrawContext& /*ctx*/, PixelRect& /*out*/) { return false; }

  void Update() override;
  void Deserialize(PropertyReader& props) override;

 protected:
  void ReadGraphic(PropertyReader& props);
  SizeTracker tracker_;

 private:
  Color fadeColor_ = Color::White();
  Color fadeFrom_ = Color::White(), fadeTo_ = Color::White();
  float fadeElapsed_ = 0, fadeDuration_ = 0;
  bool fadeUnscaled_ = true, fadeUseAlpha_ = true;
  float alphaFrom_ = 1, alphaTo_ = 1, alphaElapsed_ = 0, fadeAlphaDuration_ = 0;
  bool alphaUnscaled_ = true;
};

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
  // radial 0 bottom, 1 right, 2 top, 3 left.

  void SetSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  // Sliced borders are drawn at border / pixelsPerUnitMultiplier units.
  float pixelsPerUnitMultiplier = 1;
  // Cut-out: drawn everywhere except inside the rectangle of its nearest parent mask (a dark
  // overlay with a see-through hole); pointer hits pass through the hole.
  bool cutout = false;

  // Slicing borders (left, bottom, right, top) in sprite units; from the sprite folder's
  // slices.json unless overridden.
  void SetBorder(float left, float bottom, float right, float top);
  bool GetBorder(float out[4]) const;

  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void Draw(const DrawContext& ctx) override;
  bool HitTest(Vector2 local) const override;
  bool DrawsCutout() const override { return cutout; }
  bool StaysInRect() const override { return true; }
  bool Covers(const DrawContext& ctx, PixelRect& out) override;
  float LayoutPreferredSize(int axis) override;
  void Deserialize(PropertyReader& props) override;

 private:
  void DrawSimple(const DrawContext& ctx, Rect r, Color c);
  // The picture of a simple image and the corners it is drawn at; none when it has none.
  SpriteImage PlaceSimple(const DrawContext& ctx, Rect r, Vector2 p[4]);
  void DrawSliced(const DrawContext& ctx, Rect r, Color c);
  void DrawFilled(const DrawContext& ctx, Rect r, Color c);
  Rect DrawRect() const;
  std::shared_ptr<Sprite> sprite_;
  bool borderOverride_ = false;
  float border_[4] = {0, 0, 0, 0};
  // The sprite's own borders, looked up once per sprite.
  mutable const Sprite* borderSprite_ = nullptr;
  mutable bool spriteHasBorder_ = false;
  mutable float spriteBorder_[4] = {0, 0, 0, 0};
};

class RawImage : public Graphic {
 public:
  void SetTexture(std::shared_ptr<Sprite> picture) { texture_ = std::move(picture); }
  const std::shared_ptr<Sprite>& texture() const { return texture_; }
  Rect uvRect{0, 0, 1, 1};
  void Draw(const DrawContext& ctx) override;
  bool StaysInRect() const override { return true; }
  void Deserialize(PropertyReader& props) override;

 private:
  std::shared_ptr<Sprite> texture_;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
bool ParseTextAnchor(const std::string& name, TextAnchor& out);

class Text : public Graphic, public ILayoutElement {
 public:
  Text();
  ~Text() override;
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  std::string font = "Regular";  // "Bold", "Medium", "Regular"
  float fontSize = 32;           // in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;              // wrap lines at the rectangle's width
  float lineSpacing = 1;
  bool bestFit = false;          // shrink (down to minSize) until it fits the rectangle
  float minSize = 10, maxSize = 40;
  bool outline = false;
  Color outlineColor{0, 0, 0, 0.5f};
  float outlineWidth = 2;        // canvas units
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  Vector2 shadowOffset{2, -2};   // canvas units, y up

  // Sizes of the laid-out text in canvas units (at the current rectangle width).
  float preferredWidth();
  float preferredHeight();
  // The font size used after best fit, in canvas units.
  float fittedFontSize();
  // The laid-out lines (after wrapping) and the width of each in canvas units.
  int lineCount();
  float LineWidth(int line);

  void Draw(const DrawContext& ctx) override;
  float LayoutPreferredSize(int axis) override;
  void OnDisable() override;
  void Deserialize(PropertyReader& props) override;

 private:
  struct Layout;
  Layout& EnsureLayout(float layoutScale);
  float LayoutScale();
  void FreeTextures();
  float scale_ = 1;
  uint64_t scaleEpoch_ = 0;
  std::string text_;
  std::unique_ptr<Layout> layout_;
  struct Rendered;
  std::unique_ptr<Rendered> rendered_;
};

// Pixels per unit of the root canvas above `g` (1 when there is none).
float CanvasLayoutScale(const GameObject* g);
// Counts canvas scalings (each layout pass); cached scales are good while it stands still.
uint64_t CanvasScaleEpoch();
void NextCanvasScaleEpoch();

}  // namespace engine
