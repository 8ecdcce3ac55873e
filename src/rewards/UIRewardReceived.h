#pragma once
// Stand-in until the reward-presentation issue brings the list and the flying coins: the
// displayed balances catch up at once, as if every piece had landed.
#include <vector>

#include "config/RewardData.h"
#include "ui/UILayer.h"

namespace pinnet {

class UIRewardReceived : public UILayer {
 public:
  using UILayer::Show;
  void Show(const std::vector<RewardData>& rewardDatas);
};

}  // namespace pinnet
