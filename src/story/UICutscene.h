#pragma once
// The opening scene of the very first session: the doll greets the player in front of her paper
// house and a tap anywhere goes on into the game. The game manager passes the start of the game
// as the hide callback.
#include <cstdint>

#include "ui/UILayer.h"

namespace engine {
class Text;
}

namespace pinnet {

class Pinnet;
class UIButton;

class UICutscene : public UILayer {
 public:
  static constexpr const char* kGreeting = "Hi. Welcome to my paper house.";

  int32_t number = 0;  // taps taken
  engine::Ref<engine::Text> textMessage;
  engine::Ref<Pinnet> pinnet;
  engine::Ref<UIButton> buttonNext;  // the whole screen: a tap goes on

  int Order() const override { return 0; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void Show() override;
  void OnButtonNextClick();

  void Awake() override;
};

}  // namespace pinnet
