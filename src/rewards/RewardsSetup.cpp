/*
 * Enters this folder's view components in the engine's component registry, each under its own
 * class name as the string key, so that a template can ask for one by that name; the key and the
 * templates must change together.
 */
#include "rewards/RewardsSetup.h"

#include "engine/Template.h"
#include "rewards/UIButtonFreeCoin.h"
#include "rewards/UICollectItem.h"
#include "rewards/UIDailyReward.h"
#include "rewards/UIDailyRewardItem.h"
#include "rewards/UIRewardItem.h"
#include "rewards/UITaskBoard.h"

namespace pinnet {

void RegisterRewardsComponents() {
  engine::ComponentRegistry::Register<UIRewardItem>("UIRewardItem");
  engine::ComponentRegistry::Register<UICollectItem>("UICollectItem");
  engine::ComponentRegistry::Register<UITaskBoard>("UITaskBoard");
  engine::ComponentRegistry::Register<UIDailyReward>("UIDailyReward");
  engine::ComponentRegistry::Register<UIDailyRewardItem>("UIDailyRewardItem");
  engine::ComponentRegistry::Register<UIButtonFreeCoin>("UIButtonFreeCoin");
}

}  // namespace pinnet
