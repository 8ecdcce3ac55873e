#pragma once
// A clean world with the presentation, the game's root canvas and the screen framework, on a
// content folder of its own: the shipped pictures, fonts, sounds, screen and widget templates,
// plus the test's own layer templates. Layer classes for the rules: a full screen that closes
// itself, two dimmed pop-ups (one rebuilt on every visit), a fade-less overlay and a curtain.
#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "support/PresentationWorld.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "dressup/Pinnet.h"
#include "engine/audio/AudioClips.h"
#include "ui/GameUI.h"
#include "ui/UiSetup.h"
#include "util/AudioManager.h"

namespace uitest {

template <int kOrder, bool kManual, bool kFade, bool kDestroy>
class Layer : public pinnet::UILayer {
 public:
  static inline int made = 0;  // instances created so far (a fresh one is a new number)
  int serial = ++made;
  int Order() const override { return kOrder; }
  bool UseManualHide() const override { return kManual; }
  bool UseFadeScreen() const override { return kFade; }
  bool DestroyOnHide() const override { return kDestroy; }
};

class TestScreen : public Layer<0, true, false, false> {};  // like the home screen
class TestPopup : public Layer<1, false, true, false> {};
class TestRebuilt : public Layer<1, false, true, true> {};  // a dimmed pop-up rebuilt on each visit
class TestOverlay : public Layer<2, false, false, false> {};
class TestCurtain : public Layer<3, true, false, false> {};
class TestNoTemplate : public Layer<1, false, false, false> {};

// A layer template: the root with the layer component and a content node; `panel` gives the
// content a centred 300 x 300 panel (else it fills the screen).
inline std::string LayerTemplate(const std::string& name, bool panel) {
  std::string content = panel ? R"({"name":"panel","rect":{"size":[300,300]},"components":[{"type":"Image","color":"#ffffff"}]})"
                              : R"({"name":"fill","rect":{"anchor":"stretch"},"components":[{"type":"Image","color":"#f0e0ff"}]})";
  return R"({"name":")" + name + R"(","rect":{"anchor":"stretch"},"components":[{"type":")" + name +
         R"("}],"children":[{"name":"context","rect":{"anchor":"stretch"},"children":[)" + content + "]}]}";
}

class UiTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    test::PresentationTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path assets = PINNET_ASSETS_DIR;
    for (const char* shared : {"art", "fonts", "audio", "DOLL", "ASSET", "BUILTIN", "CONFIG"})
      fs::create_directory_symlink(assets / shared, content_.path() / shared);
    fs::create_directories(content_.path() / "UI");
    for (const auto& entry : fs::directory_iterator(assets / "UI"))
      if (entry.path().extension() == ".json" || entry.is_directory())
        fs::create_symlink(entry.path(), content_.path() / "UI" / entry.path().filename());
    fs::create_symlink(assets / "ToastBehaviour.json", content_.path() / "ToastBehaviour.json");
    test::WriteFile(content_.path() / "UI/TestScreen.json", LayerTemplate("TestScreen", false));
    test::WriteFile(content_.path() / "UI/TestPopup.json", LayerTemplate("TestPopup", true));
    test::WriteFile(content_.path() / "UI/TestRebuilt.json", LayerTemplate("TestRebuilt", true));
    test::WriteFile(content_.path() / "UI/TestCurtain.json", LayerTemplate("TestCurtain", false));
    // The overlay's content is a strip at the top, so it leaves the middle of the screen free.
    test::WriteFile(content_.path() / "UI/TestOverlay.json",
                    R"({"name":"TestOverlay","rect":{"anchor":"stretch"},"components":[{"type":"TestOverlay"}],"children":[
                        {"name":"context","rect":{"anchor":"stretch"},"children":[
                          {"name":"strip","rect":{"anchor":"stretch-top","size":[0,120]},"components":[{"type":"Image"}]}]}]})");
    engine::Resources::SetRoot(content_.path());
    engine::Resources::ClearCache();
    engine::ClearAssetCaches();
    app::RegisterComponents();
    engine::ComponentRegistry::Register<TestScreen>("TestScreen");
    engine::ComponentRegistry::Register<TestPopup>("TestPopup");
    engine::ComponentRegistry::Register<TestRebuilt>("TestRebuilt");
    engine::ComponentRegistry::Register<TestOverlay>("TestOverlay");
    engine::ComponentRegistry::Register<TestCurtain>("TestCurtain");
    pinnet::GameUI::Initialise();
    engine::UpdateLayout();
  }
  void TearDown() override {
    test::PresentationTest::TearDown();
    engine::Resources::SetRoot(PINNET_ASSETS_DIR);
    engine::Resources::ClearCache();
    engine::ClearAssetCaches();
  }

  // An audio manager with a short "Button" effect and no repeat limit, on the recording back end.
  pinnet::AudioManager* MakeAudio() {
    std::vector<float> blip(441, 0.1f);
    auto* manager = engine::GameObject::Create("AudioManager")->AddComponent<pinnet::AudioManager>();
    manager->soundTracks.emplace_back(engine::AudioClips::FromPcm(blip, 44100, 1, "Button"), 1.0f, 0.0f);
    manager->sounds.emplace("Button", 0);
    manager->repeator.emplace("Button", -1.0);
    return manager;
  }

  // A screen point away from the centre, where only the fade (and full screens) lie.
  static engine::Vector2 Corner() { return {80, 200}; }

  test::TempDir content_{"ui"};
};

}  // namespace uitest
