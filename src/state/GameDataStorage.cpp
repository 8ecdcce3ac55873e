#include "state/GameDataStorage.h"

#include "state/GameDataJson.h"
#include "engine/Log.h"

namespace pinnet {

std::unique_ptr<GameData> GameDataStorage::Load(engine::KeyValueStore& store) {
  storedText_.reset();
  unkept_.reset();
  auto data = std::make_unique<GameData>();  // missing keys keep these fresh values
  if (!store.HasKey(kKey)) return data;
  std::string text = store.GetString(kKey);
  std::string error;
  if (GameDataFromText(text, *data, error)) {
    storedText_ = std::move(text);
    data->ClearDirty();
    return data;
  }

  std::string line = std::string("saved game \"") + kKey + "\" cannot be read (" + error + "); ";
  if (store.SetString(kUnreadableKey, text)) {
    line += std::string("kept it under \"") + kUnreadableKey + "\"";
  } else {
    unkept_ = text;
    line += std::string("could not keep it under \"") + kUnreadableKey + "\", so it will not be overwritten";
  }
  if (store.HasKey(kBackupKey)) {
    auto backup = std::make_unique<GameData>();
    std::string backupError;
    if (GameDataFromText(store.GetString(kBackupKey), *backup, backupError)) {
      engine::Log::Error(line + std::string(" and loaded the backup \"") + kBackupKey + "\" instead");
      backup->ClearDirty();
      return backup;
    }
    line += std::string("; the backup \"") + kBackupKey + "\" cannot be read either (" + backupError + ")";
  }
  engine::Log::Error(line + "; starting a fresh game");
  return std::make_unique<GameData>();
}

bool GameDataStorage::Save(engine::KeyValueStore& store, const GameData& data) {
  if (unkept_) {
    if (!store.SetString(kUnreadableKey, *unkept_)) {
      engine::Log::Error(std::string("not saving: the unreadable saved text still cannot be kept under \"") + kUnreadableKey + "\"");
      return false;
    }
    unkept_.reset();
  }
  std::string text = GameDataToText(data);
  if (storedText_ && *storedText_ == text) return true;  // already committed
  if (storedText_ && !store.SetString(kBackupKey, *storedText_))
    engine::Log::Error(std::string("could not copy the saved game to \"") + kBackupKey + "\"");
  if (!store.SetString(kKey, text)) {
    engine::Log::Error(std::string("could not save the game under \"") + kKey + "\"; it will be tried again");
    return false;
  }
  storedText_ = std::move(text);
  return true;
}

}  // namespace pinnet
