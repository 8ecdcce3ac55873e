#include "services/AdMediation.h"

#include "engine/Log.h"
#include "services/UIAdBreak.h"
#include "ui/GameUI.h"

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

void AdMediation::AfterAdBreak(float delay, std::function<void()> then) {
  if (UIAdBreak* notice = GameUI::Get<UIAdBreak>()) notice->Show(delay, std::move(then));
  else if (then) then();
}

}  // namespace pinnet
