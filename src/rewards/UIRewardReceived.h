#pragma once
// The reward pop-up: every reward of one grant in a row of cards (a currency's icon and amount,
// an outfit item's thumbnail), popping in one after another to the "Received" sound. It closes
// itself after a moment; as it closes, each coin or star reward that has a counter to go to
// flies there through the collector, and the counter climbs as the pieces land. The rewards
// were booked before the pop-up opened (with the displayed balance left behind); nothing here
// changes the saved state.
#include <vector>

#include "config/RewardData.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace pinnet {

class UIRewardItem;

class UIRewardReceived : public UILayer {
 public:
  static constexpr const char* kSound = "Received";
  static constexpr float kItemInterval = 0.2f;  // seconds between two cards popping in
  static constexpr float kShowTime = 2.0f;      // seconds the full list stays before it closes
  static constexpr int32_t kCoinPieces = 10;    // pieces of a flying coin reward (a star reward: 1)

  std::vector<UIRewardItem*> rewardItems;  // the first is the template of the others

  int Order() const override { return 2; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return false; }

  using UILayer::Show;
  // Shows the rewards (any number, none too) and closes after a moment. A pop-up still open
  // sends its own rewards on their way first.
  void Show(const std::vector<RewardData>& rewardDatas);
  // Launches the flights of the shown coin and star rewards, then hides.
  void Hide() override;

  void Awake() override;

 private:
  engine::Routine Display(std::vector<RewardData> rewardDatas);
  void LaunchFlights();

  engine::Ref<engine::GameObject> itemParent_;
  engine::RoutineHandle display_{};
};

// The reward pop-up's scenario commands (docs/scenarios.md):
//   reward give NAME VALUE ... | free-coin | tween NAME PIECES TOTAL | unboxing
//   reward pieces N | watch PATH | climbed FROM TO STEPS
void RegisterRewardCommands();

}  // namespace pinnet
