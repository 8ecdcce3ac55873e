/*
 * Turns game events into JSON parameter objects and passes them all through one sender, which
 * first raises them to subscribers and then appends them to a log file. The public methods only
 * build parameters; OrderedJson keeps insertion order, so the order of the assignments is the
 * order of the keys in the log.
 */
#include "services/Analytics.h"

#include <fstream>

#include "engine/App.h"

namespace pinnet {

engine::Event<const std::string&, const std::string&, const engine::OrderedJson&> Analytics::onEvent;

void Analytics::Send(const std::string& service, const std::string& name, const engine::OrderedJson& params) {
  onEvent.Raise(service, name, params);
  const std::string& dir = engine::App::DataDir();
  // Checked after the raise, so subscribers still get the event when there is no data folder.
  if (dir.empty()) return;
  engine::OrderedJson line;
  line["service"] = service;
  line["event"] = name;
  // An event without parameters has no "params" key: {"service":"analytics","event":"open_app"}.
  if (!params.empty()) line["params"] = params;
  std::ofstream out(dir + "/events.jsonl", std::ios::app);
  // An indent of -1 keeps the record on one line; the replace handler stops dump from throwing on
  // broken UTF-8.
  out << line.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace) << '\n';
}

void Analytics::OpenApp() { Send("analytics", "open_app", engine::OrderedJson::object()); }

void Analytics::ResourceChange(int64_t sign, int64_t worldId, int64_t level, std::string_view name, double amount,
                               double balance, std::string_view item) {
  engine::OrderedJson params;
  params["world_id"] = worldId;
  params["level"] = level;
  params["name"] = std::string(name);
  params["amount"] = amount;
  params["balance"] = balance;
  params["item"] = std::string(item);
  // The sign picks only the event name, with 0 counted as a source; amount goes out as given.
  Send("analytics", sign >= 0 ? "resource_source" : "resource_sink", params);
}

void Analytics::LevelStart(int64_t level, int64_t worldId, double timestamp) {
  engine::OrderedJson params;
  params["level"] = level;
  params["world_id"] = worldId;
  params["time_stamp"] = timestamp;
  Send("analytics", "level_start", params);
}

void Analytics::LevelEnd(int64_t level, std::string_view status, int64_t worldId, double timePlay, double timestamp) {
  engine::OrderedJson params;
  params["level"] = level;
  params["status"] = std::string(status);
  params["world_id"] = worldId;
  params["time_play"] = timePlay;
  params["time_stamp"] = timestamp;
  Send("analytics", "level_start", params);
}

void Analytics::AttributionInterstitialCallShow() { Send("attribution", "af_inters_ad_call_show", engine::OrderedJson::object()); }
void Analytics::AttributionRewardedCallShow() { Send("attribution", "af_rewarded_ad_call_show", engine::OrderedJson::object()); }
void Analytics::AttributionRewardedRewarded() { Send("attribution", "af_rewarded_ad_rewarded", engine::OrderedJson::object()); }

}  // namespace pinnet
