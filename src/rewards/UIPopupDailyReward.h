#pragma once
// The seven-day ladder of gifts. Each calendar day one day can be taken for free; after that,
// the next day can be taken at once with a rewarded video, one video a day-card. Taking a day
// books its coins and outfit items at once (saved with the day's mark) and shows them in the
// reward pop-up, from which the coins fly to the home coin counter. Until a day has been taken
// once, the tutorial hand points at the first card. Rebuilt on every visit.
#include <cstdint>
#include <vector>

#include "core/GameManager.h"
#include "ui/UILayer.h"

namespace pinnet {

class GuideHand;
class UIButton;
class UIDailyReward;

class UIPopupDailyReward : public UILayer {
 public:
  static constexpr int kCards = GameManager::kDailyRewards;  // one card a day, "day1" ... "day7"
  static constexpr const char* kPlacement = "getDailyReward";
  static constexpr const char* kSource = "dailyReward";

  // Controls, bound by node name.
  engine::Ref<GuideHand> guideHand;
  engine::Ref<UIButton> buttonClose;
  std::vector<UIDailyReward*> dailyRewards;  // in day order

  int Order() const override { return 1; }
  bool UseManualHide() const override { return false; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void Show() override;
  void Hide() override;
  // A card pressed: only the day to take next answers, for free or with a video.
  void OnCardDayClick(int32_t index);
  // Takes the next day: books its rewards, marks the cards and shows what it gave.
  void ApplyReward();

  void Awake() override;

 private:
  void Refresh();
  void TryActiveDailyRewardGuide();

  bool videoPending_ = false;  // a video for the next day is out
};

// The daily pop-up's scenario check (docs/scenarios.md):
//   daily hand CARD|none
void RegisterDailyRewardCommands();

}  // namespace pinnet
