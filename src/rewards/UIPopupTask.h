#pragma once
// The task pop-up: the current room's progress, the next empty decoration slots as cards priced
// in stars, and, once every slot is unlocked, the banner whose gift box pays the room's coins
// and opens the next room. Paying for a card unlocks the slot at once (saved with the payment),
// flies a star from the home counter to the card and then opens the decoration screen on the
// slot. Too few stars: the not-enough-stars pop-up. Until the first card is paid the tutorial
// hand points at the first card.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace pinnet {

class GuideHand;
class UIButton;
class UITaskBoard;

class UIPopupTask : public UILayer {
 public:
  static constexpr int kCards = 2;  // empty slots offered at once
  static constexpr const char* kThumbnailList = "Thumbnail_Decoration";
  static constexpr const char* kThumbnailFormat = "Room_{0}_{1}_1";  // room, type
  static constexpr const char* kProgressFormat = "{0}/{1}";
  static constexpr const char* kRewardFormat = "+{0}";
  static constexpr const char* kPaySource = "getDecoration";
  static constexpr const char* kRewardSource = "claimTaskCoin";
  static constexpr const char* kGiftBoxState = "Wobble";
  static constexpr float kGuideDelay = 0.5f;
  static constexpr float kOpenDelay = 0.5f;  // from the star's landing to the decoration screen

  bool hasChange = false;  // a slot was unlocked while open

  // Controls, bound by node name.
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textProcess;
  engine::Ref<GuideHand> guideHand;
  engine::Ref<engine::Slider> sliderProgress;
  engine::Ref<engine::GameObject> textFull;
  engine::Ref<engine::GameObject> layoutMain;
  engine::Ref<UIButton> buttonBanner;
  engine::Ref<engine::Animator> giftBoxAnimation;
  engine::Ref<engine::Text> textReward;  // the room's coins, on the banner
  engine::Ref<engine::GameObject> claimHint;  // where the cards were, once the room is full
  engine::Ref<UIButton> buttonClose;
  std::vector<UITaskBoard*> taskBoards;  // the first is the template of the others

  // A pop-up over the dimmed home; the back key and the fade close it, except while a paid
  // star flies to its card; rebuilt on every visit.
  int Order() const override { return 1; }
  bool UseManualHide() const override { return paying_; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void Show() override;
  void Hide() override;
  // The room's coins, once every slot is unlocked and they were not claimed yet.
  void OnButtonRewardClick();

  // The first card shown (the tutorial's target), or none.
  UITaskBoard* FirstTask() const;
  // The cards shown, in slot order.
  std::vector<UITaskBoard*> ShownBoards() const;

  void Awake() override;

 private:
  void OnCardTaskHandle(UITaskBoard& board);
  engine::Routine Paid(engine::Ref<UITaskBoard> board, int32_t type);
  bool paying_ = false;
};

}  // namespace pinnet
