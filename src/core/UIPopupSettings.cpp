/*
 * Moves three on/off settings between the saved state, the switches and the services that obey
 * them. Show copies the saved values into the controls; after that a player's tap runs a handler,
 * which stores the new value and passes it on to the audio manager or the vibration service. Show
 * and Hide also pair the ad calls through one flag. The scenario command at the end compares the
 * open pop-up's controls with the wanted states and reports the first difference.
 */
#include "core/UIPopupSettings.h"

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/ui/Widgets.h"
#include "services/AdMediation.h"
#include "state/GameData.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "ui/UISwitch.h"
#include "util/AudioManager.h"
#include "util/Vibration.h"

namespace pinnet {

namespace {

Settings& Saved() { return GameManager::Instance()->gameData().settings; }

// The setting takes the switch's value (rather than flipping), so a switch and its setting
// never drift apart.
void Store(bool& setting, bool value) {
  // An equal value returns before MarkDirty, so a repeated one does not mark the saved game as
  // changed.
  if (setting == value) return;
  setting = value;
  GameManager::Instance()->gameData().MarkDirty();
}

void ShowSetting(const engine::Ref<engine::Slider>& slider, const engine::Ref<UISwitch>& toggle, bool on) {
  // The slider takes a number, so on becomes 1 and off 0. Either control may be missing from the
  // template; it is then skipped and the other is still set.
  if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(on ? 1.0f : 0.0f);
  if (UISwitch* t = toggle.get()) t->SetState(on);
}

}  // namespace

void UIPopupSettings::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(buttonClose, "buttonClose");
  bind(buttonPolicies, "buttonPolicies");
  bind(toggleSound, "toggleSound");
  bind(toggleMusic, "toggleMusic");
  bind(toggleVibrate, "toggleVibrate");
  bind(sliderSound, "sliderSound");
  bind(sliderMusic, "sliderMusic");
  bind(sliderVibrate, "sliderVibrate");
  OnClick(buttonClose, [this] { Hide(); });
  OnClick(buttonPolicies, [this] { OnButtonPoliciesClick(); });
  // Opening sets the switches without notifying, so these hear only the player's taps.
  if (toggleSound) toggleSound->onValueChanged.Add([this](bool on) { OnToggleSoundValueChanged(on); });
  if (toggleMusic) toggleMusic->onValueChanged.Add([this](bool on) { OnToggleMusicValueChanged(on); });
  if (toggleVibrate) toggleVibrate->onValueChanged.Add([this](bool on) { OnToggleVibrateValueChanged(on); });
}

// The controls are set before the base Show, so the pop-up comes up with the saved values already
// in place.
void UIPopupSettings::Show() {
  const Settings& s = Saved();
  ShowSetting(sliderVibrate, toggleVibrate, s.vibrate);
  ShowSetting(sliderSound, toggleSound, s.sound);
  ShowSetting(sliderMusic, toggleMusic, s.music);
  UILayer::Show();
  // The flag keeps a second Show, with no Hide in between, from asking for the ad again.
  if (!mrecShown_) AdMediation::Instance()->ShowMRec();
  mrecShown_ = true;
}

void UIPopupSettings::Hide() {
  // The ad is taken down only if this pop-up asked for it, so a Hide without a Show, or a second
  // Hide, leaves the ad service alone.
  if (mrecShown_) AdMediation::Instance()->HideMRec();
  mrecShown_ = false;
  UILayer::Hide();
}

void UIPopupSettings::OnToggleSoundValueChanged(bool value) {
  Store(Saved().sound, value);
  // The audio manager takes the opposite sense: a switch turned on gives true, which is passed as
  // mute false.
  AudioManager::Instance()->SetMuteSound(!value);
}

void UIPopupSettings::OnToggleMusicValueChanged(bool value) {
  Store(Saved().music, value);
  AudioManager::Instance()->SetMuteMusic(!value);
}

void UIPopupSettings::OnToggleVibrateValueChanged(bool value) {
  Store(Saved().vibrate, value);
  Vibration::SetEnabled(value);
}

void UIPopupSettings::OnButtonPoliciesClick() {
  auto config = GameResources::BuiltIn<GameConfig>();
  // A missing configuration and an empty address both end as an empty string, so one test covers
  // the two cases.
  const std::string url = config ? config->PrivacyPolicyUrl() : std::string();
  if (url.empty()) {
    engine::Log::Error("BUILTIN/GameConfig has no privacyPolicyUrl; the privacy policy cannot be opened");
    return;
  }
  engine::App::OpenURL(url);
}

// ---------------------------------------------------------------- scenario checks

namespace {

// settings switches MUSIC SOUND VIBRATION: each switch of the open pop-up stands so, its knob
// at that end.
std::string SettingsCommand(const std::vector<std::string>& args) {
  // The command's own name is not among the arguments: "settings switches on off on" arrives as
  // four words.
  if (args.size() != 4 || args[0] != "switches") return "settings takes switches MUSIC SOUND VIBRATION, each on or off";
  UIPopupSettings* popup = GameUI::Shown<UIPopupSettings>();
  if (!popup) return "the settings pop-up is not open";
  struct Row {
    const char* name;
    UISwitch* toggle;
    engine::Slider* slider;
    const std::string& want;
  };
  const Row rows[] = {{"music", popup->toggleMusic.get(), popup->sliderMusic.get(), args[1]},
                      {"sound", popup->toggleSound.get(), popup->sliderSound.get(), args[2]},
                      {"vibration", popup->toggleVibrate.get(), popup->sliderVibrate.get(), args[3]}};
  for (const Row& r : rows) {
    if (r.want != "on" && r.want != "off") return std::string("the ") + r.name + " switch can be on or off, not " + r.want;
    if (!r.toggle || !r.slider) return std::string("the pop-up has no ") + r.name + " switch";
    bool on = r.want == "on";
    // For "on" the switch must be on, its slide finished and the slider at exactly 1. Sliding is
    // tested before the slider's value, because a knob on its way may stand between the ends and
    // would be reported as misplaced.
    if (r.toggle->isOn() != on) return std::string("the ") + r.name + " switch is " + (on ? "off" : "on");
    if (r.toggle->Sliding()) return std::string("the ") + r.name + " switch's knob is still sliding";
    if (r.slider->value() != (on ? 1.0f : 0.0f))
      return std::string("the ") + r.name + " knob stands at " + std::to_string(r.slider->value());
  }
  // An empty string means that no row differed.
  return {};
}

}  // namespace

void RegisterSettingsCommands() {
  engine::Scenario::AddCommand("settings", "settings switches MUSIC SOUND VIBRATION",
                               "each switch of the open settings pop-up is on or off, its knob at that end",
                               SettingsCommand);
}

}  // namespace pinnet
