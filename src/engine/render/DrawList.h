#pragma once
// The scene walk: every drawn thing of the world in drawing order (canvases by camera depth and
// sorting order, nested override canvases as their own batches, hierarchy order within a canvas,
// sorting groups as units), with the alpha, clipping and raycast state of its parents. Drawing
// and pointer hits both use it, so what a tap hits is exactly what is drawn on top.
#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int index = 0;  // 0 for the topmost hit
  Vector2 screenPosition;
};

class DrawList {
 public:
  // Walks the world (its layout as it stands). Pointers in the list are valid until the end of
  // the frame or the next Build.
  static void Build();
  // Draws the last build into the renderer (which must have a target).
  static void Draw();
  // Every raycast target under the screen point (pixels, y up) of the last build, topmost first.
  // Objects inside `ignore` (the dragged object) are skipped.
  static void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out, const GameObject* ignore = nullptr);
  // Whether the last build draws something of `g` (itself or below it): not see-through, on
  // the screen and not wholly clipped away by masks.
  static bool Draws(const GameObject* g);
  static void Clear();
  // Builds a shown subtree out of sight (a screen under the cover of another): it is walked but
  // neither drawn nor hit, and the pictures it lacks are made with what is left of each frame,
  // a large one a strip at a time, so it opens without a long frame. EndPrepare draws it again;
  // what is still missing then is made before that frame shows.
  static void Prepare(GameObject* root);
  static void EndPrepare(GameObject* root);
  // Whether every picture of the subtrees being prepared was made, as of the last drawn frame.
  static bool Prepared();
  // Whether `g` is in a subtree being prepared.
  static bool OutOfSight(const GameObject* g);
  static size_t ItemCount();
  // The background colour of the frame (the first clearing camera's).
  static Color ClearColor();
};

}  // namespace engine
