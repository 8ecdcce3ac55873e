#pragma once
// Stand-in until the daily-reward issue brings the seven-day pop-up: a layer that is shown.
#include "ui/UILayer.h"

namespace pinnet {

class UIPopupDailyReward : public UILayer {};

}  // namespace pinnet
