/*
 * Holds the state behind the content cache and loads asset lists: a request is answered from the
 * cache, or read, parsed, logged and then stored.
 */
#include "config/GameResources.h"

#include "engine/World.h"

namespace pinnet {

GameResources::State& GameResources::state() {
  static State s;
  // A fresh world starts with an uninitialised catalogue and empty caches.
  static const bool hooked = [] {
    engine::World::AddResetHook("GameResources", [] { ResetForTests(); });
    return true;
  }();
  (void)hooked;
  return s;
}

void GameResources::Initialise() { state().initialized = true; }

bool GameResources::IsInitialized() { return state().initialized; }

std::shared_ptr<const AssetData> GameResources::Load(std::string_view assetName) {
  State& s = state();
  if (!s.initialized) return nullptr;
  std::string name(assetName);
  if (auto it = s.assets.find(name); it != s.assets.end()) return it->second;
  std::string path = std::string(Constant::ASSET_PATH) + name;
  auto json = engine::Resources::LoadJson(path);
  if (!json) return nullptr;  // not remembered: asked again next time
  std::vector<JsonIssue> issues;
  std::shared_ptr<AssetData> list = AssetData::FromJson(*json, &issues);
  for (const auto& issue : issues)
    engine::Log::Error(path + (issue.pointer.empty() ? "" : " " + issue.pointer) + ": " + issue.message);
  // Tested after the logging, so the reasons for a rejected list still reach the log; nothing is
  // cached.
  if (!list) return nullptr;
  // Must run before the list is stored, since the cache hands it out as const.
  list->OnAfterDeserialize();
  s.assets.emplace(name, list);
  return list;
}

// Lists that callers still hold survive, as they share ownership.
void GameResources::ResetForTests() { state() = State{}; }

}  // namespace pinnet
