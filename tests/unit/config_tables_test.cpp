/*
 * Tab-separated texts are written to a temporary folder, loaded into table objects directly, and
 * queried through each lookup. Data keeps every row, while lookups by type and number, or by room
 * and type, answer with the first matching row when two rows claim the same place. Load has to run
 * before any query. The last test covers the conversions between enum values and names, from which
 * asset names are formed.
 */
#include <gtest/gtest.h>

#include "config/DecorationConfig.h"
#include "config/ItemConfig.h"
#include "config_fixture.h"

using namespace pinnet;

namespace {
const char* kItemHeader = "ID\tItemType\tItemID\tPaymentType\tPrice\tScore";

// Reduces rows to their IDs in the order given, so one comparison checks both content and order.
// The references are followed without a check and must not be null.
std::vector<int32_t> Ids(const std::vector<ItemRef>& rows) {
  std::vector<int32_t> ids;
  for (const auto& r : rows) ids.push_back(r->ID());
  return ids;
}
}  // namespace

TEST(ItemConfig, LookupsByTypeNumberAndPayment) {
  TempContent content;
  content.Write("CONFIG/MakeupConfig.tsv", std::string(kItemHeader) +
                                               "\n1\t1\t1\t0\t0\t10"
                                               "\n2\t2\t1\t0\t0\t11"
                                               "\n3\t1\t2\t2\t0\t12"
                                               "\n4\t1\t1\t2\t0\t13"   // repeats Eyes 1
                                               "\n5\t1\t3\t3\t0\t14");
  MakeupConfig table;
  table.Load();
  ASSERT_EQ(table.Data().size(), 5u);  // the repeat stays in Data
  // Row 4 repeats type 1, number 1, so it is left out of the list by type and row 1 keeps the
  // place.
  EXPECT_EQ(Ids(table.GetItems(MakeUps::Eyes)), (std::vector<int32_t>{1, 3, 5}));
  EXPECT_EQ(table.GetItem(MakeUps::Eyes, 1)->ID(), 1);
  EXPECT_EQ(table.GetItem(MakeUps::Eyes, 3)->Score(), 14);
  EXPECT_EQ(table.GetItem(MakeUps::Eyes, 4), nullptr);
  EXPECT_EQ(table.GetItem(MakeUps::Blush, 1), nullptr);
  EXPECT_TRUE(table.GetItems(MakeUps::Blush).empty());
  // The list by payment does not drop repeats: row 4 is here although the list by type leaves it
  // out.
  EXPECT_EQ(Ids(table.GetItems(PaymentTypes::Video)), (std::vector<int32_t>{3, 4}));
  EXPECT_TRUE(table.GetItems(PaymentTypes::Coin).empty());
  // Rows are shared: two look-ups of one item give the same row.
  EXPECT_EQ(table.GetItem(MakeUps::Lip, 1), table[2]);
}

TEST(ItemConfig, TablesReadTheirOwnTexts) {
  TempContent content;
  content.Write("CONFIG/OutfitConfig.tsv", std::string(kItemHeader) + "\n1\t1\t1\t0\t0\t10");
  content.Write("CONFIG/WardrobeConfig.tsv", std::string(kItemHeader) + "\n12\t6\t3\t2\t0\t9");
  OutfitConfig outfits;
  WardrobeConfig wardrobe;
  MakeupConfig makeups;
  outfits.Load();
  wardrobe.Load();
  makeups.Load();
  EXPECT_EQ(outfits.Data().size(), 1u);
  // The index is the row's ID, not its position: this table has a single row and it is found under
  // 12.
  ASSERT_NE(wardrobe[12], nullptr);
  EXPECT_EQ(wardrobe[12]->ItemType(), ToInt(Outfits::Shoes));
  EXPECT_EQ(wardrobe[12]->PaymentType(), PaymentTypes::Video);
  // No MakeupConfig text was written, so Load leaves an empty table rather than failing.
  EXPECT_TRUE(makeups.Data().empty());
}

TEST(DecorationConfig, FirstRowOfARoomAndTypeWins) {
  TempContent content;
  content.Write("CONFIG/DecorationConfig.tsv",
                "ID\tName\tRoom\tType\tStar\tOptionPayment1\tOptionPayment2\tOptionPayment3"
                "\n1\tCozy Bed\t1\t1\t1\t0\t0\t2"
                "\n2\tReading Lamp\t1\t2\t2\t0\t2\t-1"
                "\n3\tOther Lamp\t1\t2\t9\t0\t0\t0"
                "\n4\tComfy Sofa\t2\t1\t3\t0\t2\t2");
  DecorationConfig table;
  table.Load();
  EXPECT_EQ(table.Data().size(), 4u);
  // Room 1 has three rows but only types 1 and 2, so the total is 2; the repeated type in row 3 is
  // not counted.
  EXPECT_EQ(table.GetTotalDecorationNumber(1), 2);
  EXPECT_EQ(table.GetTotalDecorationNumber(2), 1);
  EXPECT_EQ(table.GetTotalDecorationNumber(3), 0);
  auto lamp = table.GetDecoration(1, 2);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->Name(), "Reading Lamp");
  // Options are numbered from 1. The lamp's payments are 0, 2 and -1, so option 2 exists and is
  // paid by video, while -1 marks option 3 as absent.
  EXPECT_TRUE(lamp->HasOption(2));
  EXPECT_FALSE(lamp->HasOption(3));
  EXPECT_EQ(lamp->OptionPayment(2), ToInt(PaymentTypes::Video));
  EXPECT_EQ(table.GetDecoration(1, 3), nullptr);
  EXPECT_EQ(table.GetDecoration(3, 1), nullptr);
}

TEST(Enums, NamesFormAssetNames) {
  EXPECT_EQ(EnumName(Outfits::Hair), "Hair");
  EXPECT_EQ(EnumName<Outfits>(9), "Bag");
  // Values outside the enum give an empty name: Outfits ends at 9, and MakeUps has no 0.
  EXPECT_EQ(EnumName<Outfits>(10), "");
  EXPECT_EQ(EnumName<MakeUps>(0), "");
  EXPECT_EQ(EnumParse<MakeUps>("Earrings"), MakeUps::Earrings);
  EXPECT_EQ(EnumParse<Currencies>("coin"), std::nullopt);  // names are exact
  EXPECT_EQ(EnumCount<Themes>(), 9);
  EXPECT_EQ(EnumName<Themes>(9), "MusicIdol");
  // The same type number means different things by mode: 2 is Lip for make-up and Top for dressing
  // up.
  EXPECT_EQ(ItemTypeName(Modes::MakeUp, 2), "Lip");
  EXPECT_EQ(ItemTypeName(Modes::DressUp, 2), "Top");
}
