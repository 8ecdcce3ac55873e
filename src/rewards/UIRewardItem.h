#pragma once
// One reward in the reward pop-up: the currency's icon with its amount, or an outfit item's
// thumbnail. The daily-reward card's item view derives from it to size the icon its own way.
#include <memory>

#include "config/RewardData.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace pinnet {

class UIRewardItem : public engine::Component {
 public:
  static constexpr const char* kIconList = "UI";                    // Icon_Coin, Icon_Star, ...
  static constexpr const char* kThumbnailList = "Thumbnail_Outfit";  // Top_12, ...

  engine::Ref<engine::Text> textValue;
  engine::Ref<engine::Image> itemIcon;

  const RewardData& Reward() const { return reward_; }
  // Fills the view: the icon and the amount of a currency (nothing written for 0), or the
  // item's thumbnail without text.
  virtual void OnUpdate(const RewardData& rewardData);

  void Awake() override;

 private:
  RewardData reward_;
};

// The currency's icon picture ("Icon_Coin" in the list UI), or none (logged) when the content
// lacks it.
std::shared_ptr<engine::Sprite> CurrencyIcon(Currencies currency);

}  // namespace pinnet
