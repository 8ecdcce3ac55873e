#pragma once
// The free-coin gift: a pile of coins for a rewarded video, then a cooldown shown as a countdown
// in place of the watch button. The medium rectangle ad shows beneath it while it is open.
// Rebuilt on every visit.
#include <cstdint>

#include "rewards/FreeCoinWatch.h"
#include "ui/UILayer.h"

namespace engine {
class Text;
}  // namespace engine

namespace pinnet {

class UIButton;

class UIPopupFreeCoin : public UILayer {
 public:
  static constexpr const char* kPlacement = "getFreeCoin";
  static constexpr const char* kCoinFormat = "x{0}";

  // Controls, bound by node name.
  engine::Ref<engine::Text> textCoin;
  engine::Ref<engine::Text> textTime;
  engine::Ref<engine::GameObject> cooldown;  // the countdown group
  engine::Ref<UIButton> buttonClose;
  engine::Ref<UIButton> buttonWatchAd;

  int Order() const override { return 1; }
  bool UseManualHide() const override { return false; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void Show() override;
  void Hide() override;

  void Awake() override;

 private:
  void OnFreeCoinChanged(bool enable);
  void OnFreeCoinCooldown(int32_t timeLeft);
  void OnButtonWatchAdClick();

  FreeCoinWatch watch_;
  bool mrecShown_ = false;
  bool videoPending_ = false;
};

// The free-coin scenario check (docs/scenarios.md):
//   countdown HH:MM:SS
void RegisterFreeCoinCommands();

}  // namespace pinnet
