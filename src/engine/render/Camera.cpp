/*
 * Keeps a list of live cameras and converts between world, screen and viewport coordinates.
 * Cameras enter the list on Awake and leave it on OnDestroy, and main() picks from it on every
 * call. The world and screen conversions go through ScreenMatrix or its inverse, so both
 * directions agree; the viewport ones scale by the screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/App.h"
#include "engine/Template.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cams;
  return cams;
}
std::string& LayerName(int i) {
  static std::string names[32] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names[i];
}
Vector2 CameraPosition(const Camera* c) { return c ? c->transform().position().xy() : Vector2{0, 0}; }
}  // namespace

int Camera::NameToLayer(const std::string& name) {
  // Slots nobody named hold an empty string, so an empty query would otherwise match one of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (LayerName(i) == name) return i;
  return -1;
}

void Camera::SetLayerName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) LayerName(layer) = name;
}

void Camera::Awake() { Cameras().push_back(this); }
void Camera::OnDestroy() { std::erase(Cameras(), this); }

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->isMain) return c;
    // The strict comparison lets the camera that awoke first win when depths are equal.
    if (!best || c->depth < best->depth) best = c;
  }
  return best;
}

float Camera::aspect() const {
  int h = App::ScreenHeight();
  return h > 0 ? static_cast<float>(App::ScreenWidth()) / h : 1;
}

float Camera::pixelsPerUnit() const {
  float size = orthographicSize > 1e-6f ? orthographicSize : 6.4f;
  return App::ScreenHeight() / (2 * size);
}

// Scales by pixels per world unit, then shifts the camera's position to the screen centre. On a
// 720 x 1280 screen with size 6.4 the scale is 1280 / 12.8 = 100; a camera at (1, 2) gives offsets
// 260 and 440, so world (1, 2) lands on (360, 640).
Affine2 Camera::ScreenMatrix(const Camera* camera) {
  float size = camera && camera->orthographicSize > 1e-6f ? camera->orthographicSize : 6.4f;
  float ppu = App::ScreenHeight() / (2 * size);
  Vector2 c = CameraPosition(camera);
  return {ppu, 0, 0, ppu, App::ScreenWidth() * 0.5f - c.x * ppu, App::ScreenHeight() * 0.5f - c.y * ppu};
}

Affine2 Camera::WorldToScreenMatrix() const { return ScreenMatrix(this); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 p = ScreenMatrix(this).Apply(world.xy());
  // z carries the distance from the camera's z; ScreenToWorldPoint adds it back, so a round trip
  // keeps the depth.
  return {p.x, p.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 p = ScreenMatrix(this).Inverse().Apply(screen.xy());
  return {p.x, p.y, screen.z + transform().position().z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  // At least 1, so a screen without a size does not divide by zero.
  float w = std::max(1, App::ScreenWidth()), h = std::max(1, App::ScreenHeight());
  return {screen.x / w, screen.y / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * App::ScreenWidth(), v.y * App::ScreenHeight(), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

void Camera::Deserialize(PropertyReader& p) {
  p.Read("orthographicSize", orthographicSize);
  int mask = 0;
  if (p.Read("cullingMask", mask)) cullingMask = static_cast<uint32_t>(mask);
  std::vector<int> layers;
  // Read after cullingMask, so a layer list replaces the number: layers 0 and 5 give 1 + 32 = 33.
  // Indices outside 0 to 31 are dropped, as shifting by them would be undefined.
  if (p.Read("cullingLayers", layers)) {
    cullingMask = 0;
    for (int l : layers)
      if (l >= 0 && l < 32) cullingMask |= 1u << l;
  }
  p.Read("depth", depth);
  int clear = static_cast<int>(clearFlags);
  if (p.ReadEnum("clearFlags", clear, {{"solidColor", 0}, {"depth", 1}, {"nothing", 2}})) clearFlags = static_cast<Clear>(clear);
  p.Read("backgroundColor", backgroundColor);
  p.Read("isMain", isMain);
}

}  // namespace engine
