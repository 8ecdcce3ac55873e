#pragma once
// The ad network of this machine: full-screen house ads, cards for the game's own rooms and
// themes drawn over everything (template "SDK/HouseAd"), with a countdown on real time and a
// close button. A rewarded video grants its reward when its countdown ends, before the player
// closes it; closed earlier, it grants nothing. An interstitial can be closed once its
// countdown ends. While an ad is up the game's sound is muted. It has no banners yet, so a
// medium rectangle is only noted (and logged) while asked for, and nothing is drawn.
//
// Settable for tests (scenario command `ads`): `fill` off makes every load fail with no fill;
// `complete` off makes every ad close itself at the end of its countdown without a reward, as a
// viewer who leaves just before the end; Skip() ends the showing ad at once, watched.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "sdk/AdNetwork.h"

namespace sdk {

class LocalAdNetwork : public AdNetwork {
 public:
  static constexpr const char* kTemplate = "SDK/HouseAd";
  static constexpr const char* kNetworkName = "house";
  static constexpr float kInitialiseSeconds = 0.1f;
  static constexpr float kLoadSeconds = 0.3f;
  static constexpr float kRewardedSeconds = 5.0f;
  static constexpr float kInterstitialSeconds = 3.0f;
  static constexpr int kOverlayOrder = 1000;  // above every screen, curtain and toast

  bool fill = true;
  bool complete = true;

  LocalAdNetwork();
  ~LocalAdNetwork() override;

  void Initialise(const std::string& sdkKey, const std::string& userId) override;
  bool IsInitialised() const override { return initialised_; }
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format, const std::string& placement) override;
  bool IsShowing() const override { return showing_.has_value(); }
  void ShowMRec() override;
  void HideMRec() override;
  // Between ShowMRec and HideMRec.
  bool MRecRequested() const { return mrecRequested_; }

  // Ends the showing ad at once as watched to the end; false when none shows.
  bool Skip();
  // The viewer closes the showing ad (its close button does this): the view goes, `hidden`
  // follows; a rewarded video closed before its countdown ends grants nothing.
  void Close();
  // Seconds left on the showing ad's countdown (0 when none shows or it has ended).
  float SecondsLeft() const;
  // The view of the showing ad, for scenario paths ("HouseAd/buttonClose").
  engine::GameObject* View() const;

  // Advances loads and the showing ad; the frame loop calls it.
  void Tick(float realDelta);

 private:
  struct Pending {
    float due = -1;  // seconds left; below 0: nothing pending
  };
  struct Showing {
    AdInfo info;
    float left = 0;
    bool rewarded = false;  // the reward was granted
    engine::Ref<engine::GameObject> view;
  };
  static size_t Index(AdFormat f) { return f == AdFormat::Rewarded ? 1 : 0; }
  void Open(AdFormat format, const std::string& placement);
  void Queue(std::function<void()> notification) { queued_.push_back(std::move(notification)); }
  void ShowCountdown();
  AdInfo Info(AdFormat format, const std::string& placement) const;

  bool initialised_ = false;
  Pending initialising_;
  std::array<bool, 2> loaded_{};
  std::array<Pending, 2> loading_{};
  std::optional<Showing> showing_;
  std::vector<std::function<void()>> queued_;  // notifications for the next tick
  float mutedVolume_ = 1;
  int cardsShown_ = 0;  // cards take turns
  bool mrecRequested_ = false;
};

}  // namespace sdk
