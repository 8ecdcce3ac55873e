#pragma once
// The built-in game configuration ("BUILTIN/GameConfig.json"): battle rewards, rooms, daily
// rewards, avatars, the fresh profile's name, the privacy policy address and the game's store page.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/JsonRead.h"
#include "config/RewardData.h"

namespace pinnet {

struct RoomConfig {
  int32_t id = 0;
  std::string name;  // the room's title in the task pop-up and the story list
  int32_t coinReward = 0;
};

struct ProfileConfig {
  int32_t id = 0;         // avatar number ("Avatar_{id}")
  int32_t reachStar = 0;  // total stars needed to unlock it
};

struct DailyRewardConfig {
  int32_t day = 0;  // 1-based
  std::vector<RewardData> rewardDatas;
};

struct IntPair {
  int32_t x = 0, y = 0;
};

class GameConfig {
 public:
  static constexpr const char* kClassName = "GameConfig";

  int32_t rewardStars = 1;
  IntPair rewardCoin{50, 100};  // x: a lost battle, y: a won one
  int32_t availableRoom = 1;
  std::vector<RoomConfig> roomConfigs;
  std::vector<DailyRewardConfig> dailyRewards;
  std::string defaultProfileName = "Pinnet";
  std::vector<ProfileConfig> profileConfigs;
  std::string privacyPolicyUrl;
  std::string storeUrl;  // the game's page in the app store, where players rate it

  int32_t RewardStars() const { return rewardStars; }
  int32_t RewardCoinLose() const { return rewardCoin.x; }
  int32_t RewardCoinWin() const { return rewardCoin.y; }
  int32_t AvailableRoom() const { return availableRoom; }
  const std::vector<RoomConfig>& RoomConfigs() const { return roomConfigs; }
  const std::vector<DailyRewardConfig>& DailyRewards() const { return dailyRewards; }
  const std::string& DefaultProfileName() const { return defaultProfileName; }
  const std::vector<ProfileConfig>& ProfileConfigs() const { return profileConfigs; }
  const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl; }
  const std::string& StoreUrl() const { return storeUrl; }

  // By position, not by the entries' own ids: ids below 1 give the first entry, ids past the
  // list the last. None only for an empty list.
  const RoomConfig* GetRoom(int32_t id) const { return Get(id, roomConfigs); }
  const ProfileConfig* GetProfile(int32_t id) const { return Get(id, profileConfigs); }
  // The first entry for that day, or none.
  const DailyRewardConfig* GetRewardByDay(int32_t day) const;
  // Every avatar with reachStar <= star, in list order.
  std::vector<ProfileConfig> GetProfiles(int32_t star) const;

  // Fields absent from the JSON keep their defaults; doubtful values are reported in issues.
  static std::shared_ptr<GameConfig> FromJson(const engine::Json& json, std::vector<JsonIssue>* issues);

 private:
  template <class T>
  static const T* Get(int32_t id, const std::vector<T>& data) {
    if (data.empty()) return nullptr;
    size_t position = id <= 0 ? 0 : std::min(static_cast<size_t>(id), data.size()) - 1;
    return &data[position];
  }
};

// Reads a reward: {"currency": "Coin", "quantity": 100} or {"currency": "Item", "type": "Dress",
// "id": 12}; currency and type also as numbers.
RewardData RewardDataFromJson(const engine::Json& json, const std::string& pointer, std::vector<JsonIssue>* issues);

}  // namespace pinnet
