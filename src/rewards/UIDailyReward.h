#pragma once
// One day card of the daily-reward pop-up: the day's rewards, the veil and tick of a day already
// taken, the video marker of the day a video can take now, and the glow round the day that can
// be taken. Pressing the card runs the pop-up's callback; the pop-up decides what it does.
#include <functional>
#include <vector>

#include "config/RewardData.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pinnet {

class UIButton;
class UIDailyRewardItem;

class UIDailyReward : public engine::Component {
 public:
  std::function<void()> onClickEvent;

  // Bound by node name from the card's own nodes.
  engine::Ref<UIButton> button;
  engine::Ref<engine::GameObject> iconAds;  // the video marker
  engine::Ref<engine::GameObject> blocked;  // the taken veil and tick
  engine::Ref<engine::GameObject> current;  // the glow of the day to take
  std::vector<UIDailyRewardItem*> rewardItems;  // the first is the template of the others

  // Fills the card with the day's rewards and shows whether it is taken.
  void OnStart(const std::vector<RewardData>& rewardDatas, bool passed, std::function<void()> onClick);
  // Taken or not; the video marker goes either way.
  void OnUpdate(bool passed);
  void EnableAdOption();
  void SetCurrent(bool value);
  bool Passed() const;
  bool AdOption() const;
  // Where the hand points to take this day.
  engine::Vector3 ButtonPosition() const;

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

}  // namespace pinnet
