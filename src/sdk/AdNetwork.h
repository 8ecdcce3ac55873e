#pragma once
// The ad network the game's ad wrapper talks to: what a phone's ad-mediation SDK offers, shaped
// by what the game asks of it. Full-screen formats (interstitial, rewarded video) load, report
// readiness, show with a placement text, and notify: loaded, load failed, displayed, display
// failed, reward received (rewarded only, before the ad closes), hidden (closed), revenue paid.
// The medium rectangle (MREC) is shown at the bottom centre inside some pop-ups while they are
// open, and hidden when they close. Notifications arrive on the main thread, from the frame loop, never inside the call that
// caused them. The local network (LocalAdNetwork) is installed unless a test installs another.
#include <functional>
#include <memory>
#include <string>

namespace sdk {

enum class AdFormat { Interstitial, Rewarded };

const char* AdFormatName(AdFormat format);

struct AdInfo {
  AdFormat format = AdFormat::Interstitial;
  std::string placement;
  std::string network;
  std::string adUnitId;
  double revenue = 0;  // US dollars
};

class AdNetwork {
 public:
  struct Listener {
    std::function<void()> initialised;
    std::function<void(AdFormat)> loaded;
    std::function<void(AdFormat, const std::string& error)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const std::string& error)> displayFailed;
    std::function<void(const AdInfo&)> rewardReceived;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&)> revenuePaid;
  };

  virtual ~AdNetwork() = default;

  // Starts the network; `initialised` follows once it is ready to load.
  virtual void Initialise(const std::string& sdkKey, const std::string& userId) = 0;
  virtual bool IsInitialised() const = 0;
  // Loads one ad of the format (a network holds at most one per format).
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  // Shows the loaded ad full-screen; without one, `displayFailed` follows.
  virtual void Show(AdFormat format, const std::string& placement) = 0;
  virtual bool IsShowing() const = 0;
  // Puts the medium rectangle up at the bottom centre, or takes it down.
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;

  // Set by the game's ad wrapper; replaced whole.
  Listener listener;
};

// The installed network (the local one until another is installed).
AdNetwork& Ads();
// Installs a network for the rest of the run; none puts the local one back.
void InstallAds(std::unique_ptr<AdNetwork> network);

}  // namespace sdk
