// A new player's saved state built from the shipped tables: exactly the free items of every type,
// the first room with one locked slot per decoration type, and the free wardrobe rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/DecorationConfig.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "state/GameData.h"
#include "support/TestWorld.h"

using namespace pinnet;

class ShippedFreshState : public test::WorldTest {};

TEST_F(ShippedFreshState, OwnsExactlyTheFreeItemsAndOpensRoomOne) {
  // The tables must be available before GameData is created below, because its starting items come
  // from them.
  GameResources::Initialise();
  auto outfits = GameResources::Config<OutfitConfig>();
  auto makeups = GameResources::Config<MakeupConfig>();
  auto wardrobe = GameResources::Config<WardrobeConfig>();
  auto rooms = GameResources::Config<DecorationConfig>();
  GameData d;

  // Works out the expected numbers from the table itself, so adding a free item to the content
  // needs no change here. The order is the table's, and the comparison below depends on it.
  auto freeNumbers = [](const ItemConfig& table, int type) {
    std::vector<int32_t> numbers;
    for (const ItemRef& row : table.GetItems(type))
      if (row->PaymentType() == PaymentTypes::Free) numbers.push_back(row->ItemID());
    return numbers;
  };
  // Without this size check, the loop would pass on an empty list of types.
  ASSERT_EQ(d.outfits.size(), static_cast<size_t>(EnumCount<Outfits>()));
  for (const ItemData& owned : d.outfits) {
    SCOPED_TRACE(std::string(EnumName<Outfits>(owned.type)));
    EXPECT_EQ(owned.items, freeNumbers(*outfits, owned.type));
    EXPECT_FALSE(owned.items.empty()) << "every outfit type has a free item to start with";
  }
  ASSERT_EQ(d.makeUps.size(), static_cast<size_t>(EnumCount<MakeUps>()));
  for (const ItemData& owned : d.makeUps) EXPECT_EQ(owned.items, freeNumbers(*makeups, owned.type));

  std::vector<int32_t> freeWardrobe;
  // The wardrobe is saved by row ID, whereas outfits and make-up are saved by item number within
  // their type.
  for (const ItemRef& row : wardrobe->GetItems(PaymentTypes::Free)) freeWardrobe.push_back(row->ID());
  EXPECT_EQ(d.wardrobe.ownedItems, freeWardrobe);
  EXPECT_GE(freeWardrobe.size(), 3u);

  ASSERT_EQ(d.rooms.size(), 1u);
  EXPECT_EQ(d.rooms[0].id, 1);
  // A 0 stands for a slot that is still locked; room 1 has five decoration types, so five zeros
  // are expected.
  EXPECT_EQ(d.rooms[0].decorations, std::vector<int32_t>(static_cast<size_t>(rooms->GetTotalDecorationNumber(1)), 0));
  EXPECT_EQ(d.rooms[0].decorations.size(), 5u);
  EXPECT_EQ(d.profile.name, "Pinnet");
}
