#pragma once
// The game's one wrapper around the ad network (sdk::Ads()): it starts the network as a loading
// task, keeps a rewarded video loaded (reloading after a close, and after a failed load with a
// back-off of 2, 4, 8, 16, then every 32 seconds of game time), shows it with a placement and
// hands the caller the outcome once the ad has closed. Interstitials are not loaded yet: they
// wait for their pacing rules, so every interstitial request is answered "not ready".
#include <array>
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "sdk/AdNetwork.h"
#include "util/Singleton.h"

namespace pinnet {

class AdMediation : public Singleton<AdMediation> {
 public:
  using AdClosed = std::function<void(bool success, const std::string& placement)>;
  // Settings of the build: the ad account's key and ad unit identifiers.
  static constexpr const char* kSdkKey = "pinnet-house-ads";
  static constexpr int kMaxBackOffExponent = 5;

  engine::Routine Initialise();
  bool IsInitialized() const;
  bool IsRewardedAdReady() const;
  bool IsInterstitialReady() const;
  // The callbacks run once, after the ad has closed; an interstitial that fails to display runs
  // none, a rewarded video that fails to display runs its callback without success.
  void ShowInterstitial(const std::string& placement, AdClosed interstitialDisplayed);
  void ShowRewardedVideo(const std::string& placement, AdClosed rewardedVideoReceived);
  // The ad-break notice for `delay` seconds of game time, then `then`: every interstitial is
  // announced this way.
  void AfterAdBreak(float delay, std::function<void()> then);
  // The medium rectangle inside the pop-ups that carry one, from their opening to their closing.
  void ShowMRec();
  void HideMRec();

  // Consecutive failed loads of the format (0 after a load).
  int RetryAttempt(sdk::AdFormat format) const { return retryAttempt_[Index(format)]; }

  void OnDestroy() override;

 private:
  static size_t Index(sdk::AdFormat f) { return f == sdk::AdFormat::Rewarded ? 1 : 0; }
  void Listen();
  void OnInitialised();
  void LoadRewardedAd();
  void OnLoadFailed(sdk::AdFormat format, const std::string& error);
  engine::Routine ReloadAfter(sdk::AdFormat format, float seconds);
  void OnRewardedHidden(const sdk::AdInfo& info);

  bool tryAppOpenAdLoad_ = false;
  bool rewardedVideoReceived_ = false;
  AdClosed onRewardedVideoReceived_;
  std::array<int, 2> retryAttempt_{};
};

}  // namespace pinnet
