#pragma once
// Canvases and what shapes drawing below them: Canvas (root or nested, own sorting order),
// CanvasScaler (reference resolution, expand or match width/height), CanvasGroup (alpha,
// interactable, raycast blocking), RectMask2D and Mask (rectangular clipping), SortingGroup.
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

namespace engine {

class Canvas : public DrawComponent {
 public:
  DrawKind drawKind() const override { return DrawKind::Canvas; }
  enum class RenderMode { Overlay, Camera, World };

  RenderMode renderMode = RenderMode::Camera;
  Ref<Camera> worldCamera;  // the camera that draws a root canvas; Camera::main() when none
  float planeDistance = 10;
  bool overrideSorting = false;  // a nested canvas with its own sorting order
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Screen pixels per canvas unit (set by the layout pass; 1 before it).
  float scaleFactor() const { return scaleFactor_; }
  // The camera this canvas is drawn with (its root's worldCamera, or the main camera).
  Camera* DrawCamera();

  // Sizes and places a root canvas on the screen (called by the layout pass).
  void ApplyScreen(int screenWidth, int screenHeight, float scaleFactor);

  void Deserialize(PropertyReader& props) override;

 private:
  float scaleFactor_ = 1;
};

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class MatchMode { Expand, MatchWidthOrHeight, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{720, 1280};
  MatchMode screenMatchMode = MatchMode::Expand;
  float matchWidthOrHeight = 0;  // 0: match width, 1: match height
  float scaleFactor = 1;         // for ConstantPixelSize

  // Raised after the canvas rectangle changed size (also on the first layout).
  Event<> onDimensionsChanged;

  // Pixels per canvas unit for a screen of this size.
  float ComputeScaleFactor(int screenWidth, int screenHeight) const;
  Vector2 canvasSize() const { return lastSize_; }
  // Sizes its root canvas for the screen; raises onDimensionsChanged when the size changed
  // (and applies again if a listener changed the settings).
  void ApplyTo(Canvas& canvas, int screenWidth, int screenHeight);

  void Deserialize(PropertyReader& props) override;

 private:
  Vector2 lastSize_{0, 0};
};

class CanvasGroup : public DrawComponent, public TintTarget {
 public:
  DrawKind drawKind() const override { return DrawKind::CanvasGroup; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  Color GetTint() const override { return Color{1, 1, 1, alpha}; }
  void SetTint(Color c) override { alpha = c.a; }
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }

  // Whether the groups on `g` and its parents let it be interacted with.
  static bool AllowsInteraction(const GameObject* g);

  void Awake() override;
  void OnDestroy() override;
  void Deserialize(PropertyReader& props) override;
};

// Clips its children to its rectangle.
class RectMask2D : public DrawComponent {
 public:
  DrawKind drawKind() const override { return DrawKind::RectMask; }
  void Deserialize(PropertyReader& props) override;
};

// Children draw only inside the rectangle of the mask's graphic; the graphic itself shows
// unless showMaskGraphic is false.
class Mask : public DrawComponent {
 public:
  DrawKind drawKind() const override { return DrawKind::Mask; }
  bool showMaskGraphic = true;
  void Deserialize(PropertyReader& props) override;
};

// The subtree draws as one unit at sortingOrder among its canvas's units; inside it, graphics
// draw by their own sortingOrder, ties in hierarchy order.
class SortingGroup : public DrawComponent {
 public:
  DrawKind drawKind() const override { return DrawKind::SortingGroup; }
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  void Deserialize(PropertyReader& props) override;
};

// Sizes every root canvas (the first enabled canvas on each branch down from the world's roots)
// for a screen of this size, through its scaler when it has one.
void ScaleRootCanvases(int screenWidth, int screenHeight);

// Templates name it on canvases; pointer hits work on every canvas without it.
class GraphicRaycaster : public Component {};

// Screen points (pixels, y up) and rectangles.
namespace RectTransformUtility {
// The node's local space -> screen pixels, through its canvas's camera.
Affine2 LocalToScreen(const GameObject* g);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
// The screen rectangle (bounding box) of a node's rect; its centre is where a tap on it lands.
Rect ScreenRect(const RectTransform& rect);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& world);
}  // namespace RectTransformUtility

}  // namespace engine
