#pragma once
// One reward on a day card of the daily-reward pop-up: the reward view, with the icon sized for
// the small card (coins and stars small above their amount, an outfit item large).
#include "rewards/UIRewardItem.h"

namespace pinnet {

class UIDailyRewardItem : public UIRewardItem {
 public:
  void OnUpdate(const RewardData& rewardData) override;
};

}  // namespace pinnet
