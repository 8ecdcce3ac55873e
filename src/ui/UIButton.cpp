/*
 * Adds feedback to the engine's button: a press scales the target graphic, a click vibrates and
 * plays a sound, and the graphics below the target dim while the button is not interactable.
 * Awake() records the resting scale that release and disabling go back to, so a template may give
 * the target a scale of its own.
 */
#include "ui/UIButton.h"

#include "util/AudioManager.h"
#include "util/Vibration.h"

namespace pinnet {

void UIButton::Awake() {
  engine::Button::Awake();
  CollectGraphics();
  engine::Graphic* target = targetGraphic();
  scaleDefault = target ? target->transform().localScale : engine::Vector3{1, 1, 1};
  // A resting scale of 2 gives 1.7 while pressed.
  scaleOnPress = {scaleDefault.x * kPressScale, scaleDefault.y * kPressScale, 1};
  // A button made not interactable in its template starts with the look that goes with it.
  if (!interactable()) SetInteractable(false);
}

void UIButton::CollectGraphics() {
  if (graphics) return;
  // Set even when nothing is found, so the search is made once; graphics added under the target
  // later are not picked up.
  graphics.emplace();
  engine::Graphic* target = targetGraphic();
  if (!target) return;
  std::vector<engine::Graphic*> found;
  target->gameObject()->GetComponentsInChildren(found, true);
  for (engine::Graphic* g : found)
    if (g != target) graphics->emplace_back(g);
}

void UIButton::SetInteractable(bool value) {
  engine::Button::SetInteractable(value);
  CollectGraphics();
  for (auto& g : *graphics)
    if (engine::Graphic* graphic = g.get()) graphic->SetCanvasAlpha(value ? 1.0f : kDisabledAlpha);
}

void UIButton::OnDisable() {
  engine::Button::OnDisable();
  // A press cut short by hiding the screen must not leave the button shrunk for the next visit.
  if (engine::Graphic* target = targetGraphic()) target->transform().localScale = scaleDefault;
}

void UIButton::OnPointerDown(engine::PointerEventData& e) {
  engine::Button::OnPointerDown(e);
  if (!IsInteractable()) return;
  if (engine::Graphic* target = targetGraphic()) target->transform().localScale = scaleOnPress;
}

void UIButton::OnPointerUp(engine::PointerEventData& e) {
  engine::Button::OnPointerUp(e);
  // Restored without asking IsInteractable(), so a button switched off during the press still gets
  // its size back.
  if (engine::Graphic* target = targetGraphic()) target->transform().localScale = scaleDefault;
}

void UIButton::OnPointerClick(engine::PointerEventData& e) {
  // Other mouse buttons give no feedback and do not reach the base click either.
  if (e.button != engine::PointerEventData::Button::Left) return;
  if (isActiveAndEnabled() && IsInteractable()) {
    Vibration::Vibrate();
    AudioManager::Instance()->PlaySound(kSound);
  }
  engine::Button::OnPointerClick(e);
}

}  // namespace pinnet
