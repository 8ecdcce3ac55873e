#pragma once
// The versus screen: after the look is submitted, both contestants face each other for a few
// seconds on the two halves of the screen, split along its diagonal, and the screen then gives
// way to the runway beneath it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace pinnet {

class UIVersus : public UILayer {
 public:
  static constexpr const char* kFadeIn = "FadeIn";
  static constexpr const char* kFadeOut = "FadeOut";
  static constexpr float kFaceOffTime = 3.0f;  // both faces shown, before the runway comes up
  static constexpr float kFadeOutTime = 1.5f;  // the runway shown beneath, before the hand-over

  // Controls, bound by node name.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> avatarBot;
  engine::Ref<engine::Image> avatarPlayer;
  engine::Ref<engine::Text> textBotName;
  engine::Ref<engine::Text> textPlayerName;
  engine::Ref<engine::GameObject> lineCut;
  std::vector<engine::Ref<engine::GameObject>> masks;        // the two halves, tilted along the diagonal
  std::vector<engine::Ref<engine::GameObject>> backgrounds;  // their contents, kept upright

  int Order() const override { return 1; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  void Awake() override;
  using UILayer::Show;
  void Show() override;

  // The diagonal's angle from the vertical, in degrees, for a screen of that width and height.
  static float DiagonalAngle(float width, float height);
  // Tilts the halves and the dividing line to the diagonal of the screen now.
  void Layout();

 private:
  engine::Routine FaceOff();
};

// Submits the player's best look of owned items (a dress, or a top and a bottom, whichever
// scores more, and the best of every other type), as scenarios stand in for the dress-up screen.
void SubmitBestOwnedLook();

// The battle's scenario commands:
//   battle submit   submits the player's best owned items and shows the versus screen
//   battle state    logs the battle: theme, opponent, the judged scores and the winner
void RegisterBattleCommands();

}  // namespace pinnet
