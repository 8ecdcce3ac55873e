#pragma once
// The settings pop-up, opened from the home screen: switches for music, sound effects and
// vibration, the privacy policy, and the close button; a medium-rectangle ad shows while it is
// open. A switch applies its setting at once (muted music keeps its track running silently, so
// it is heard again where it has got to) and the saved state keeps it. Opening sets the
// switches from the saved state without a word to their listeners, so it never changes a
// setting. The back key and a tap beside it close it; each opening is a fresh instance.
#include <string>

#include "engine/Object.h"
#include "ui/UILayer.h"

namespace engine {
class Slider;
}

namespace pinnet {

class UIButton;
class UISwitch;

class UIPopupSettings : public UILayer {
 public:
  // Controls, bound by node name. Each slider is its switch's knob: 1 on, 0 off.
  engine::Ref<UIButton> buttonClose;
  engine::Ref<UIButton> buttonPolicies;
  engine::Ref<UISwitch> toggleSound;
  engine::Ref<UISwitch> toggleMusic;
  engine::Ref<UISwitch> toggleVibrate;
  engine::Ref<engine::Slider> sliderSound;
  engine::Ref<engine::Slider> sliderMusic;
  engine::Ref<engine::Slider> sliderVibrate;

  int Order() const override { return 1; }
  bool UseManualHide() const override { return false; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void Show() override;
  void Hide() override;

  // The switches' handlers: each takes the switch's new value as the setting.
  void OnToggleSoundValueChanged(bool value);
  void OnToggleMusicValueChanged(bool value);
  void OnToggleVibrateValueChanged(bool value);
  // Opens the privacy policy in the browser; where there is none, the address is logged.
  void OnButtonPoliciesClick();

  void Awake() override;

 private:
  bool mrecShown_ = false;
};

// The pop-up's scenario check, for where a knob stands:
//   settings switches MUSIC SOUND VIBRATION   (each on or off)
void RegisterSettingsCommands();

}  // namespace pinnet
