// The settings pop-up over the home screen: each switch applies its setting at once and the
// saved state keeps it, the switch's click follows the sound setting, opening changes nothing,
// and the privacy policy button goes to the configured address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "core/UIPopupSettings.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widgets.h"
#include "home_fixture.h"
#include "sdk/AdNetwork.h"
#include "sdk/LocalAdNetwork.h"
#include "support/TestWorld.h"
#include "ui/UIButton.h"
#include "ui/UISwitch.h"
#include "util/AudioManager.h"
#include "util/Vibration.h"

using namespace pinnet;
using engine::AudioEvent;

namespace {

class SettingsTest : public home::HomeTest {
 protected:
  // The home screen on a saved game with these settings, music playing as home plays it, and the
  // pop-up open and grown in.
  void Open(Settings settings) {
    GameData d = Fresh();
    d.guide.intro = true;
    d.settings = settings;
    Save(d);
    auto t = std::make_shared<engine::Template>();
    t->path = "Scene/AudioManager";
    t->root = engine::Json::parse(R"({"name": "AudioManager", "components": [{"type": "AudioManager",
      "musicTracks": [{"clip": "audio/Music", "volume": 0.8}],
      "soundTracks": [{"clip": "audio/Button", "volume": 1}, {"clip": "audio/Toggle", "volume": 1}]}]})");
    engine::Instantiate(t);
    ASSERT_NE(MakeHome(), nullptr);
    // What the game manager's first frame does with the saved switches.
    Vibration::Initialise();
    Vibration::SetEnabled(settings.vibrate);
    AudioManager::Instance()->Initialise(settings.music, settings.sound);
    home->Show();
    test::RunFrames(90);  // the music has faded in
    gm->gameData().ClearDirty();
    Tap(home->buttonSettings->gameObject());
    test::RunFrames(30);
    popup = GameUI::Get<UIPopupSettings>();
    ASSERT_TRUE(popup && popup->IsShown());
    ASSERT_TRUE(popup->toggleMusic && popup->toggleSound && popup->toggleVibrate);
  }
  const Settings& Saved() const { return gm->gameData().settings; }
  static Settings StoredSettings() {
    GameData stored;
    std::string error;
    EXPECT_TRUE(GameDataFromText(engine::Prefs().GetString(GameDataStorage::kKey), stored, error)) << error;
    return stored.settings;
  }
  engine::AudioSource& Music() const { return *AudioManager::Instance()->musicSource; }

  test::RecordAudio audio;
  UIPopupSettings* popup = nullptr;
};

TEST_F(SettingsTest, EachSwitchAppliesItsSettingAtOnceAndTheSavedStateKeepsIt) {
  Open({});
  struct Case {
    const char* name;
    UISwitch* toggle;
    engine::Slider* slider;
    bool Settings::*setting;
  } cases[] = {
      {"music", popup->toggleMusic.get(), popup->sliderMusic.get(), &Settings::music},
      {"sound", popup->toggleSound.get(), popup->sliderSound.get(), &Settings::sound},
      {"vibrate", popup->toggleVibrate.get(), popup->sliderVibrate.get(), &Settings::vibrate},
  };
  for (const Case& c : cases) {
    for (bool on : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
      audio->ClearEvents();
      double musicAt = Music().time();
      Tap(c.toggle->gameObject());
      test::RunFrames(20);
      EXPECT_EQ(Saved().*c.setting, on);
      EXPECT_EQ(c.slider->value(), on ? 1.0f : 0.0f);
      // Each switch drives its own channel or vibration, and leaves the other two alone.
      EXPECT_EQ(AudioManager::Instance()->MuteMusic(), !Saved().music);
      EXPECT_EQ(AudioManager::Instance()->MuteSound(), !Saved().sound);
      EXPECT_EQ(Vibration::IsEnabled(), Saved().vibrate);
      // Muted or not, the same track runs on: never stopped, never started again.
      EXPECT_TRUE(Music().isPlaying());
      EXPECT_EQ(audio->Count(AudioEvent::Kind::Stop), 0) << audio->Describe();
      EXPECT_EQ(audio->Count(AudioEvent::Kind::Play), 0) << audio->Describe();
      EXPECT_GT(Music().time(), musicAt);
      // Stored within the second, as every change is.
      test::RunFrames(60);
      EXPECT_EQ(StoredSettings(), Saved());
    }
  }
  EXPECT_FLOAT_EQ(audio->AudibleVolume(Music().voice()), 0.8f);
}

TEST_F(SettingsTest, TheSwitchClickIsHeardOnlyWhileSoundIsOn) {
  Open({});
  struct Case {
    const char* tap;
    float heard;  // the click's volume to a listener
  } cases[] = {{"sound off", 0}, {"music off", 0}, {"sound on", 1}, {"music on", 1}, {"vibrate off", 1}};
  for (const Case& c : cases) {
    audio->ClearEvents();
    std::string which = c.tap;
    UISwitch* toggle = which.rfind("sound", 0) == 0   ? popup->toggleSound.get()
                       : which.rfind("music", 0) == 0 ? popup->toggleMusic.get()
                                                      : popup->toggleVibrate.get();
    Tap(toggle->gameObject());
    std::vector<AudioEvent> clicks = audio->Find(AudioEvent::Kind::OneShot, "audio/Toggle");
    ASSERT_EQ(clicks.size(), 1u) << c.tap << "\n" << audio->Describe();
    EXPECT_FLOAT_EQ(clicks[0].audible(), c.heard) << c.tap;
    test::RunFrames(20);
  }
}

TEST_F(SettingsTest, VibrationOffStopsButtonPulsesAtOnce) {
  Open({});
  int before = Vibration::Pulses();
  Tap(popup->toggleVibrate->gameObject());  // off: the switch itself is already still
  EXPECT_EQ(Vibration::Pulses(), before);
  Tap(popup->buttonPolicies->gameObject());
  EXPECT_EQ(Vibration::Pulses(), before);
  Tap(popup->toggleVibrate->gameObject());  // on: the switch's own pulse says so
  EXPECT_EQ(Vibration::Pulses(), before + 1);
  Tap(popup->buttonPolicies->gameObject());
  EXPECT_EQ(Vibration::Pulses(), before + 2);
}

TEST_F(SettingsTest, OpeningShowsTheSavedSettingsAndChangesNone) {
  const Settings cases[] = {{true, false, true}, {false, true, false}, {false, false, false}, {true, true, true}};
  for (const Settings& s : cases) {
    SCOPED_TRACE(std::string("music ") + (s.music ? "on" : "off") + ", sound " + (s.sound ? "on" : "off") +
                 ", vibration " + (s.vibrate ? "on" : "off"));
    NewWorld(720, 1280);
    Open(s);
    EXPECT_EQ(Saved(), s);
    EXPECT_FALSE(gm->gameData().IsDirty());
    EXPECT_EQ(popup->toggleMusic->isOn(), s.music);
    EXPECT_EQ(popup->toggleSound->isOn(), s.sound);
    EXPECT_EQ(popup->toggleVibrate->isOn(), s.vibrate);
    EXPECT_EQ(popup->sliderMusic->value(), s.music ? 1.0f : 0.0f);
    EXPECT_EQ(popup->sliderSound->value(), s.sound ? 1.0f : 0.0f);
    EXPECT_EQ(popup->sliderVibrate->value(), s.vibrate ? 1.0f : 0.0f);
    EXPECT_EQ(AudioManager::Instance()->MuteMusic(), !s.music);
    EXPECT_EQ(AudioManager::Instance()->MuteSound(), !s.sound);
    popup->Hide();
    test::RunFrames(2);
    EXPECT_EQ(Saved(), s);
  }
}

TEST_F(SettingsTest, TheMediumRectangleIsAskedForWhileThePopUpIsOpen) {
  Open({});
  auto* ads = dynamic_cast<sdk::LocalAdNetwork*>(&sdk::Ads());
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->MRecRequested());
  GameUI::HideOnTop();  // the back key
  test::RunFrames(2);
  EXPECT_FALSE(ads->MRecRequested());
  EXPECT_FALSE(GameUI::Get<UIPopupSettings>()->IsShown()) << "a fresh instance";
}

TEST_F(SettingsTest, ThePolicyButtonOpensTheConfiguredAddress) {
  Open({});
  auto config = GameResources::BuiltIn<GameConfig>();
  ASSERT_TRUE(config);
  engine::Log::Capture log;
  Tap(popup->buttonPolicies->gameObject());
  EXPECT_TRUE(log.Contains("opening " + config->PrivacyPolicyUrl() + ": a headless run has no browser"));
  EXPECT_TRUE(popup->IsShown());
}

// The opener takes web addresses only, whole: nothing that a browser or the platform could read
// as something else.
class OpenUrl : public test::WorldTest {};

TEST_F(OpenUrl, OnlyPlainWebAddressesAreOpened) {
  struct Case {
    const char* url;
    const char* logged;
  } cases[] = {
      {"https://pinnet.example/privacy", "a headless run has no browser"},
      {"http://pinnet.example/privacy", "a headless run has no browser"},
      {"file:///etc/passwd", "only http and https"},
      {"javascript:alert(1)", "only http and https"},
      {"", "only http and https"},
      {"https://pinnet.example/a b", "only http and https"},
      {"https://pinnet.example/\n--new-window", "only http and https"},
  };
  for (const Case& c : cases) {
    engine::Log::Capture log;
    EXPECT_FALSE(engine::App::OpenURL(c.url)) << c.url;
    EXPECT_TRUE(log.Contains(c.logged)) << c.url;
  }
}

}  // namespace
