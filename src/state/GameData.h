#pragma once
// The saved state: one tree of plain records whose root is GameData. Field names are the keys of
// the stored text (GameDataJson.h); the constructors build the state of a fresh game.
#include <cstdint>
#include <string>
#include <vector>

#include "config/Enums.h"

namespace pinnet {

struct Settings {
  bool music = true;
  bool sound = true;
  bool vibrate = true;
  bool operator==(const Settings&) const = default;
};

struct Statistics {
  int32_t day = -1;            // later calendar days on which the game started; 0 after the first start
  int32_t totalSession = 0;    // start-ups
  int32_t unixTimeToday = 0;   // game-clock start of the current day (a multiple of 86400)
  int32_t userStatus = -1;     // -1 never started, 0 in the first session, 1 later
  float totalPlayTime = 0;     // unscaled seconds over all sessions

  // Once per start-up: a new calendar day moves unixTimeToday to its midnight and counts one day,
  // however many days have passed.
  void UpdateToday();
  // Every frame: adds the frame's unscaled time.
  void UpdatePlayTime();
  // Once per start-up, after UpdateToday.
  void UpdateUserStatus();
  bool operator==(const Statistics&) const = default;
};

struct Profile {
  std::string name;
  int32_t avatar = 0;
  int32_t totalGame = 0;  // battles played
  int32_t totalStar = 0;  // stars earned in total
  int32_t bestScore = 0;

  // The configured default name and a random avatar of those that need no stars; empty name and
  // avatar 0 while the game configuration is unavailable.
  Profile();
  bool operator==(const Profile&) const = default;
};

// Tutorial steps already done; each is set once and never cleared.
struct GuideData {
  bool intro = false;
  bool battle = false;
  bool tasks = false;
  bool design = false;
  bool dailyReward = false;
  bool applyDesign = false;
  bool dragCatalog = false;
  bool operator==(const GuideData&) const = default;
};

struct Wardrobe {
  std::vector<int32_t> ownedItems;  // wardrobe table row ids
  std::vector<int32_t> equipItems;
  bool operator==(const Wardrobe&) const = default;
};

struct DailyReward {
  int32_t day = 0;      // rewards taken; the next one is for day + 1
  int32_t lastDay = 0;  // game-clock start of the day on which the current reward became available
  bool received = false;

  // The current day's reward is taken.
  void ReceivedReward();
  // A new reward day begins.
  void UpdateNewDay(int32_t unixTimeToday);
  bool operator==(const DailyReward&) const = default;
};

// The owned items of one outfit or make-up type.
struct ItemData {
  int32_t type = 0;
  std::vector<int32_t> items;  // item numbers, without repeats, in order of acquisition

  ItemData() = default;
  explicit ItemData(int32_t type_) : type(type_) {}
  bool operator==(const ItemData&) const = default;
};

// One opened room: per decoration slot (index = type - 1) 0 while locked, else the option shown.
struct RoomData {
  int32_t id = 0;
  bool rewarded = false;
  std::vector<int32_t> decorations;

  RoomData() = default;
  RoomData(int32_t id_, int32_t number) : id(id_), decorations(number > 0 ? static_cast<size_t>(number) : 0, 0) {}

  // Types (1-based) of the locked slots, ascending.
  std::vector<int32_t> GetEmptyDecorations() const;
  int32_t DecorationUnlockedNumber() const;
  // No slot locked (also true for a room without slots).
  bool IsFullDecorations() const;
  bool operator==(const RoomData&) const = default;
};

struct SaveRecord {
  bool adBlock = false;
  bool reviewed = false;
  Settings settings;
  Statistics statistics;
  bool operator==(const SaveRecord&) const = default;
};

class GameData : public SaveRecord {
 public:
  int32_t popularTime = 0;
  int32_t freeCoinTime = 0;
  Profile profile;
  GuideData guide;
  Wardrobe wardrobe;
  DailyReward dailyReward;
  std::vector<int32_t> currencies;  // indexed by Currencies; always at least four entries
  std::vector<RoomData> rooms;      // in order of opening; the last is the current room
  std::vector<ItemData> outfits;
  std::vector<ItemData> makeUps;

  // The fresh state: the free items of the tables, the first room, four zero balances.
  GameData();

  // Opens the next room if the decoration table defines one.
  void AddNewRoom();
  // The last room, or none.
  RoomData* GetCurrentRoomData();
  const RoomData* GetCurrentRoomData() const;

  void AddOutfit(Outfits type, int32_t id) { AddItem(outfits, ToInt(type), id); }
  void AddOutfit(int32_t type, int32_t id) { AddItem(outfits, type, id); }
  void AddMakeUp(MakeUps type, int32_t id) { AddItem(makeUps, ToInt(type), id); }
  void AddMakeUp(int32_t type, int32_t id) { AddItem(makeUps, type, id); }
  bool ContainsOutfit(Outfits type, int32_t id) const { return ContainsItem(outfits, ToInt(type), id); }
  bool ContainsOutfit(int32_t type, int32_t id) const { return ContainsItem(outfits, type, id); }
  bool ContainsMakeUp(MakeUps type, int32_t id) const { return ContainsItem(makeUps, ToInt(type), id); }
  bool ContainsMakeUp(int32_t type, int32_t id) const { return ContainsItem(makeUps, type, id); }

  // Over either list: an item already owned changes nothing; a type without an entry gets one at
  // the end of the list.
  void AddItem(std::vector<ItemData>& itemDatas, int32_t type, int32_t id);
  static bool ContainsItem(const std::vector<ItemData>& itemDatas, int32_t type, int32_t id);

  // The balance of a currency; 0 for one the list does not hold.
  int32_t Currency(Currencies currency) const;

  // Set by every change of the saved state made through its operations and the game manager's,
  // and by other parts through MarkDirty after they change a field directly; the game manager
  // saves at the end of such a frame (at most once a second) and clears it.
  void MarkDirty() { dirty_.value = true; }
  bool IsDirty() const { return dirty_.value; }
  void ClearDirty() { dirty_.value = false; }

  bool operator==(const GameData&) const = default;

 private:
  template <class Table, class Enum>
  void CreateOwnedItems(std::vector<ItemData>& output);
  void CreateDefaultCurrencies();
  void CreateDefaultWardrobe();

  struct DirtyFlag {
    bool value = false;
    bool operator==(const DirtyFlag&) const { return true; }  // not part of the state
  };
  DirtyFlag dirty_;
};

}  // namespace pinnet
