#pragma once
// Stand-in until the ad-mediation issue brings the real wrapper (house ads, pacing, retries):
// it reports no ad ready. A test may set `fill`; an ad then closes at once, with its reward
// when `completes` is set.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "util/Singleton.h"

namespace pinnet {

class AdMediation : public Singleton<AdMediation> {
 public:
  using AdClosed = std::function<void(bool success, const std::string& placement)>;

  engine::Routine Initialise();
  bool IsInitialized() const { return initialized_; }
  bool IsRewardedAdReady() const { return fill; }
  bool IsInterstitialReady() const { return fill; }
  void ShowInterstitial(const std::string& placement, AdClosed interstitialDisplayed);
  void ShowRewardedVideo(const std::string& placement, AdClosed rewardedVideoReceived);
  // The ad-break notice for `delay` seconds of game time, then `then`: every interstitial is
  // announced this way.
  void AfterAdBreak(float delay, std::function<void()> then);
  void ShowMRec() {}
  void HideMRec() {}

  bool fill = false;
  bool completes = true;

 private:
  bool initialized_ = false;
};

}  // namespace pinnet
