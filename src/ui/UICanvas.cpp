/*
 * Passes the canvas scaler's size changes on as an event of its own, and can build the root canvas
 * and its camera in code. Awake() subscribes to the scaler on the same object and keeps the token
 * that OnDestroy() needs to unsubscribe.
 */
#include "ui/UICanvas.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace pinnet {

void UICanvas::Awake() {
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  scaler_ = scaler;
  token_ = scaler->onDimensionsChanged.Add([this] { onDimensionsChanged.Raise(); });
}

void UICanvas::OnDestroy() {
  // The handler holds `this`, so a scaler that outlives this component must not keep it.
  if (auto* scaler = dynamic_cast<engine::CanvasScaler*>(scaler_.get())) scaler->onDimensionsChanged.Remove(token_);
  scaler_.reset();
}

engine::Canvas* UICanvas::InstantiateUIDocument() {
  engine::GameObject* g = engine::GameObject::Create("UICanvas");
  g->layer = kUiLayer;
  auto* canvas = g->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::Camera;
  canvas->worldCamera = InstantiateRenderCamera();
  canvas->planeDistance = 10;
  canvas->sortingLayerName = kSortingLayer;
  auto* scaler = g->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {720, 1280};
  scaler->screenMatchMode = engine::CanvasScaler::MatchMode::Expand;
  if (!engine::World::FindObjectOfType<engine::EventSystem>(true))
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  g->AddComponent<engine::GraphicRaycaster>();
  // Added after the scaler, because Awake() looks for it once and passes no size changes on
  // without it.
  g->AddComponent<UICanvas>();
  return canvas;
}

engine::Camera* UICanvas::InstantiateRenderCamera() {
  // Looked up before the new camera exists, so the lookup cannot return that one.
  engine::Camera* main = engine::Camera::main();
  engine::GameObject* g = engine::GameObject::Create("UICamera");
  auto* camera = g->AddComponent<engine::Camera>();
  camera->clearFlags = engine::Camera::Clear::Depth;
  camera->SetCullingMask(1u << kUiLayer);
  camera->orthographicSize = main ? main->orthographicSize : 6.4f;
  // A main camera at depth 0 gives 1, and so does having none.
  camera->depth = (main ? main->depth : 0) + 1;
  g->transform().SetLocalPosition({0, 0, -10});
  return camera;
}

}  // namespace pinnet
