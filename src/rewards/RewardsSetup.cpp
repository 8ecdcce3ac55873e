#include "rewards/RewardsSetup.h"

#include "engine/Template.h"
#include "rewards/UICollectItem.h"
#include "rewards/UIRewardItem.h"
#include "rewards/UITaskBoard.h"

namespace pinnet {

void RegisterRewardsComponents() {
  engine::ComponentRegistry::Register<UIRewardItem>("UIRewardItem");
  engine::ComponentRegistry::Register<UICollectItem>("UICollectItem");
  engine::ComponentRegistry::Register<UITaskBoard>("UITaskBoard");
}

}  // namespace pinnet
