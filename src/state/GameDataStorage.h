#pragma once
// Where the saved state lives in the key-value store, and the rules that keep it safe:
//   "GameData"            the stored text of the live tree
//   "GameData.backup"     the text it replaced at the last save
//   "GameData.unreadable" a stored text that could not be read, kept for inspection
// A damaged text is never overwritten before it has been kept.
#include <memory>
#include <optional>
#include <string>

#include "state/GameData.h"
#include "engine/KeyValueStore.h"

namespace pinnet {

class GameDataStorage {
 public:
  static constexpr const char* kKey = "GameData";
  static constexpr const char* kBackupKey = "GameData.backup";
  static constexpr const char* kUnreadableKey = "GameData.unreadable";

  // The stored tree; when its text cannot be read, the backup; else a fresh tree.
  std::unique_ptr<GameData> Load(engine::KeyValueStore& store);
  // Writes the tree's text, first copying the text it replaces to the backup. Returns once the
  // store has committed it; false (logged) when it could not be written.
  bool Save(engine::KeyValueStore& store, const GameData& data);

 private:
  std::optional<std::string> storedText_;  // the readable text now under kKey, as last read or written
  std::optional<std::string> unkept_;      // an unreadable text whose keeping failed; blocks saving
};

}  // namespace pinnet
