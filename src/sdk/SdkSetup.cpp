/*
 * Lets a test scenario steer and check the ad network of this machine through one text command.
 * Registration hands the handler to the scenario engine; the handler reaches the network through
 * the shared sdk::Ads(), and its result is the verdict: an empty string when the step succeeded,
 * else a message with the reason.
 */
#include "sdk/SdkSetup.h"

#include <string>
#include <vector>

#include "engine/Scenario.h"
#include "sdk/AdNetwork.h"
#include "sdk/LocalAdNetwork.h"

namespace sdk {

namespace {

std::string AdsCommand(const std::vector<std::string>& args) {
  // The cast gives null when another kind of network is installed; the settings below exist only
  // on the local one.
  auto* local = dynamic_cast<LocalAdNetwork*>(&Ads());
  if (!local) return "ads works on the local ad network only";
  const std::string what = args.empty() ? "" : args[0];
  // The word is checked before the setting is written, so "ads fill yes" leaves it unchanged.
  auto onOff = [&](bool& setting) -> std::string {
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return "ads " + what + " takes on or off";
    setting = args[1] == "on";
    return {};
  };
  if (what == "fill") return onOff(local->fill);
  if (what == "complete") return onOff(local->complete);
  if (what == "skip") return local->Skip() ? "" : "no ad is showing";
  if (what == "expect") {
    if (args.size() != 2 || (args[1] != "showing" && args[1] != "none")) return "ads expect takes showing or none";
    bool want = args[1] == "showing";
    if (local->IsShowing() == want) return {};
    // The message tells the state found, not the one wanted.
    return want ? "no ad is showing" : "an ad is showing";
  }
  if (what == "mrec") {
    if (args.size() != 2 || (args[1] != "requested" && args[1] != "none")) return "ads mrec takes requested or none";
    bool want = args[1] == "requested";
    if (local->MRecRequested() == want) return {};
    return want ? "no medium rectangle is asked for" : "a medium rectangle is still asked for";
  }
  return "ads takes fill, complete, skip, expect or mrec";
}

}  // namespace

void RegisterSdkComponents() {
  engine::Scenario::AddCommand("ads", "ads fill on|off|complete on|off|skip|expect showing|none|mrec requested|none",
                               "sets the local ad network's fill and completion, ends a showing ad as watched, checks "
                               "whether one shows, or whether a medium rectangle is asked for",
                               AdsCommand);
}

}  // namespace sdk
