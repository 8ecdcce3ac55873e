#pragma once
// A scroll view: drags (and the mouse wheel) move its content inside the viewport, with inertia
// and elastic (or clamped) edges. Children that take drags themselves can pass begin-drag,
// drag and end-drag on to it (OnBeginDrag / OnDrag / OnEndDrag are public).
#include "engine/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1;      // canvas units per wheel step, times 60

  Event<Vector2> onValueChanged;  // the normalised position

  RectTransform* content() const { return content_ ? &content_->transform() : nullptr; }
  void SetContent(RectTransform* r) { content_ = r ? r->gameObject() : nullptr; }
  RectTransform* viewport() const { return viewport_ ? &viewport_->transform() : &transform(); }
  void SetViewport(RectTransform* r) { viewport_ = r ? r->gameObject() : nullptr; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 at the left / bottom, 1 at the right / top.
  Vector2 normalizedPosition();
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  void SetNormalizedPosition(Vector2 v);
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
  // Moves the content (only along the enabled axes).
  void SetContentAnchoredPosition(Vector2 position);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Deserialize(PropertyReader& props) override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetNormalizedAxis(float v, int axis);
  float NormalizedAxis(int axis);

  Ref<GameObject> content_, viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_, prevPosition_;
  Bounds view_, content_bounds_, prevContentBounds_;
  bool hasPrev_ = false;
};

}  // namespace engine
