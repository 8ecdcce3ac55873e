#include "sdk/AdNetwork.h"

#include "engine/World.h"
#include "sdk/LocalAdNetwork.h"

namespace sdk {

namespace {
std::unique_ptr<AdNetwork>& Installed() {
  static std::unique_ptr<AdNetwork> network;
  static bool hooked = [] {
    // A fresh world gets a fresh network: nothing loaded, nothing showing, default settings.
    engine::World::AddResetHook("sdk::Ads", [] { network.reset(); });
    return true;
  }();
  (void)hooked;
  return network;
}
}  // namespace

const char* AdFormatName(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded video" : "interstitial"; }

AdNetwork& Ads() {
  std::unique_ptr<AdNetwork>& network = Installed();
  if (!network) network = std::make_unique<LocalAdNetwork>();
  return *network;
}

void InstallAds(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

}  // namespace sdk
