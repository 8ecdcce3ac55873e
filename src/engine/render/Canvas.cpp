/*
 * Fits canvases to the screen and answers geometry and interaction questions about what lies below
 * them. The layout pass enters through ScaleRootCanvases, which finds the first canvas on each
 * branch and has its scaler, or a factor of 1, drive ApplyScreen. That writes the canvas transform
 * so that its rectangle covers the camera's view. The screen point helpers then combine the same
 * camera's matrix with node transforms, so their results are only current once scaling has run for
 * the present screen size.
 */
#include "engine/render/Canvas.h"

#include <cmath>
#include <vector>

#include "engine/App.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace engine {

// ---------------------------------------------------------------- Canvas

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

// Keeps overwriting the result on the way up, so the outermost canvas wins; without a canvas
// above, it is this one.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

Camera* Canvas::DrawCamera() {
  // The root decides for the whole tree: a camera set on a nested canvas is not looked at.
  Canvas* root = rootCanvas();
  if (Camera* c = root->worldCamera.get()) return c;
  return Camera::main();
}

void Canvas::ApplyScreen(int screenWidth, int screenHeight, float scaleFactor) {
  if (screenWidth <= 0 || screenHeight <= 0 || scaleFactor <= 0) return;
  // Stored before the world-mode return, so a world canvas reports its factor too although its
  // transform is left alone.
  scaleFactor_ = scaleFactor;
  if (renderMode == RenderMode::World) return;
  Camera* cam = DrawCamera();
  float ortho = cam && cam->orthographicSize > 1e-6f ? cam->orthographicSize : 6.4f;
  // World units covered by one canvas unit. With size 6.4, a 1440 x 2560 screen and factor 2 this
  // is 12.8 / 2560 * 2 = 0.01; the canvas is then 720 x 1280 units, and 1280 * 0.01 = 12.8 fills
  // the view's height.
  float worldPerUnit = 2 * ortho / screenHeight * scaleFactor;
  RectTransform& t = transform();
  t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
  t.sizeDelta = {screenWidth / scaleFactor, screenHeight / scaleFactor};
  t.localEulerAngles = {0, 0, 0};
  // The parents' scale is divided out so that the canvas ends up at the wanted world scale
  // wherever it hangs; a parent scale near zero is ignored instead of divided by.
  Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::One();
  auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
  t.localScale = {div(worldPerUnit, parentScale.x), div(worldPerUnit, parentScale.y), 1};
  Vector2 camPos = cam ? cam->transform().position().xy() : Vector2{0, 0};
  Vector3 current = t.position();
  // Follows the camera in x and y, keeps the canvas's own z, and writes nothing when it is already
  // in place.
  if (std::fabs(current.x - camPos.x) > 1e-6f || std::fabs(current.y - camPos.y) > 1e-6f)
    t.SetPosition({camPos.x, camPos.y, current.z});
}

void Canvas::Deserialize(PropertyReader& p) {
  int mode = static_cast<int>(renderMode);
  if (p.ReadEnum("renderMode", mode, {{"overlay", 0}, {"camera", 1}, {"world", 2}})) renderMode = static_cast<RenderMode>(mode);
  Camera* cam = nullptr;
  if (p.ReadComponent<Camera>("camera", cam)) worldCamera = cam;
  // Two accepted names for one setting; when both are present this later one wins.
  if (p.ReadComponent<Camera>("worldCamera", cam)) worldCamera = cam;
  p.Read("planeDistance", planeDistance);
  p.Read("overrideSorting", overrideSorting);
  p.Read("sortingOrder", sortingOrder);
  p.Read("sortingLayer", sortingLayerName);
}

// ---------------------------------------------------------------- CanvasScaler

float CanvasScaler::ComputeScaleFactor(int w, int h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
  // For a 720 x 1280 reference on a 1080 x 2400 screen, sx is 1.5 and sy 1.875. Expand takes 1.5,
  // giving a 720 x 1600 canvas that never drops below the reference; Shrink takes 1.875, giving
  // 576 x 1280, which never exceeds it.
  switch (screenMatchMode) {
    case MatchMode::Expand: return std::min(sx, sy);
    case MatchMode::Shrink: return std::max(sx, sy);
    case MatchMode::MatchWidthOrHeight: {
      float m = Clamp01(matchWidthOrHeight);
      // Blending logarithms treats doubling and halving as equal and opposite: sx 2 and sy 0.5 at
      // m 0.5 give 1, where a plain average would give 1.25.
      return std::exp2(Lerp(std::log2(sx), std::log2(sy), m));
    }
  }
  return 1;
}

void CanvasScaler::ApplyTo(Canvas& canvas, int w, int h) {
  // A listener may change the scaler's settings, so the canvas is applied again until its size
  // holds still. Usually the second pass finds no change and returns; the limit of four ends a
  // listener that keeps changing the size.
  for (int pass = 0; pass < 4; ++pass) {
    canvas.ApplyScreen(w, h, enabled() ? ComputeScaleFactor(w, h) : 1);
    Vector2 size = canvas.transform().size();
    if (std::fabs(size.x - lastSize_.x) < 1e-3f && std::fabs(size.y - lastSize_.y) < 1e-3f) return;
    // Stored before the event, so listeners that ask for canvasSize() get the new size.
    lastSize_ = size;
    onDimensionsChanged.Raise();
  }
}

void CanvasScaler::Deserialize(PropertyReader& p) {
  int mode = static_cast<int>(uiScaleMode);
  if (p.ReadEnum("uiScaleMode", mode, {{"constantPixelSize", 0}, {"scaleWithScreenSize", 1}})) uiScaleMode = static_cast<ScaleMode>(mode);
  p.Read("referenceResolution", referenceResolution);
  int match = static_cast<int>(screenMatchMode);
  const std::vector<std::pair<std::string, int>> names = {{"expand", 0}, {"matchWidthOrHeight", 1}, {"shrink", 2}};
  // The second name is tried only when the first gives no value. The numbers in the table must
  // follow the order of the MatchMode enum, because they are cast straight to it.
  if (p.ReadEnum("matchMode", match, names) || p.ReadEnum("screenMatchMode", match, names))
    screenMatchMode = static_cast<MatchMode>(match);
  p.Read("matchWidthOrHeight", matchWidthOrHeight);
  p.Read("scaleFactor", scaleFactor);
}

namespace {
void ScaleCanvasesBelow(GameObject* g, int w, int h) {
  if (!g->activeSelf() || g->IsDestroyed()) return;
  if (auto* canvas = g->GetComponent<Canvas>()) {
    // A disabled canvas ends the branch as well: canvases nested in it are not sized in its place.
    if (!canvas->enabled()) return;
    if (auto* scaler = g->GetComponent<CanvasScaler>()) scaler->ApplyTo(*canvas, w, h);
    else canvas->ApplyScreen(w, h, 1);
    return;
  }
  for (auto& c : g->children()) ScaleCanvasesBelow(c.get(), w, h);
}
}  // namespace

void ScaleRootCanvases(int screenWidth, int screenHeight) {
  // By index: a scaler's listener may add a root object.
  for (size_t i = 0; i < World::Roots().size(); ++i) ScaleCanvasesBelow(World::Roots()[i].get(), screenWidth, screenHeight);
}

// ---------------------------------------------------------------- groups and masks

namespace {
// Groups are few; a list spares every control a component search up its parents each frame.
std::vector<CanvasGroup*>& Groups() {
  static std::vector<CanvasGroup*> groups;
  return groups;
}
}  // namespace

void CanvasGroup::Awake() { Groups().push_back(this); }
void CanvasGroup::OnDestroy() { std::erase(Groups(), this); }

// Climbs from the node to its root and fails at the first enabled group that is not interactable.
// A group that ignores its parents ends the climb, but only after the other groups on the same
// node have been checked.
bool CanvasGroup::AllowsInteraction(const GameObject* g) {
  const auto& groups = Groups();
  if (groups.empty()) return true;
  for (const GameObject* p = g; p; p = p->parent()) {
    bool stop = false;
    for (CanvasGroup* grp : groups) {
      if (grp->gameObject() != p || !grp->enabled() || grp->IsDestroyed()) continue;
      if (!grp->interactable) return false;
      if (grp->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return true;
}

void CanvasGroup::Deserialize(PropertyReader& p) {
  p.Read("alpha", alpha);
  p.Read("interactable", interactable);
  p.Read("blocksRaycasts", blocksRaycasts);
  p.Read("ignoreParentGroups", ignoreParentGroups);
}

void RectMask2D::Deserialize(PropertyReader&) {}

void Mask::Deserialize(PropertyReader& p) { p.Read("showMaskGraphic", showMaskGraphic); }

void SortingGroup::Deserialize(PropertyReader& p) {
  p.Read("sortingOrder", sortingOrder);
  p.Read("sortingLayer", sortingLayerName);
}

// ---------------------------------------------------------------- screen points

namespace RectTransformUtility {

Affine2 LocalToScreen(const GameObject* g) {
  // The outermost canvas decides the camera; a node outside every canvas uses the main one.
  Canvas* root = nullptr;
  for (const GameObject* p = g; p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  Camera* cam = root ? root->DrawCamera() : Camera::main();
  return Camera::ScreenMatrix(cam) * g->transform().WorldMatrix();
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local) {
  Affine2 m = LocalToScreen(rect.gameObject());
  // A rectangle scaled to nothing has no inverse; the caller's point is then left untouched.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  local = m.Inverse().Apply(screenPoint);
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Rect ScreenRect(const RectTransform& rect) {
  Affine2 m = LocalToScreen(rect.gameObject());
  Rect r = rect.rect();
  // All four corners are mapped because a rotated node's extremes can be at any of them: a 100 x
  // 100 square turned by 45 degrees gives a box about 141 wide at scale 1.
  Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                  m.Apply({r.x + r.width, r.y})};
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) { return Camera::ScreenMatrix(camera).Apply(world.xy()); }

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& world) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  Vector2 w = rect.TransformPoint(local);
  // The rectangle's own z is used, since a screen point carries no depth.
  world = {w.x, w.y, rect.position().z};
  return true;
}

}  // namespace RectTransformUtility

}  // namespace engine
