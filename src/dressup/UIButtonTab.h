#pragma once
// A two-state tab of the dress-up screen: one look while on, another while off.
#include <functional>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pinnet {

class UIButton;

class UIButtonTab : public engine::Component {
 public:
  bool isOn = false;
  // Controls, bound by node name.
  engine::Ref<UIButton> button;
  engine::Ref<engine::GameObject> objectOn;
  engine::Ref<engine::GameObject> objectOff;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);
  // Where the visible look is, in world units.
  engine::Vector3 Position() const;
  // Runs `action` on every click of the tab (also when added before the tab is awake).
  void AddListener(std::function<void()> action);

  void Awake() override;

 private:
  engine::Event<> onClick_;
};

}  // namespace pinnet
