#pragma once
// Stand-in until the reward-presentation issue brings the list and the flying coins: the
// displayed balances catch up at once, as if every piece had landed.
#include <vector>

#include "config/RewardData.h"
#include "ui/UILayer.h"

namespace pinnet {

class UIRewardReceived : public UILayer {
 public:
  int Order() const override { return 2; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return false; }
  using UILayer::Show;
  void Show(const std::vector<RewardData>& rewardDatas);
};

}  // namespace pinnet
