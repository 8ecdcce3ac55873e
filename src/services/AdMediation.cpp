#include "services/AdMediation.h"

#include "engine/Log.h"

namespace pinnet {

engine::Routine AdMediation::Initialise() {
  initialized_ = true;
  co_return;
}

void AdMediation::ShowInterstitial(const std::string& placement, AdClosed interstitialDisplayed) {
  if (!fill) {
    engine::Log::Info("no interstitial to show for " + placement);
    return;  // a display failure runs no callback
  }
  if (interstitialDisplayed) interstitialDisplayed(true, placement);
}

void AdMediation::ShowRewardedVideo(const std::string& placement, AdClosed rewardedVideoReceived) {
  if (!fill) {
    engine::Log::Info("no rewarded video to show for " + placement);
    return;
  }
  if (rewardedVideoReceived) rewardedVideoReceived(completes, placement);
}

}  // namespace pinnet
