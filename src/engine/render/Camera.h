#pragma once
// An orthographic camera: world units to screen pixels. The screen is 2 x orthographicSize world
// units tall (12.8 by default), origin at the camera's position, y up. Screen points are pixels
// from the lower-left corner, y up; viewport points run from (0, 0) to (1, 1).
#include <cstdint>
#include <string>

#include "engine/Object.h"

namespace engine {

class PropertyReader;

class Camera : public Component {
 public:
  enum class Clear { SolidColor, Depth, Nothing };

  float orthographicSize = 6.4f;
  uint32_t cullingMask = 0xFFFFFFFFu;  // render layers drawn: bit n for layer n
  float depth = 0;                     // higher draws later (on top)
  Clear clearFlags = Clear::SolidColor;
  Color backgroundColor = Color::FromRGBA(0xFFF4EAFF);
  bool isMain = false;                 // the game camera that Camera::main() answers

  void SetCullingMask(uint32_t mask) { cullingMask = mask; }
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  float aspect() const;
  float pixelsPerUnit() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // World -> screen pixels (y up) as a transform.
  Affine2 WorldToScreenMatrix() const;

  // Render layers by name: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
  // "UI" 5, and any named with SetLayerName. -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  static void SetLayerName(int layer, const std::string& name);

  // The camera marked isMain, else the enabled camera of lowest depth; none without cameras.
  static Camera* main();
  // World -> screen pixels for a camera, or for the default view (size 6.4 at the origin).
  static Affine2 ScreenMatrix(const Camera* camera);

  void Awake() override;
  void OnDestroy() override;
  void Deserialize(PropertyReader& props) override;
};

}  // namespace engine
