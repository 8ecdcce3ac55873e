/*
 * Switches a tab between its two looks and passes clicks on to listeners; a click alone does not
 * change the state, the listener calls SetIsOn.
 */
#include "dressup/UIButtonTab.h"

#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIButtonTab::Awake() {
  ControlBinder bind(*this);
  bind(button, "button");
  bind(objectOn, "objectOn");
  bind(objectOff, "objectOff");
  if (button) button->onClick.Add([this] { onClick_.Raise(); });
  // Applies a state that was set before the controls were bound.
  SetIsOn(isOn);
}

void UIButtonTab::SetIsOn(bool on) {
  isOn = on;
  if (objectOn) objectOn->SetActive(on);
  if (objectOff) objectOff->SetActive(!on);
}

engine::Vector3 UIButtonTab::Position() const {
  const engine::GameObject* shown = isOn ? objectOn.get() : objectOff.get();
  return shown ? shown->transform().position() : transform().position();
}

void UIButtonTab::AddListener(std::function<void()> action) { onClick_.Add(std::move(action)); }

}  // namespace pinnet
