#pragma once
// The root canvas of the game's screens. It tells listeners whenever the canvas rectangle
// changes size (a rotation, a resized window), and builds the root canvas and its camera when
// the scene brings none.
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace pinnet {

class UICanvas : public engine::Component {
 public:
  static constexpr int kUiLayer = 5;  // the render layer of the screens
  static constexpr const char* kSortingLayer = "UI";

  engine::Event<> onDimensionsChanged;

  // A camera-space root canvas named "UICanvas" (720 x 1280 reference, expand) with its own UI
  // camera, and an event system if there is none.
  static engine::Canvas* InstantiateUIDocument();
  // "UICamera": clears depth only, draws the UI layer only, one above the main camera.
  static engine::Camera* InstantiateRenderCamera();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Component> scaler_;
  engine::EventToken token_ = 0;
};

}  // namespace pinnet
