#pragma once
// Where the saved state lives, and the rules that keep it safe:
//   "GameData"            the stored text of the live tree, in the game's store
//   "GameData.unreadable" a stored text that could not be read, kept for inspection (same store)
//   "GameData.backup"     a copy of the last saved text, in the backup store: a second file that
//                         damage to the first cannot reach, written after each successful save
// A damaged text is never overwritten before it has been kept, and a text that could not be read
// at start (a store that failed to answer) is never overwritten by a game that did not load it.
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

  // The stored tree; when there is none or it cannot be read, the backup; else a fresh tree.
  // Logs one line when it does not load the stored tree (none on a first start), and one line per
  // repair it made to a stored text.
  std::unique_ptr<GameData> Load(engine::KeyValueStore& store, engine::KeyValueStore& backup);
  // Writes the tree's text, then the same text to the backup. True once the store has committed
  // it; false when it could not be written, with `why` (the caller reports it: saves repeat every
  // second while they fail). A failing backup is logged here once, and once when it works again.
  bool Save(engine::KeyValueStore& store, engine::KeyValueStore& backup, const GameData& data, std::string* why = nullptr);

 private:
  bool KnowStoredText(engine::KeyValueStore& store, std::string& why);
  bool KeepUnreadable(engine::KeyValueStore& store, const std::string& text);

  std::optional<std::string> storedText_;  // the readable text now under kKey, as last read or written
  bool storedKnown_ = false;               // what is under kKey is known (storedText_, nothing, or kept)
  std::optional<std::string> loadedText_;  // the text the live tree was read from
  std::optional<std::string> backupText_;  // the text now under kBackupKey, as last read or written
  std::optional<std::string> unkept_;      // an unreadable text whose keeping failed; blocks saving
  bool backupFailing_ = false;
};

}  // namespace pinnet
