/*
 * Loads and saves the game's state as text in one store, with a copy of it in a second one. Load
 * tries the stored text, then the backup, then settles for a fresh tree, and remembers the texts
 * it met; Save compares the new text with those, so an unchanged tree costs no write. While it is
 * not known what the store holds, Save first looks there and refuses to write if other readable
 * progress would be lost. Load resets every remembered field, so each call starts the bookkeeping
 * anew.
 */
#include "state/GameDataStorage.h"

#include <vector>

#include "state/GameDataJson.h"
#include "engine/Log.h"

namespace pinnet {

using Lookup = engine::KeyValueStore::Lookup;

namespace {
std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

// Reads `text` over a fresh tree, logging each repair; none when it cannot be read.
std::unique_ptr<GameData> Read(const std::string& text, const char* key, std::string& error) {
  auto data = std::make_unique<GameData>();  // missing keys keep these fresh values
  std::vector<std::string> repairs;
  // A failed read can leave the tree half filled, so it is dropped here and the caller gets none.
  if (!GameDataFromText(text, *data, error, &repairs)) return nullptr;
  for (const std::string& r : repairs) engine::Log::Warning("saved game " + Quoted(key) + ": " + r);
  data->ClearDirty();
  return data;
}
}  // namespace

std::unique_ptr<GameData> GameDataStorage::Load(engine::KeyValueStore& store, engine::KeyValueStore& backup) {
  *this = GameDataStorage();
  std::string text, error, line;
  switch (store.Find(kKey, text)) {
    case Lookup::Found:
      // Set before the text is parsed: if it proves unreadable, it is either kept or held in
      // unkept_, which blocks Save by itself.
      storedKnown_ = true;
      if (auto data = Read(text, kKey, error)) {
        storedText_ = text;
        loadedText_ = std::move(text);
        // Read only to learn its text, so that Save can skip an identical copy. If this fails,
        // backupText_ stays empty and the next Save writes the copy.
        if (std::string copy; backup.Find(kBackupKey, copy) == Lookup::Found) backupText_ = std::move(copy);
        return data;
      }
      line = "saved game " + Quoted(kKey) + " cannot be read (" + error + "); ";
      if (KeepUnreadable(store, text)) {
        line += "kept it under " + Quoted(kUnreadableKey);
      } else {
        unkept_ = text;
        line += "could not keep it under " + Quoted(kUnreadableKey) + ", so it will not be overwritten";
      }
      break;
    case Lookup::Absent:
      storedKnown_ = true;
      break;
    case Lookup::Failed:
      // storedKnown_ stays false here, which sends the first Save through KnowStoredText.
      line = "saved game " + Quoted(kKey) + " cannot be read right now (" + store.LastError() +
             "); it is not overwritten before it has been read";
      break;
  }

  // None, unreadable or out of reach: the copy of the last save.
  std::string copy;
  switch (backup.Find(kBackupKey, copy)) {
    case Lookup::Found:
      // Remembered even if it proves unreadable; a save with a different text then replaces it.
      backupText_ = copy;
      if (auto data = Read(copy, kBackupKey, error)) {
        if (line.empty()) line = "saved game " + Quoted(kKey) + " is missing";
        engine::Log::Error(line + " and loaded the backup " + Quoted(kBackupKey) + " instead");
        // storedText_ stays empty, so the next Save that gets through writes the main text even
        // when the tree has not changed.
        loadedText_ = std::move(copy);
        return data;
      }
      if (line.empty()) line = "saved game " + Quoted(kKey) + " is missing";
      line += "; the backup " + Quoted(kBackupKey) + " cannot be read either (" + error + ")";
      break;
    case Lookup::Absent:
      break;
    case Lookup::Failed:
      if (line.empty()) line = "saved game " + Quoted(kKey) + " is missing";
      line += "; the backup " + Quoted(kBackupKey) + " cannot be read right now (" + backup.LastError() + ")";
      break;
  }
  if (!line.empty()) engine::Log::Error(line + "; starting a fresh game");
  return std::make_unique<GameData>();
}

bool GameDataStorage::KeepUnreadable(engine::KeyValueStore& store, const std::string& text) {
  return store.SetString(kUnreadableKey, text);
}

// Decides whether the text under kKey may be overwritten. It may when there is none, when it
// equals the text the game was loaded from, or when it is unreadable and has now been kept. A
// false result leaves storedKnown_ unset, so the next Save asks again.
bool GameDataStorage::KnowStoredText(engine::KeyValueStore& store, std::string& why) {
  std::string text;
  switch (store.Find(kKey, text)) {
    case Lookup::Failed:
      why = "the saved game cannot be read to check it before it is overwritten (" + store.LastError() + ")";
      return false;
    case Lookup::Absent:
      storedKnown_ = true;
      return true;
    case Lookup::Found:
      break;
  }
  // The store failed at start and the backup was loaded: equal texts mean that the game continues
  // the very progress stored here.
  if (loadedText_ && text == *loadedText_) {
    storedText_ = std::move(text);
    storedKnown_ = true;
    return true;
  }
  GameData scratch;
  std::string error;
  if (GameDataFromText(text, scratch, error)) {
    why = "the saved game could not be read at start and holds other progress than the game being played, so it is "
          "not overwritten; start the game again to continue from it";
    return false;
  }
  if (!KeepUnreadable(store, text)) {
    why = "the unreadable saved text cannot be kept under " + Quoted(kUnreadableKey) + " (" + store.LastError() + ")";
    return false;
  }
  engine::Log::Error("saved game " + Quoted(kKey) + " cannot be read (" + error + "); kept it under " + Quoted(kUnreadableKey));
  storedKnown_ = true;
  return true;
}

bool GameDataStorage::Save(engine::KeyValueStore& store, engine::KeyValueStore& backup, const GameData& data, std::string* why) {
  auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (unkept_) {
    if (!KeepUnreadable(store, *unkept_))
      return fail("the unreadable saved text still cannot be kept under " + Quoted(kUnreadableKey) + " (" + store.LastError() + ")");
    unkept_.reset();
  }
  if (std::string reason; !storedKnown_ && !KnowStoredText(store, reason)) return fail(std::move(reason));

  std::string text = GameDataToText(data);
  if (!storedText_ || *storedText_ != text) {
    // An empty error text is replaced, so that the caller has a reason to report.
    if (!store.SetString(kKey, text)) return fail(store.LastError().empty() ? "the store refused the write" : store.LastError());
    // Recorded only after the store took the write; after a refusal the old value stays and the
    // next Save tries again.
    storedText_ = text;
  }
  // A failed copy does not fail the save. backupText_ then keeps its old value, so the comparison
  // leads to another attempt next time.
  if (!backupText_ || *backupText_ != text) {
    if (backup.SetString(kBackupKey, text)) {
      backupText_ = std::move(text);
      if (backupFailing_) engine::Log::Info("the backup " + Quoted(kBackupKey) + " of the saved game is written again");
      backupFailing_ = false;
    } else if (!backupFailing_) {
      backupFailing_ = true;
      engine::Log::Error("could not copy the saved game to the backup " + Quoted(kBackupKey) + " (" + backup.LastError() +
                         "); the save itself is kept, and each save tries the copy again");
    }
  }
  return true;
}

}  // namespace pinnet
