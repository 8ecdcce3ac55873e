/*
 * Builds the state of a fresh game from the configuration tables and carries out later changes to
 * it. The GameData constructor fills the owned items, the first room, the balances and the
 * wardrobe, then clears the dirty flag. Adding a room or an item afterwards sets that flag only
 * when something was really added. The smaller records change their own fields without reaching
 * the flag, so marking those changes is left to their callers.
 */
#include "state/GameData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "config/DecorationConfig.h"
#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {
constexpr int64_t kDay = 86400;
}

// ---------------------------------------------------------------- Statistics

void Statistics::UpdateToday() {
  double now = std::trunc(GameHelper::Now());
  // The stored day is a 32-bit count of seconds: a reading it cannot hold (past 2038, before
  // 1901) would leave it stuck there once the clock is right again.
  if (!(now >= std::numeric_limits<int32_t>::min() && now <= std::numeric_limits<int32_t>::max())) {
    // A NaN reading lands here too, because its comparisons are false and the test is negated.
    char reading[48];
    std::snprintf(reading, sizeof reading, "%.0f", now);
    engine::Log::Warning(std::string("the device clock reads ") + reading +
                         " s, outside what the saved day can hold; the day counter ignores it");
    return;
  }
  int64_t seconds = static_cast<int64_t>(now);
  // With 86400 stored and a clock at 262800 the difference is 176400, so the day moves to 259200
  // and the counter rises by one, although two days went by. A clock set back gives a negative
  // difference and changes nothing.
  if (seconds - unixTimeToday >= kDay) {
    unixTimeToday = static_cast<int32_t>((seconds / kDay) * kDay);
    day += 1;
  }
}

void Statistics::UpdatePlayTime() { totalPlayTime += engine::Time::unscaledDeltaTime; }

void Statistics::UpdateUserStatus() {
  // The first start turns -1 into 0; each later one gives 1.
  userStatus = userStatus >= 0 ? 1 : 0;
  totalSession += 1;
}

// ---------------------------------------------------------------- Profile

Profile::Profile() {
  auto config = GameResources::BuiltIn<GameConfig>();
  if (!config) return;
  // totalStar still has its initial 0 here, which is what limits the list to avatars that need no
  // stars.
  std::vector<ProfileConfig> free = config->GetProfiles(totalStar);
  if (free.empty()) {
    engine::Log::Error("BUILTIN/GameConfig has no avatar that needs no stars; the fresh profile keeps avatar 0");
  } else {
    // A generator of its own, so that building a fresh state draws nothing from the shared one.
    std::optional<uint32_t> seed = engine::Random::FixedSeed();
    // A fixed seed makes the choice repeatable; otherwise the clock's count, cut to 32 bits,
    // varies it.
    std::mt19937 generator(seed ? *seed : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    avatar = free[engine::Random::Below(generator, free.size())].id;
  }
  name = config->DefaultProfileName();
}

// ---------------------------------------------------------------- DailyReward

void DailyReward::ReceivedReward() {
  received = true;
  day += 1;
}

void DailyReward::UpdateNewDay(int32_t unixTimeToday) {
  // The reward counter is left alone, so days without a claim neither advance nor reset it here.
  received = false;
  lastDay = unixTimeToday;
}

// ---------------------------------------------------------------- RoomData

std::vector<int32_t> RoomData::GetEmptyDecorations() const {
  std::vector<int32_t> empty;
  // Slots are stored from 0 but types count from 1: decorations 0, 2, 0 give types 1 and 3.
  for (size_t p = 0; p < decorations.size(); ++p)
    if (decorations[p] == 0) empty.push_back(static_cast<int32_t>(p) + 1);
  return empty;
}

int32_t RoomData::DecorationUnlockedNumber() const {
  return static_cast<int32_t>(std::count_if(decorations.begin(), decorations.end(), [](int32_t v) { return v != 0; }));
}

bool RoomData::IsFullDecorations() const {
  return std::none_of(decorations.begin(), decorations.end(), [](int32_t v) { return v == 0; });
}

// ---------------------------------------------------------------- GameData

GameData::GameData() {
  // Base fields, guide, profile, settings, wardrobe, statistics and daily reward take their
  // member initialisers and constructors; the rest comes from the tables.
  CreateOwnedItems<OutfitConfig, Outfits>(outfits);
  CreateOwnedItems<MakeupConfig, MakeUps>(makeUps);
  if (GameResources::Config<DecorationConfig>()) AddNewRoom();
  CreateDefaultCurrencies();
  CreateDefaultWardrobe();
  // AddNewRoom has marked the state dirty; a state just built counts as unchanged.
  ClearDirty();
}

template <class Table, class Enum>
void GameData::CreateOwnedItems(std::vector<ItemData>& output) {
  auto table = GameResources::Config<Table>();
  if (!table) return;
  // A type without free items still gets its entry, with an empty list.
  for (const auto& [value, name] : EnumEntries<Enum>()) {
    ItemData entry(ToInt(value));
    for (const ItemRef& row : table->GetItems(ToInt(value)))
      if (row->PaymentType() == PaymentTypes::Free) entry.items.push_back(row->ItemID());
    output.push_back(std::move(entry));
  }
}

void GameData::CreateDefaultCurrencies() {
  // One zero for each enum value, because Currency uses the value as an index.
  for (size_t i = 0; i < EnumEntries<Currencies>().size(); ++i) currencies.push_back(0);
}

void GameData::CreateDefaultWardrobe() {
  auto table = GameResources::Config<WardrobeConfig>();
  if (!table) return;
  // The wardrobe stores row ids, while outfits and make-up store item numbers, so the two kinds of
  // list cannot be compared.
  for (const ItemRef& row : table->Data())
    if (row->PaymentType() == PaymentTypes::Free) wardrobe.ownedItems.push_back(row->ID());
}

void GameData::AddNewRoom() {
  auto table = GameResources::Config<DecorationConfig>();
  if (!table) return;
  // Ids follow the order of opening: with two rooms open the next is 3. A slot count of 0 or less
  // means there is no such room, and nothing is added or marked.
  int32_t next = static_cast<int32_t>(rooms.size()) + 1;
  int32_t number = table->GetTotalDecorationNumber(next);
  if (number <= 0) return;
  rooms.emplace_back(next, number);
  MarkDirty();
}

// The pointer leads into the vector, so fetch it again after AddNewRoom, which may move the rooms.
RoomData* GameData::GetCurrentRoomData() { return rooms.empty() ? nullptr : &rooms.back(); }
const RoomData* GameData::GetCurrentRoomData() const { return rooms.empty() ? nullptr : &rooms.back(); }

void GameData::AddItem(std::vector<ItemData>& itemDatas, int32_t type, int32_t id) {
  auto entry = std::find_if(itemDatas.begin(), itemDatas.end(), [&](const ItemData& d) { return d.type == type; });
  if (entry != itemDatas.end()) {
    // Leaves before MarkDirty, so an item already owned causes no save.
    if (std::find(entry->items.begin(), entry->items.end(), id) != entry->items.end()) return;
    entry->items.push_back(id);
  } else {
    ItemData added(type);
    added.items.push_back(id);
    itemDatas.push_back(std::move(added));
  }
  MarkDirty();
}

bool GameData::ContainsItem(const std::vector<ItemData>& itemDatas, int32_t type, int32_t id) {
  auto entry = std::find_if(itemDatas.begin(), itemDatas.end(), [&](const ItemData& d) { return d.type == type; });
  if (entry == itemDatas.end()) return false;
  return std::find(entry->items.begin(), entry->items.end(), id) != entry->items.end();
}

int32_t GameData::Currency(Currencies currency) const {
  // A negative value becomes a huge unsigned index, so the one comparison below covers both ends.
  size_t index = static_cast<size_t>(ToInt(currency));
  return index < currencies.size() ? currencies[index] : 0;
}

}  // namespace pinnet
