#pragma once
// The result screen, over the runway when the show ends: the win or lose reaction, the player's
// doll in the submitted look on the theme's backdrop, the stars and coins the result pays and
// the bonus offer, a pointer swinging over a bar of multiplier zones (x2 to x5). "No thanks"
// takes the plain coins; the bonus button plays a rewarded video for the coins times the zone
// the pointer showed at the tap. The result is booked once, at the first answer; the pieces then
// fly to the counters at the top, and the navigation buttons follow when they have landed: home,
// the rematch after a loss, the next opponent after a win once the decoration guide is done.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/Enums.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationCurve.h"
#include "ui/UILayer.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace pinnet {

class Pinnet;
class UIButton;
class UITextNumber;

class UIResult : public UILayer {
 public:
  static constexpr const char* kAdPlacement = "getExtraReward";
  static constexpr const char* kWinSound = "Win";
  static constexpr const char* kLoseSound = "Lose";
  static constexpr const char* kCountSound = "Count";
  static constexpr const char* kMusic = "Music";
  static constexpr float kSwingDelay = 2.0f;   // the pointer stands in the middle this long
  static constexpr float kFlightDelay = 0.5f;  // after the answer (and the count-up), before the pieces fly
  static constexpr int32_t kCoinPieces = 10;
  static constexpr int32_t kStarPieces = 1;

  // One zone of the bar: its start and width as fractions of the bar, and its multiplier.
  struct Zone {
    engine::Vector2 range;
    int32_t multiple;
  };
  // The zones in the order they are read; symmetric about the middle, where x5 lies.
  static const std::vector<Zone>& MultipleRange();
  // The multiplier of a bar position from 0 to 1; 1 outside every zone (the very end).
  static int32_t MultipleAt(float barValue);

  int32_t playerScore = 0;
  int32_t rewardMultiple = 1;  // the multiplier the bar shows now, read in Show and by the pointer
  float pingPongSpeed = 0.9f;  // triangle-wave units per second; one swing across takes 1 / speed
  engine::AnimationCurve pingPongCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The doll stands between the reaction (dollTop units under the top edge) and dollBottom units
  // over the bottom edge (her feet behind the reward panel), as large as fits up to dollScaleMax.
  float dollTop = 300, dollBottom = 290, dollScaleMin = 0.4f, dollScaleMax = 0.6f;

  // Controls, bound by node name.
  engine::Ref<engine::GameObject> groupReward;
  engine::Ref<engine::GameObject> groupRewardButton;
  engine::Ref<engine::GameObject> reactionWin;
  engine::Ref<engine::GameObject> reactionLose;
  engine::Ref<engine::GameObject> rewardStar;
  engine::Ref<engine::GameObject> rewardCoin;
  engine::Ref<engine::GameObject> dollRoot;
  engine::Ref<Pinnet> pinnet;
  engine::Ref<engine::Text> textBonusCoin;
  engine::Ref<engine::Text> textBonusMultiple;
  engine::Ref<engine::Image> captureBackground;
  engine::Ref<UITextNumber> textRewardStar;
  engine::Ref<UITextNumber> textRewardCoin;
  engine::Ref<UIButton> buttonNoThanks;
  engine::Ref<UIButton> buttonGetBonus;
  engine::Ref<engine::Slider> pingPongSlider;
  engine::Ref<engine::GameObject> groupNavigation;
  engine::Ref<engine::Text> textCoin;
  engine::Ref<engine::Text> textStar;
  engine::Ref<engine::GameObject> iconStarPoint;
  engine::Ref<engine::GameObject> iconCoinPoint;
  engine::Ref<engine::GameObject> groupNavigationButton;
  engine::Ref<UIButton> buttonHome;
  engine::Ref<UIButton> buttonReplay;
  engine::Ref<UIButton> buttonContinue;

  int Order() const override { return 1; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  void Deserialize(engine::PropertyReader& props) override;
  void Awake() override;
  void OnDestroy() override;
  using UILayer::Show;
  // `result`: the player won; `score`: the player's judged total.
  void Show(bool result, int32_t score);
  void Hide() override;

  void ButtonNoThankClick();
  void ButtonGetBonusClick();
  void ButtonHomeClick();
  void ButtonReplayClick();
  void ButtonContinueClick();

  // The multiplier under the pointer now.
  int32_t GetRewardMultiple() const;
  // Puts the pointer at a bar value (0 to 1) and reads it, as the swing does.
  void SetBar(float value);
  // Stops the swing with the pointer at a bar value (a test's chosen zone).
  void HoldPointerAt(float value);
  // The offer is open: neither answered nor waiting for a video.
  bool OfferOpen() const { return !answered_ && !waitingForVideo_; }
  // The pointer moves (or waits out its first seconds to move).
  bool PointerSwinging() const;
  bool Answered() const { return answered_; }
  // Fits the doll between the reaction and the reward panel of the screen's height.
  void PlaceDoll();

 private:
  void OnBonusVideo(bool watched);
  void ApplyReward(bool ads);
  void OnEnded();
  void FlyRewards();
  void TransitionToMatchScreen(bool replay);
  // Runs the screen change behind the transition, once per result.
  void Leave(std::function<void()> change);
  void HideBattleScreen();
  void OnCurrencyChanged(Currencies currency, int32_t value);
  void ShowMultiple(int32_t multiple);
  engine::Routine PingPong();

  std::optional<engine::EventToken> currencyToken_;
  engine::RoutineHandle pingPongRoutine_{};
  float swing_ = 0;               // the pointer's place on its triangle wave
  bool answered_ = false;         // the result is booked (or being booked)
  bool waitingForVideo_ = false;  // the bonus video is out; the pointer holds still
  bool flown_ = false;            // the pieces of this result were sent to the counters
  bool leaving_ = false;          // a navigation button was pressed
  int32_t frozenMultiple_ = 1;    // the multiplier shown when the bonus button was tapped
};

// The result screen's scenario commands:
//   result open win|lose       a battle drawn and judged like the runway's, ending as asked
//   result multiple V          the pointer at bar value V
//   result expect-multiple N   the bar and the bonus text show multiplier N
void RegisterResultCommands();

}  // namespace pinnet
