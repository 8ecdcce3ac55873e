/*
 * Fills one day card and reports its state. The calls that change the card bind its nodes first,
 * so they work before Awake. OnStart lays out the reward views and then lets OnUpdate set the
 * veil; EnableAdOption has to come after either, since OnUpdate clears the video marker. Whether
 * the day is taken is kept in no field but read back from the veil's active flag.
 */
#include "rewards/UIDailyReward.h"

#include <utility>

#include "rewards/UIDailyRewardItem.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"
#include "util/GameExtensions.h"

namespace pinnet {

void UIDailyReward::Awake() { Bind(); }

// A card is filled as its pop-up opens, which may be before its own Awake: it binds on first need.
void UIDailyReward::Bind() {
  if (bound_) return;
  bound_ = true;
  ControlBinder bind(*this);
  bind(button, "button");
  bind(iconAds, "iconAds");
  bind(blocked, "blocked");
  bind.Optional(current, "current");
  if (UIDailyRewardItem* first = bind.Find<UIDailyRewardItem>("rewardItem")) rewardItems = {first};
  // The handler looks up onClickEvent at the press, so it is attached once while each OnStart may
  // replace the callback.
  OnClick(button, [this] {
    if (onClickEvent) onClickEvent();
  });
}

void UIDailyReward::OnStart(const std::vector<RewardData>& rewardDatas, bool passed, std::function<void()> onClick) {
  Bind();
  onClickEvent = std::move(onClick);
  // Old views go off first, so a refill with fewer rewards leaves none of them showing.
  GameExtensions::DeactivateObjectInList(rewardItems);
  engine::GameObject* parent = rewardItems.empty() ? nullptr : rewardItems[0]->gameObject()->parent();
  for (const RewardData& reward : rewardDatas) {
    UIDailyRewardItem* view = parent ? GameExtensions::CloneObjectInList(rewardItems, rewardItems[0], parent) : nullptr;
    if (!view) break;
    GameExtensions::Reset(view->transform(), engine::Space::Self);
    // Moving each view to the end in turn leaves the siblings in the order of rewardDatas.
    view->transform().SetAsLastSibling();
    view->OnUpdate(reward);
  }
  OnUpdate(passed);
}

void UIDailyReward::OnUpdate(bool passed) {
  Bind();
  if (engine::GameObject* ads = iconAds.get()) ads->SetActive(false);
  if (engine::GameObject* veil = blocked.get()) veil->SetActive(passed);
}

void UIDailyReward::EnableAdOption() {
  Bind();
  if (engine::GameObject* ads = iconAds.get()) ads->SetActive(true);
}

void UIDailyReward::SetCurrent(bool value) {
  Bind();
  if (engine::GameObject* glow = current.get()) glow->SetActive(value);
}

// Const, so it cannot bind: a card not yet bound reads as not taken.
bool UIDailyReward::Passed() const { return blocked && blocked->activeSelf(); }

bool UIDailyReward::AdOption() const { return iconAds && iconAds->activeSelf(); }

engine::Vector3 UIDailyReward::ButtonPosition() const {
  return button ? button->transform().position() : transform().position();
}

}  // namespace pinnet
