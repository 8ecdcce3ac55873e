/*
 * Lets the base view fill itself, then sets the icon's size and place by currency.
 */
#include "rewards/UIDailyRewardItem.h"

#include "engine/render/Graphic.h"

namespace pinnet {

void UIDailyRewardItem::OnUpdate(const RewardData& rewardData) {
  UIRewardItem::OnUpdate(rewardData);
  engine::Image* icon = itemIcon.get();
  if (!icon) return;
  engine::RectTransform& t = icon->transform();
  // Cleared first because a reused view may still carry a coin's raised position; a currency
  // without a case keeps the size it has.
  t.anchoredPosition = {0, 0};
  switch (rewardData.currency) {
    case Currencies::Coin:
    case Currencies::Star:
      t.sizeDelta = {48, 48};
      t.anchoredPosition = {0, 5};  // above the amount
      break;
    case Currencies::AdBlock:
      t.sizeDelta = {60, 60};
      break;
    case Currencies::Item:
      t.sizeDelta = {80, 80};
      break;
  }
}

}  // namespace pinnet
