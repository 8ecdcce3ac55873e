#pragma once
// Stand-in until the daily-reward issue brings the seven-day pop-up: a layer that is shown.
#include "ui/UILayer.h"

namespace pinnet {

class UIPopupDailyReward : public UILayer {
 public:
  int Order() const override { return 1; }
  bool UseManualHide() const override { return false; }
  bool UseFadeScreen() const override { return true; }
  // Destroyed on hide once the real pop-up comes; the stand-in is kept so callers may hold it.
  bool DestroyOnHide() const override { return false; }
};

}  // namespace pinnet
