#pragma once
// The home screen, hub of the game: balances, avatar, the dressed doll in front of the current
// room (a horizontally scrolling view), the room task's progress, and the buttons to every
// other activity. One instance lives for the whole run; each show refreshes it from the saved
// state. It also runs the first tutorial step: the battle button marked by an overlay.
#include <cstdint>
#include <optional>

#include "config/Enums.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace pinnet {

class GuideHand;
class Pinnet;
class UIButton;
class UIRoom;

class UIHome : public UILayer {
 public:
  static constexpr const char* kMusic = "Music";
  static constexpr const char* kProgressFormat = "{0}/{1}";
  static constexpr const char* kComingSoon = "Coming soon";
  // The intro overlay's window over the battle button: size in canvas units, and how far above
  // the button's centre it sits, in world units.
  static constexpr engine::Vector2 kIntroWindow{250, 100};
  static constexpr float kIntroRaise = 0.02f;

  // Controls, bound by node name from the screen's template.
  engine::Ref<engine::GameObject> mainLayout;  // buttons and counters; hidden while decorating
  engine::Ref<GuideHand> guideHand;            // the tutorial's pointing hand
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> textCoin;
  engine::Ref<engine::Text> textStar;
  engine::Ref<UIButton> buttonCoin;
  engine::Ref<UIButton> buttonProfile;
  engine::Ref<engine::GameObject> coinCollectPoint;
  engine::Ref<engine::GameObject> starCollectPoint;
  engine::Ref<Pinnet> pinnet;
  engine::Ref<engine::GameObject> dollShadow;  // her shadow on the floor, shown with her
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Text> textProgress;
  engine::Ref<engine::Slider> sliderProgress;
  engine::Ref<engine::GameObject> taskNotice;
  engine::Ref<UIButton> buttonTask;
  engine::Ref<UIButton> buttonBattle;
  engine::Ref<UIButton> buttonDailyReward;
  engine::Ref<UIButton> buttonShop;
  engine::Ref<UIButton> buttonStory;
  engine::Ref<UIButton> buttonDress;
  engine::Ref<UIButton> buttonSettings;

  // Layer settings: the back key never closes it, no screen fade, kept when hidden.
  int Order() const override { return 0; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  void Awake() override;
  void OnDestroy() override;
  using UILayer::Show;
  void Show() override;
  void Hide() override;
  void Prepare() override;

  // The battle button's action; also how the not-enough-stars pop-up starts a battle.
  void OnButtonBattleClick();
  // World positions where flying coins and stars land.
  engine::Vector3 CoinCollectPosition() const;
  engine::Vector3 StarCollectPosition() const;
  void UpdateTask();
  // The daily-reward button shows while days of the ladder are left.
  void UpdateDailyRewardButton();
  // Rebuilds the room view for the current room; `reset` scrolls it back to the middle.
  void UpdateRoom(bool reset);
  // Shows or hides the buttons and counters together with the doll and her shadow.
  void SetMainLayoutActive(bool value);
  // Scrolls the room so that the slot of that decoration type is in view.
  void ScrollToDecorationType(int32_t type);
  // The room view now shown, or none before the first show.
  UIRoom* CurrentRoom() const { return currentRoom_.get(); }

  // Whether the screen listens to balance changes now (it does exactly while shown).
  bool ListensToCurrency() const { return currencyToken_.has_value(); }
  // The intro step runs: the overlay waits for the tap on the battle button.
  bool IntroGuideShown() const;

 private:
  void FillScreenHeight();
  // Counters, avatar, doll, task and room from the saved state.
  void Fill();
  void OnCurrencyChanged(Currencies currency, int32_t value);
  void OnAvatarChanged(int32_t idAvatar);
  void UpdatePinnet();
  void TryActiveIntroGuide();
  engine::Routine Intro();
  void ComingSoon();

  engine::Ref<UIRoom> currentRoom_;
  std::optional<engine::EventToken> currencyToken_;
  std::optional<engine::EventToken> avatarToken_;
  engine::RoutineHandle introRoutine_{};
};

// The home screen's scenario checks, for what a player cannot read off a text:
//   home show | hide | update-room true|false
//   home listeners N | avatar | slider V | scroll V | slots A B C ...
//        balance listeners, the profile's avatar shown, the progress bar, the room's normalised
//        scroll, the look each slot shows (0 locked)
void RegisterHomeCommands();

}  // namespace pinnet
