#pragma once
// The game's standard push button: it shrinks while pressed, clicks with the "Button" sound and
// a short vibration, and shows its inner graphics (label, icon) at half alpha while it cannot
// be pressed.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Widgets.h"

namespace pinnet {

class UIButton : public engine::Button {
 public:
  static constexpr float kPressScale = 0.85f;
  static constexpr float kDisabledAlpha = 0.5f;
  static constexpr const char* kSound = "Button";

  engine::Vector3 scaleDefault{1, 1, 1};
  engine::Vector3 scaleOnPress{kPressScale, kPressScale, 1};
  // Every graphic under the target graphic (switched-off ones too), the target itself excluded;
  // collected on first need.
  std::optional<std::vector<engine::Ref<engine::Graphic>>> graphics;

  bool Interactable() const { return interactable(); }
  // Sets the flag and, at once, the inner graphics' alpha: 1, or half when not interactable.
  void SetInteractable(bool value);

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  void CollectGraphics();
};

// Adds a click action to a bound button; a control the template lacks takes none.
inline void OnClick(const engine::Ref<UIButton>& button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

}  // namespace pinnet
