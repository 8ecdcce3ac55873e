#pragma once
// The free-coin button a screen carries (template UI/Widgets/ButtonFreeCoin): its coins wobble
// while the gift is ready; while it cools down, the time left stands under it. Pressed, it
// opens the free-coin pop-up.
#include <cstdint>

#include "engine/Object.h"
#include "rewards/FreeCoinWatch.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace pinnet {

class UIButton;

class UIButtonFreeCoin : public engine::Component {
 public:
  static constexpr const char* kIconState = "Wobble";

  // Bound by node name from the button's own nodes.
  engine::Ref<engine::Text> textTime;
  engine::Ref<UIButton> button;
  engine::Ref<engine::GameObject> cooldown;  // the countdown group
  engine::Ref<engine::GameObject> label;     // "Free", while the gift is ready
  engine::Ref<engine::Animator> iconAnimation;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFreeCoinChanged(bool enable);
  void OnFreeCoinCooldown(int32_t timeLeft);

  FreeCoinWatch watch_;
};

}  // namespace pinnet
