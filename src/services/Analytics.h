#pragma once
// Stand-in until the game ships the real facade over the analytics, attribution and
// social SDKs: every event is appended as one JSON line to events.jsonl in the data folder and
// raised on onEvent.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Json.h"

namespace pinnet {

class Analytics {
 public:
  static void OpenApp();
  static void ResourceChange(int64_t sign, int64_t worldId, int64_t level, std::string_view name, double amount,
                             double balance, std::string_view item);
  // A battle begins (an opponent is found) and ends. The end goes out under the start's name as
  // well; its "status" ("win", "lose", "exit") and "time_play" tell the two apart.
  static void LevelStart(int64_t level, int64_t worldId, double timestamp);
  static void LevelEnd(int64_t level, std::string_view status, int64_t worldId, double timePlay, double timestamp);
  static void AttributionInterstitialCallShow();
  static void AttributionRewardedCallShow();
  static void AttributionRewardedRewarded();

  // (service, event name, parameters) of every event, as it is sent.
  static engine::Event<const std::string&, const std::string&, const engine::OrderedJson&> onEvent;

 private:
  static void Send(const std::string& service, const std::string& name, const engine::OrderedJson& params);
};

}  // namespace pinnet
