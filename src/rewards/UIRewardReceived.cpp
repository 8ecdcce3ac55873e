#include "rewards/UIRewardReceived.h"

#include "core/GameManager.h"

namespace pinnet {

void UIRewardReceived::Show(const std::vector<RewardData>& rewardDatas) {
  Show();
  for (const RewardData& reward : rewardDatas)
    if (reward.currency != Currencies::Item) GameManager::Instance()->DisplaySync(reward.currency, reward.quantity);
  Hide();
}

}  // namespace pinnet
