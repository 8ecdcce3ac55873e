#pragma once
// The match screen: before each battle a short slot-machine show draws the opponent (the avatar
// flickers through pictures and settles) and then the theme (a highlight runs over the theme
// cards and settles). The player may swap the theme for another card by watching a rewarded
// video, and goes on to dressing with the play button. In the first battle input is blocked
// during the show and the play button is then marked by the tutorial overlay.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace pinnet {

class UIButton;
class UIButtonTheme;

class UIMatch : public UILayer {
 public:
  static constexpr const char* kAdPlacement = "changeTheme";
  static constexpr const char* kTick = "Tick";
  static constexpr const char* kSelection = "Selection";
  static constexpr const char* kMatchState = "Match";
  static constexpr const char* kCardName = "cardTheme_{0}";  // a filled card, by its theme
  static constexpr int kFlickers = 10;         // avatar pictures before the opponent settles
  static constexpr int kRouletteMoves = 30;    // highlight moves before the theme settles
  static constexpr float kStepTime = 0.1f;     // one flicker, one move, one swap button
  static constexpr float kMatchTime = 0.75f;   // the "Match" moment
  static constexpr float kPlayDelay = 0.5f;    // after the last swap button, before the play button
  // The tutorial window over the play button (a little larger than the button), canvas units,
  // and its raise in world units.
  static constexpr float kGuideWidth = 340;
  static constexpr float kGuideHeight = 128;
  static constexpr float kGuideRaise = 0.02f;

  int32_t minimumTheme = 9;  // theme cards offered; at least 2, the roulette moves between cards

  // Controls, bound by node name.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> botAvatar;
  engine::Ref<engine::Image> playerAvatar;
  engine::Ref<engine::Text> textBotName;
  engine::Ref<engine::Text> textPlayerName;
  engine::Ref<engine::GameObject> arrowSelect;
  engine::Ref<engine::GameObject> selection;
  engine::Ref<engine::ParticleSystem> matchedBot;
  engine::Ref<engine::ParticleSystem> matchedTheme;
  engine::Ref<UIButton> buttonPlay;
  std::vector<UIButtonTheme*> buttonThemes;  // [0] is the card template of the screen's template

  int Order() const override { return 0; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  void Deserialize(engine::PropertyReader& props) override;
  void Awake() override;
  using UILayer::Show;
  // `replay`: keep the opponent of the rematch (Battle::Replay() already ran); else draw a new one.
  void Show(bool replay);
  void Hide() override;

  void OnButtonPlayClick();
  void OnThemeSelect(int32_t theme);
  void OnThemeChange(int32_t theme);

  // A picture of an asset list by a numbered name ("Avatar_{0}"), or none (logged).
  static std::shared_ptr<engine::Sprite> Picture(const char* list, const char* format, int32_t number);

  // The cards switched on now, in their shown order.
  std::vector<UIButtonTheme*> ShownCards() const;
  // The card the highlight stands on, or none while it is hidden.
  UIButtonTheme* SelectedCard() const;
  // The show runs (flicker, roulette, swap buttons) and the play button is not up yet.
  bool ShowRunning() const;

 private:
  std::vector<int32_t> GetRandomThemes() const;
  void UpdateThemeSelection();
  void SetThemeSelection(engine::GameObject* parent);
  void TryActiveBattleGuide();
  engine::Routine FindOpponents();
  engine::Routine ThemeMatching();
  engine::Routine PlayParticle(engine::ParticleSystem* particleSystem);

  engine::RoutineHandle findOpponents_{};
};

// The match screen's scenario checks:
//   match selected | pressable T ... | cards N
//         the highlight and arrow on the battle's theme card, the pressable cards, the cards shown
void RegisterMatchCommands();

}  // namespace pinnet
