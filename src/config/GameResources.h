#pragma once
// The one access point to built-in content, with a cache per kind:
//   Load(name)    the asset list "ASSET/<name>"; a missing list is tried again on every request
//   BuiltIn<T>()  the configuration asset "BUILTIN/<T's class name>"; a missing one stays none
//   Config<T>()   the table "CONFIG/<T's class name>"; a missing one is an empty table
// Nothing answers before Initialise(); after it everything is loaded on first request and kept
// for the rest of the run.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "config/AssetData.h"
#include "config/CSVDocument.h"
#include "config/Constant.h"
#include "config/JsonRead.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace pinnet {

class GameResources {
 public:
  static void Initialise();
  static bool IsInitialized();

  static std::shared_ptr<const AssetData> Load(std::string_view assetName);

  // T is a configuration class with kClassName and FromJson (GameConfig, ShopConfig).
  template <class T>
  static std::shared_ptr<const T> BuiltIn();

  // T is a table class with kClassName (OutfitConfig, MakeupConfig, WardrobeConfig,
  // DecorationConfig).
  template <class T>
  static std::shared_ptr<const T> Config();

  // Back to the state before Initialise, with empty caches (a fresh world in tests).
  static void ResetForTests();

 private:
  struct State {
    bool initialized = false;
    std::unordered_map<std::string, std::shared_ptr<const AssetData>> assets;
    std::unordered_map<std::type_index, std::shared_ptr<const CSVDocument<>>> configs;
    std::unordered_map<std::type_index, std::shared_ptr<const void>> builtIn;  // none = not found
  };
  static State& state();
};

// Reads a configuration asset and logs every doubtful value with the file and the field.
template <class T>
std::shared_ptr<const T> LoadBuiltInAsset(const std::string& path) {
  auto json = engine::Resources::LoadJson(path);
  if (!json) return nullptr;
  std::vector<JsonIssue> issues;
  std::shared_ptr<const T> value = T::FromJson(*json, &issues);
  for (const auto& issue : issues)
    engine::Log::Error(path + (issue.pointer.empty() ? "" : " " + issue.pointer) + ": " + issue.message);
  return value;
}

template <class T>
std::shared_ptr<const T> GameResources::BuiltIn() {
  State& s = state();
  if (!s.initialized) return nullptr;
  std::type_index key(typeid(T));
  if (auto it = s.builtIn.find(key); it != s.builtIn.end()) return std::static_pointer_cast<const T>(it->second);
  std::shared_ptr<const T> value = LoadBuiltInAsset<T>(std::string(Constant::BUILTIN_PATH) + T::kClassName);
  if (!value)
    engine::Log::Error(std::string("configuration asset ") + Constant::BUILTIN_PATH + T::kClassName + " is missing or unreadable");
  s.builtIn.emplace(key, value);
  return value;
}

template <class T>
std::shared_ptr<const T> GameResources::Config() {
  static_assert(std::is_base_of_v<CSVDocument<>, T>, "tables derive from CSVDocument");
  State& s = state();
  if (!s.initialized) return nullptr;
  std::type_index key(typeid(T));
  if (auto it = s.configs.find(key); it != s.configs.end()) return std::static_pointer_cast<const T>(it->second);
  auto table = std::make_shared<T>();
  table->Load();
  s.configs.emplace(key, table);
  return table;
}

}  // namespace pinnet
