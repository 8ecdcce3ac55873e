#include "services/AdMediation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "services/UIAdBreak.h"
#include "ui/GameUI.h"

namespace pinnet {

namespace {
// The user id the network is given: this install's, as far as the game knows one.
constexpr const char* kUserId = "local-player";
}  // namespace

void AdMediation::OnDestroy() {
  // The network outlives this wrapper only in tests; it must not call into a destroyed one.
  sdk::Ads().listener = {};
  Singleton::OnDestroy();
}

bool AdMediation::IsInitialized() const { return sdk::Ads().IsInitialised() && tryAppOpenAdLoad_; }

bool AdMediation::IsRewardedAdReady() const { return sdk::Ads().IsReady(sdk::AdFormat::Rewarded); }

bool AdMediation::IsInterstitialReady() const { return false; }

void AdMediation::ShowMRec() { sdk::Ads().ShowMRec(); }
void AdMediation::HideMRec() { sdk::Ads().HideMRec(); }

engine::Routine AdMediation::Initialise() {
  if (IsInitialized()) co_return;
  // The listener has to be in place before the network starts: the wait below ends only once
  // OnInitialised has set tryAppOpenAdLoad_.
  Listen();
  sdk::Ads().Initialise(kSdkKey, kUserId);
  while (!IsInitialized()) co_await engine::NextFrame();
}

void AdMediation::Listen() {
  sdk::AdNetwork::Listener l;
  l.initialised = [this] { OnInitialised(); };
  l.loaded = [this](sdk::AdFormat format) { retryAttempt_[Index(format)] = 0; };
  l.loadFailed = [this](sdk::AdFormat format, const std::string& error) { OnLoadFailed(format, error); };
  l.displayFailed = [this](const sdk::AdInfo& info, const std::string& error) {
    engine::Log::Warning(std::string("the ") + sdk::AdFormatName(info.format) + " for " + info.placement +
                         " could not be shown: " + error);
    if (info.format == sdk::AdFormat::Rewarded) {
      // The caller hears of it as of a video closed early, so a screen waiting for it goes on.
      AdClosed callback = std::move(onRewardedVideoReceived_);
      onRewardedVideoReceived_ = nullptr;
      if (callback) callback(false, info.placement);
      LoadRewardedAd();
    }
  };
  l.rewardReceived = [this](const sdk::AdInfo&) { rewardedVideoReceived_ = true; };
  l.hidden = [this](const sdk::AdInfo& info) {
    if (info.format == sdk::AdFormat::Rewarded) OnRewardedHidden(info);
  };
  sdk::Ads().listener = std::move(l);
}

void AdMediation::OnInitialised() {
  tryAppOpenAdLoad_ = true;
  LoadRewardedAd();
}

void AdMediation::LoadRewardedAd() {
  rewardedVideoReceived_ = false;
  sdk::Ads().Load(sdk::AdFormat::Rewarded);
}

void AdMediation::OnLoadFailed(sdk::AdFormat format, const std::string& error) {
  int& attempt = retryAttempt_[Index(format)];
  ++attempt;
  // The wait doubles with each failure in a row: 2 seconds after the first, then 4, then 8, until
  // the exponent reaches its cap. A successful load sets the count back to 0.
  float seconds = std::pow(2.0f, static_cast<float>(std::min(kMaxBackOffExponent, attempt)));
  engine::Log::Info(std::string("the ") + sdk::AdFormatName(format) + " did not load (" + error + "); again in " +
                    std::to_string(static_cast<int>(seconds)) + " s");
  StartRoutine(ReloadAfter(format, seconds));
}

engine::Routine AdMediation::ReloadAfter(sdk::AdFormat format, float seconds) {
  co_await engine::Seconds(seconds);
  if (format == sdk::AdFormat::Rewarded) LoadRewardedAd();
}

void AdMediation::ShowInterstitial(const std::string& placement, AdClosed) {
  engine::Log::Info("no interstitial to show for " + placement);  // a display failure runs no callback
}

void AdMediation::ShowRewardedVideo(const std::string& placement, AdClosed rewardedVideoReceived) {
  onRewardedVideoReceived_ = std::move(rewardedVideoReceived);
  sdk::Ads().Show(sdk::AdFormat::Rewarded, placement);
}

void AdMediation::OnRewardedHidden(const sdk::AdInfo& info) {
  // The reward reaches the caller only now, after the ad has closed.
  bool received = rewardedVideoReceived_;
  // The stored callback is taken out before it runs, so it runs once, and a new one set from
  // inside it is not wiped afterwards. Loading comes last because it clears the reward flag for
  // the next ad.
  AdClosed callback = std::move(onRewardedVideoReceived_);
  onRewardedVideoReceived_ = nullptr;
  if (callback) callback(received, info.placement);
  LoadRewardedAd();
}

void AdMediation::AfterAdBreak(float delay, std::function<void()> then) {
  if (UIAdBreak* notice = GameUI::Get<UIAdBreak>()) notice->Show(delay, std::move(then));
  else if (then) then();
}

}  // namespace pinnet
