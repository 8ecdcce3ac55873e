// The saved state: its records, the fresh state, the stored text and the storage rules.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <set>

#include "state/GameData.h"
#include "state/GameDataJson.h"
#include "state/GameDataStorage.h"
#include "spine_fixture.h"

using namespace pinnet;

namespace {

// Checks the saved state from the inside out: its records and their operations, the text they are
// stored as, and the rules for moving that text between a main and a backup store. The fixture's
// small tables, hand-set clock and seeded random numbers let the expected ids, midnights and
// balances be written out as plain values. GameDataToText and GameDataFromText turn the tree into
// text and back, and GameDataStorage loads and saves that text, here on stores in memory, some of
// which refuse a write or fail to read. Storage tests call Load before Save on the same object,
// because what Load found decides what Save may overwrite; a new storage object stands for a
// restart.
class GameDataTest : public spine::SpineTest {
 protected:
  // Reaches the clock that the fixture handed over to DeviceClock, so it cannot be used after a
  // test has set a clock of its own.
  void SetNow(double gameSeconds) { clock_->utc = gameSeconds; }
};

// ---------------------------------------------------------------- day and session counters

TEST_F(GameDataTest, DayRollsOverAtExactlyOneDayAndCountsOncePerStart) {
  // 86399 seconds is the last moment of the stored day and 86400 the first of the next. A gap of
  // ten days still adds one to the day, 3 to 4, but the stored midnight moves on all ten days and
  // the 77 seconds are cut off.
  struct Case {
    int32_t after;  // seconds after unixTimeToday
    int32_t day, today;
  } cases[] = {
      {0, 3, kMidnight},
      {86399, 3, kMidnight},
      {86400, 4, kMidnight + 86400},
      {86400 + 5000, 4, kMidnight + 86400},
      {10 * 86400 + 77, 4, kMidnight + 10 * 86400},
  };
  for (const Case& c : cases) {
    Statistics s;
    s.day = 3;
    s.unixTimeToday = kMidnight;
    SetNow(kMidnight + c.after);
    s.UpdateToday();
    EXPECT_EQ(s.day, c.day) << c.after;
    EXPECT_EQ(s.unixTimeToday, c.today) << c.after;
  }
}

TEST_F(GameDataTest, AClockReadingTheStoredDayCannotHoldIsIgnoredAndTheRightOneCountsLater) {
  Statistics s;
  s.day = 3;
  s.unixTimeToday = kMidnight;
  // The stored day is a 32-bit number ending at 2147483647, so the second value is the first one
  // too large; -3e9 lies below the lower end.
  for (double wrong : {4102444800.0 /* 2100 */, 2147483648.0 /* 2038-01-19 03:14:08 */, -3e9 /* 1874 */}) {
    SetNow(wrong);
    // A new capture for each value, so the count of one line below belongs to that value alone.
    engine::Log::Capture log;
    s.UpdateToday();
    EXPECT_EQ(s.day, 3) << wrong;
    EXPECT_EQ(s.unixTimeToday, kMidnight) << wrong;
    ASSERT_EQ(log.Lines().size(), 1u) << wrong;
    EXPECT_NE(log.Lines()[0].find("outside what the saved day can hold; the day counter ignores it"), std::string::npos)
        << log.Lines()[0];
  }
  // The wrong readings left the stored midnight alone, so the right clock is compared with the old
  // day and counts once, 3 to 4.
  SetNow(kMidnight + 2 * 86400 + 60);  // the clock is right again, two days on
  s.UpdateToday();
  EXPECT_EQ(s.day, 4);
  EXPECT_EQ(s.unixTimeToday, kMidnight + 2 * 86400);
}

TEST_F(GameDataTest, FirstStartIsDayZeroAtTodaysMidnightOnTheStandardClock) {
  // 23:30 UTC in a zone two hours ahead: already the next day on the game clock.
  engine::DeviceClock::Set(std::make_unique<engine::ManualClock>(kMidnight + 23.5 * 3600, 7200));
  Statistics s;
  // The day starts at -1, so the first rollover makes it 0. With the zone added the clock reads
  // 01:30, which is cut back to the midnight of that next day.
  s.UpdateToday();
  EXPECT_EQ(s.day, 0);
  EXPECT_EQ(s.unixTimeToday, kMidnight + 86400);
}

TEST_F(GameDataTest, SessionCounters) {
  Statistics s;
  // The status starts at -1 and goes up to 0 and then 1, where it stays, while the session count
  // goes on rising.
  s.UpdateUserStatus();
  EXPECT_EQ(s.userStatus, 0);
  EXPECT_EQ(s.totalSession, 1);
  s.UpdateUserStatus();
  EXPECT_EQ(s.userStatus, 1);
  EXPECT_EQ(s.totalSession, 2);
  s.UpdateUserStatus();
  EXPECT_EQ(s.userStatus, 1);
  EXPECT_EQ(s.totalSession, 3);
}

TEST_F(GameDataTest, PlayTimeAddsUnscaledFrameTime) {
  Statistics s;
  // With the time scale at 0, scaled frame time would add nothing, so the result can only come
  // from unscaled time.
  engine::Time::timeScale = 0;
  // Thirty frames pass but the counter is updated once, so it grows by one frame, 1/60 second, not
  // by half a second.
  test::RunFrames(30);
  s.UpdatePlayTime();
  EXPECT_FLOAT_EQ(s.totalPlayTime, 1.0f / 60);
}

TEST_F(GameDataTest, DailyRewardOperations) {
  DailyReward r;
  // Only receiving the reward moves its day on. A new day clears the received mark and notes the
  // date, so the day still reads 1 afterwards.
  r.ReceivedReward();
  EXPECT_TRUE(r.received);
  EXPECT_EQ(r.day, 1);
  r.UpdateNewDay(kMidnight);
  EXPECT_FALSE(r.received);
  EXPECT_EQ(r.lastDay, kMidnight);
  EXPECT_EQ(r.day, 1);
}

// ---------------------------------------------------------------- fresh state and operations

TEST_F(GameDataTest, FreshStateOwnsExactlyTheFreeItemsAndOpensTheFirstRoom) {
  GameData d;
  EXPECT_FALSE(d.adBlock);
  EXPECT_FALSE(d.reviewed);
  EXPECT_EQ(d.settings, Settings{});
  EXPECT_EQ(d.statistics.day, -1);
  EXPECT_EQ(d.statistics.userStatus, -1);
  EXPECT_EQ(d.profile.name, "Tester");
  EXPECT_TRUE(d.profile.avatar == 2 || d.profile.avatar == 5) << d.profile.avatar;  // the ones needing no stars
  EXPECT_EQ(d.currencies, (std::vector<int32_t>{0, 0, 0, 0}));
  // The table has rows for types 1, 2, 4 and 9 only, yet the list holds an entry for every type
  // from 1 to 9, some of them empty. A type is therefore found at index type - 1.
  ASSERT_EQ(d.outfits.size(), 9u);
  ASSERT_EQ(d.makeUps.size(), 5u);
  for (size_t i = 0; i < d.outfits.size(); ++i) EXPECT_EQ(d.outfits[i].type, static_cast<int32_t>(i) + 1);
  // Items 1 and 3 have payment type 0 in the table; item 2 costs 200 and is left out.
  EXPECT_EQ(d.outfits[0].items, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(d.outfits[1].items, (std::vector<int32_t>{2}));
  EXPECT_TRUE(d.outfits[2].items.empty());
  EXPECT_EQ(d.outfits[3].items, (std::vector<int32_t>{7}));
  EXPECT_TRUE(d.outfits[8].items.empty());  // a reward item is not owned
  EXPECT_EQ(d.makeUps[0].items, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(d.makeUps[4].items.empty());
  // The wardrobe records the table's row ids, not its item ids: rows 11 and 13 both have item id
  // 1.
  EXPECT_EQ(d.wardrobe.ownedItems, (std::vector<int32_t>{11, 13}));
  EXPECT_TRUE(d.wardrobe.equipItems.empty());
  ASSERT_EQ(d.rooms.size(), 1u);
  // Room 1 has three decoration rows in the table, which gives it three slots.
  EXPECT_EQ(d.rooms[0], RoomData(1, 3));
  EXPECT_FALSE(d.IsDirty());

  // Every avatar that needs no stars turns up over many fresh profiles; the others never.
  std::set<int32_t> avatars;
  // The seeds are fixed, so the forty draws are the same on every run.
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::Seed(static_cast<uint32_t>(seed));
    avatars.insert(Profile().avatar);
  }
  EXPECT_EQ(avatars, (std::set<int32_t>{2, 5}));
}

TEST_F(GameDataTest, WithoutTablesTheFreshStateIsEmptyButForTheBalances) {
  pinnet::GameResources::ResetForTests();  // nothing is available before Initialise
  GameData d;
  EXPECT_EQ(d.profile.name, "");
  EXPECT_EQ(d.profile.avatar, 0);
  EXPECT_TRUE(d.outfits.empty());
  EXPECT_TRUE(d.makeUps.empty());
  EXPECT_TRUE(d.rooms.empty());
  EXPECT_TRUE(d.wardrobe.ownedItems.empty());
  EXPECT_EQ(d.currencies, (std::vector<int32_t>{0, 0, 0, 0}));
  // With no room open there is no current room, and callers get a null pointer to check for.
  EXPECT_EQ(d.GetCurrentRoomData(), nullptr);
}

TEST_F(GameDataTest, AddNewRoomOpensOnlyRoomsTheTableKnows) {
  GameData d;
  d.AddNewRoom();
  ASSERT_EQ(d.rooms.size(), 2u);
  // Room 2 has two rows in the decoration table, so it opens with two slots.
  EXPECT_EQ(d.rooms[1], RoomData(2, 2));
  EXPECT_TRUE(d.IsDirty());
  d.ClearDirty();
  d.AddNewRoom();  // no room 3 in the table
  EXPECT_EQ(d.rooms.size(), 2u);
  // The current room is the last one opened, and a refused opening leaves it as it was.
  EXPECT_EQ(d.GetCurrentRoomData()->id, 2);
  EXPECT_FALSE(d.IsDirty());
}

TEST_F(GameDataTest, AddItemAndContainsItem) {
  GameData d;
  d.ClearDirty();
  d.AddOutfit(Outfits::Hair, 3);  // already owned
  EXPECT_EQ(d.outfits[0].items, (std::vector<int32_t>{1, 3}));
  // Adding an item already owned changes nothing and must not mark the tree as changed.
  EXPECT_FALSE(d.IsDirty());
  d.AddOutfit(Outfits::Hair, 2);
  // A new item goes to the end of its list; the items are kept in the order they were gained, not
  // sorted.
  EXPECT_EQ(d.outfits[0].items, (std::vector<int32_t>{1, 3, 2}));
  EXPECT_TRUE(d.IsDirty());
  EXPECT_TRUE(d.ContainsOutfit(Outfits::Hair, 2));
  EXPECT_FALSE(d.ContainsOutfit(Outfits::Top, 1));
  EXPECT_FALSE(d.ContainsMakeUp(MakeUps::Lip, 1));

  std::vector<ItemData> list;
  // Asking for a type the list does not have answers false; only AddItem creates the entry.
  EXPECT_FALSE(GameData::ContainsItem(list, 4, 1));
  d.AddItem(list, 4, 1);
  d.AddItem(list, 2, 9);
  d.AddItem(list, 4, 1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].type, 4);
  EXPECT_EQ(list[1].type, 2);  // a new type goes to the end
  EXPECT_EQ(list[0].items, (std::vector<int32_t>{1}));
  EXPECT_TRUE(GameData::ContainsItem(list, 2, 9));
  d.AddMakeUp(MakeUps::Earrings, 4);
  EXPECT_TRUE(d.ContainsMakeUp(MakeUps::Earrings, 4));
}

TEST_F(GameDataTest, RoomQueries) {
  // A slot of 0 is an empty one, and empty slots are reported by position counted from 1: {0, 3,
  // 0, 1} gives 1 and 3, with two unlocked. A room without slots has nothing left to fill and
  // counts as full.
  struct Case {
    std::vector<int32_t> slots, empty;
    int32_t unlocked;
    bool full;
  } cases[] = {
      {{0, 3, 0, 1}, {1, 3}, 2, false},
      {{2, 1, 3}, {}, 3, true},
      {{}, {}, 0, true},
      {{0}, {1}, 0, false},
  };
  for (const Case& c : cases) {
    RoomData r;
    r.decorations = c.slots;
    EXPECT_EQ(r.GetEmptyDecorations(), c.empty);
    EXPECT_EQ(r.DecorationUnlockedNumber(), c.unlocked);
    EXPECT_EQ(r.IsFullDecorations(), c.full);
  }
}

// ---------------------------------------------------------------- stored text

TEST_F(GameDataTest, StoredTextOfAFreshGameHasEveryKeyInOrderAndNoSpaces) {
  GameData d;
  // The avatar is drawn at random, so it is taken from the tree; everything else is spelled out,
  // so a renamed key, a new order or another number form shows up here.
  std::string expected =
      R"({"adBlock":false,"reviewed":false,"settings":{"music":true,"sound":true,"vibrate":true},)"
      R"("statistics":{"day":-1,"totalSession":0,"unixTimeToday":0,"userStatus":-1,"totalPlayTime":0},)"
      R"("popularTime":0,"freeCoinTime":0,)"
      R"("profile":{"name":"Tester","avatar":)" + std::to_string(d.profile.avatar) +
      R"(,"totalGame":0,"totalStar":0,"bestScore":0},)"
      R"("guide":{"intro":false,"battle":false,"tasks":false,"design":false,"dailyReward":false,"applyDesign":false,"dragCatalog":false},)"
      R"("wardrobe":{"ownedItems":[11,13],"equipItems":[]},"dailyReward":{"day":0,"lastDay":0,"received":false},)"
      R"("currencies":[0,0,0,0],"rooms":[{"id":1,"rewarded":false,"decorations":[0,0,0]}],)"
      R"("outfits":[{"type":1,"items":[1,3]},{"type":2,"items":[2]},{"type":3,"items":[]},{"type":4,"items":[7]},)"
      R"({"type":5,"items":[]},{"type":6,"items":[]},{"type":7,"items":[]},{"type":8,"items":[]},{"type":9,"items":[]}],)"
      R"("makeUps":[{"type":1,"items":[1,2]},{"type":2,"items":[]},{"type":3,"items":[]},{"type":4,"items":[]},{"type":5,"items":[]}]})";
  EXPECT_EQ(GameDataToText(d), expected);
}

// A tree whose values mostly differ from the fresh ones, so a field that is not written or read
// shows up as a difference. The repair test below looks for these balances as text, so changing
// them here means changing its searches too.
GameData EveryFieldSet() {
  GameData d;
  d.adBlock = true;
  d.reviewed = true;
  d.settings = {false, true, false};
  d.statistics = {12, 40, 20810 * 86400, 1, 1234.5678f};
  d.popularTime = 111;
  d.freeCoinTime = -222;
  // A two-byte UTF-8 character, a quote, a backslash and a tab, to exercise the escaping in both
  // directions.
  d.profile.name = "Zo\xC3\xAB \"Q\" \\ / \t";
  d.profile.avatar = 4;
  d.profile.totalGame = 9;
  d.profile.totalStar = 17;
  d.profile.bestScore = 3051;
  d.guide = {true, false, true, false, true, false, true};
  d.wardrobe = {{11, 13, 12}, {13}};
  d.dailyReward = {3, 20809 * 86400, true};
  // Five balances where a fresh game has four, one of them the largest 32-bit number; reading must
  // neither cut the list nor lose digits.
  d.currencies = {150, 7, 1, 2147483647, 5};
  d.rooms = {RoomData(1, 3), RoomData(2, 0)};
  d.rooms[0].rewarded = true;
  d.rooms[0].decorations = {1, 3, 2};
  // Type 4 before type 1 and the other types absent: the reader must keep the stored order and add
  // no entries.
  d.outfits = {ItemData(4), ItemData(1)};
  d.outfits[1].items = {9, 2, 5};
  d.makeUps = {};
  return d;
}

TEST_F(GameDataTest, EveryFieldSurvivesASaveAndARead) {
  for (GameData original : {EveryFieldSet(), GameData()}) {
    std::string text = GameDataToText(original);
    GameData read;
    std::string error;
    ASSERT_TRUE(GameDataFromText(text, read, error)) << error;
    EXPECT_EQ(read, original) << text;
    // Writing the tree again must give the same text, which also covers anything the comparison of
    // the two trees might not look at.
    EXPECT_EQ(GameDataToText(read), text);
  }
  // Empty lists replace the fresh ones rather than falling back to them.
  GameData empty;
  empty.rooms.clear();
  empty.outfits.clear();
  empty.wardrobe.ownedItems.clear();
  // This tree starts with the fresh room, outfits and wardrobe items, so the empty results below
  // can only come from the stored empty lists.
  GameData read;
  std::string error;
  ASSERT_TRUE(GameDataFromText(GameDataToText(empty), read, error)) << error;
  EXPECT_TRUE(read.rooms.empty());
  EXPECT_TRUE(read.outfits.empty());
  EXPECT_TRUE(read.wardrobe.ownedItems.empty());
}

TEST_F(GameDataTest, PlayTimeIsWrittenInItsShortestFormAndReadsBackExactly) {
  EXPECT_EQ(PlayTimeValue(0).dump(), "0");
  EXPECT_EQ(PlayTimeValue(12).dump(), "12");
  EXPECT_EQ(PlayTimeValue(0.1f).dump(), "0.1");
  // Eight digits are enough to find this float again; written as a double it would trail on as
  // 0.1666666716...
  EXPECT_EQ(PlayTimeValue(10.0f / 60).dump(), "0.16666667");
  // The nearest float is about 1234.567749. Both 1234.5677 and 1234.5678 read back as it, and the
  // closer of the two is written.
  EXPECT_EQ(PlayTimeValue(1234.5678f).dump(), "1234.5677");

  std::mt19937 gen(5);
  std::uniform_int_distribution<uint32_t> bits;
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    // Random bits instead of random values, so very small and very large exponents come up as
    // often as everyday ones.
    uint32_t b = bits(gen);
    float f;
    std::memcpy(&f, &b, sizeof f);
    // Infinity and NaN have no JSON form. They take up one exponent in 256, so about 780 of the
    // 200000 patterns are passed over, and the count checked at the end proves that the loop did
    // its work.
    if (!std::isfinite(f)) continue;
    std::string text = PlayTimeValue(f).dump();
    // The text is read as a double and then narrowed, so it is rounded twice. Digits that suffice
    // for a direct float reader could still end up on a neighbouring value, and this is the path
    // that has to hold.
    float back = static_cast<float>(engine::Json::parse(text).get<double>());
    ASSERT_EQ(back, f) << text;
    ++checked;
  }
  // The ends of the float range, the smallest subnormal and values that need many digits. 16777217
  // is 2^24 + 1, which a float cannot hold, so the literal is already 16777216. Negative zero
  // compares equal to zero, so its sign is not checked.
  for (float f : {FLT_MIN, FLT_MAX, FLT_TRUE_MIN, -0.0f, 16777217.0f, 86400.004f, 0x1.5c87fap-84f})
    EXPECT_EQ(static_cast<float>(engine::Json::parse(PlayTimeValue(f).dump()).get<double>()), f);
  EXPECT_GT(checked, 190000);
}

TEST_F(GameDataTest, ReadingKeepsFreshValuesForMissingKeysAndIgnoresUnknownOnes) {
  GameData fresh;
  // A missing key keeps the fresh value at its own level: settings with only music stored keep
  // their fresh sound. Short currency lists are filled up with zeros to four, and 3.0 passes as an
  // integer because it has no fraction.
  struct Case {
    const char* text;
    std::function<void(GameData&)> expect;
  } cases[] = {
      {"{}", [&](GameData& d) { EXPECT_EQ(d, fresh); }},
      {R"({"surprise":[1,2],"settings":{"music":false,"echo":3}})",
       [&](GameData& d) {
         EXPECT_FALSE(d.settings.music);
         EXPECT_TRUE(d.settings.sound);
         EXPECT_EQ(d.outfits, fresh.outfits);
       }},
      {R"({"currencies":[5]})", [](GameData& d) { EXPECT_EQ(d.currencies, (std::vector<int32_t>{5, 0, 0, 0})); }},
      {R"({"currencies":[]})", [](GameData& d) { EXPECT_EQ(d.currencies, (std::vector<int32_t>{0, 0, 0, 0})); }},
      {R"({"statistics":{"day":4,"totalPlayTime":7}})",
       [](GameData& d) {
         EXPECT_EQ(d.statistics.day, 4);
         EXPECT_EQ(d.statistics.userStatus, -1);
         EXPECT_FLOAT_EQ(d.statistics.totalPlayTime, 7);
       }},
      {R"({"rooms":[{"id":1,"rewarded":true},{"decorations":[2]}]})",
       [](GameData& d) {
         ASSERT_EQ(d.rooms.size(), 2u);
         EXPECT_EQ(d.rooms[0].decorations, (std::vector<int32_t>{0, 0, 0}));  // the fresh room's slots
         EXPECT_TRUE(d.rooms[0].rewarded);
         // The second entry has no id and takes the one its position gives, 2.
         EXPECT_EQ(d.rooms[1].id, 2);
       }},
      {R"({"popularTime":3.0})", [](GameData& d) { EXPECT_EQ(d.popularTime, 3); }},
  };
  for (const Case& c : cases) {
    GameData d;
    std::string error;
    ASSERT_TRUE(GameDataFromText(c.text, d, error)) << c.text << ": " << error;
    c.expect(d);
  }
}

TEST_F(GameDataTest, UnreadableTextsSayWhatAndWhere) {
  // Each message gives the path to the value, with list positions counted from 0. For a number
  // that overflows, the column is that of its last character: in {"popularTime":1e400} the number
  // fills columns 16 to 20.
  std::pair<const char*, const char*> cases[] = {
      {"garbage", "not JSON: "},
      {"", "not JSON: "},
      {R"({"adBlock":false)", "not JSON: "},
      {"[]", "the saved text: expected an object, found an array"},
      {R"({"adBlock":1})", "adBlock: expected true or false, found an integer"},
      {R"({"statistics":{"day":"x"}})", "statistics.day: expected an integer, found a string"},
      {R"({"statistics":[]})", "statistics: expected an object, found an array"},
      {R"({"statistics":{"totalPlayTime":"1"}})", "statistics.totalPlayTime: expected a number, found a string"},
      {R"({"profile":{"name":5}})", "profile.name: expected a string, found an integer"},
      {R"({"popularTime":3000000000})", "popularTime: expected a 32-bit integer"},
      {R"({"freeCoinTime":1.5})", "freeCoinTime: expected an integer, found a fraction"},
      {R"({"currencies":[1,null]})", "currencies[1]: expected an integer, found null"},
      {R"({"currencies":{}})", "currencies: expected a list of integers, found an object"},
      {R"({"rooms":[{"id":1,"decorations":[0,true]}]})", "rooms[0].decorations[1]: expected an integer, found a boolean"},
      {R"({"outfits":[{"type":1},7]})", "outfits[1]: expected an object, found an integer"},
      {R"({"makeUps":[{"type":1,"items":[1,"2"]}]})", "makeUps[0].items[1]: expected an integer, found a string"},
      {R"({"popularTime":1e400})", "not JSON: line 1, column 20: number overflow parsing '1e400'"},
      {R"({"statistics":{"totalPlayTime":-1e999}})", "not JSON: line 1, column 37: number overflow parsing '-1e999'"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
       "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
       "not JSON: line 1, column 201: nested deeper than 200 levels"},
  };
  for (auto& [text, message] : cases) {
    GameData d;
    std::string error;
    EXPECT_FALSE(GameDataFromText(text, d, error)) << text;
    // Finding the message at position 0 makes this a test of the beginning only, since the
    // parser's own words follow "not JSON: ".
    EXPECT_EQ(error.rfind(message, 0), 0u) << text << " gave: " << error;
  }
}

// A name with bytes that are not UTF-8 (every kind of broken sequence) and a balance below zero
// are repaired, with a line each, and everything else is read as stored.
TEST_F(GameDataTest, BrokenUtf8AndBalancesBelowZeroAreRepairedAndTheRestKept) {
  GameData stored = EveryFieldSet();
  std::string good = GameDataToText(stored);
  struct Case {
    // Each broken byte is replaced by one U+FFFD, which is EF BF BD in UTF-8. The surrogate ED A0
    // 80 therefore becomes three of them and counts as 3 bytes.
    std::string badName, readName;
    int bytes;
  } cases[] = {
      {"Zo\xFF", "Zo\xEF\xBF\xBD", 1},                                   // a byte no sequence starts with
      {"Zo\xC3", "Zo\xEF\xBF\xBD", 1},                                   // a sequence cut short at the end
      {"\xC3Zo", "\xEF\xBF\xBDZo", 1},                                   // ... and before another character
      {"Z\xC0\xAFo", "Z\xEF\xBF\xBD\xEF\xBF\xBDo", 2},                // an overlong form
      {"Z\xED\xA0\x80o", "Z\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDo", 3},  // a surrogate
      {"Z\xF4\x90\x80\x80", "Z\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 4},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    std::string text = good;
    size_t at = text.find("\"name\":\"");
    ASSERT_NE(at, std::string::npos);
    // The bad bytes go in right after the opening quote, in front of the stored name, so the check
    // below also shows that the sound rest of the name is kept.
    text.replace(at, std::string("\"name\":\"").size(), "\"name\":\"" + c.badName);
    GameData read;
    std::string error;
    std::vector<std::string> repairs;
    ASSERT_TRUE(GameDataFromText(text, read, error, &repairs)) << error;
    EXPECT_EQ(read.profile.name, c.readName + stored.profile.name);
    GameData expected = stored;
    // The name has been checked just above; taking it over lets the comparison show that no other
    // field was touched.
    expected.profile.name = read.profile.name;
    EXPECT_EQ(read, expected);
    // One line for the whole name, however many bytes were replaced in it.
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_NE(repairs[0].find(std::to_string(c.bytes) + " byte(s) that are not UTF-8"), std::string::npos) << repairs[0];
  }

  std::string negative = good;
  // The lengths 20 and 14 are those of the searched texts and must change with them.
  negative.replace(negative.find("\"currencies\":[150,7,"), 20, "\"currencies\":[-150,7,");
  // The lowest 32-bit number is within range, so it is not refused as unreadable text but repaired
  // to 0 like the -150.
  negative.replace(negative.find(",2147483647,5]"), 14, ",-2147483648,5]");
  GameData read;
  std::string error;
  std::vector<std::string> repairs;
  ASSERT_TRUE(GameDataFromText(negative, read, error, &repairs)) << error;
  EXPECT_EQ(read.currencies, (std::vector<int32_t>{0, 7, 1, 0, 5}));
  EXPECT_EQ(repairs, (std::vector<std::string>{"currencies[0] is -150, read as 0", "currencies[3] is -2147483648, read as 0"}));

  // Through the storage: the game loads it, and each repair is one line naming the saved game.
  engine::MemoryKeyValueStore store, backup;
  // Two balances are below zero, so the load logs two lines and still does not fall back to the
  // backup.
  store.SetString(GameDataStorage::kKey, negative);
  engine::Log::Capture log;
  GameDataStorage storage;
  EXPECT_EQ(storage.Load(store, backup)->currencies, read.currencies);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].find("saved game \"GameData\": currencies[0] is -150, read as 0"), std::string::npos) << log.Lines()[0];
}

// ---------------------------------------------------------------- storage rules

// A store that refuses to write one key.
class RefusingStore : public engine::MemoryKeyValueStore {
 public:
  std::string refused;
  // A refused write leaves the old value in place and says so by returning false. Tests that need
  // to plant such a key call the base class directly.
  bool SetString(const std::string& key, const std::string& value) override {
    if (key == refused) return false;
    return MemoryKeyValueStore::SetString(key, value);
  }
};

TEST_F(GameDataTest, SavesWriteTheTextThenItsCopyToTheBackupStoreAndSkipUnchangedTrees) {
  engine::MemoryKeyValueStore store, backup;
  GameDataStorage storage;
  auto d = storage.Load(store, backup);
  // Both stores are empty, so loading gives a fresh game rather than an error.
  EXPECT_EQ(*d, GameData());
  ASSERT_TRUE(storage.Save(store, backup, *d));
  std::string first = store.GetString(GameDataStorage::kKey);
  EXPECT_EQ(first, GameDataToText(*d));
  EXPECT_EQ(backup.GetString(GameDataStorage::kBackupKey), first);
  EXPECT_FALSE(store.HasKey(GameDataStorage::kBackupKey));  // the copy lives in the other file only
  EXPECT_EQ(store.writes(), 1);
  EXPECT_EQ(backup.writes(), 1);

  ASSERT_TRUE(storage.Save(store, backup, *d));
  EXPECT_EQ(store.writes(), 1);  // the same text is already committed, and copied
  EXPECT_EQ(backup.writes(), 1);

  // A single changed balance makes the text differ, and both stores then have to take the new one.
  d->currencies[0] = 50;
  ASSERT_TRUE(storage.Save(store, backup, *d));
  EXPECT_EQ(store.GetString(GameDataStorage::kKey), GameDataToText(*d));
  EXPECT_EQ(backup.GetString(GameDataStorage::kBackupKey), GameDataToText(*d));

  // A new storage object knows nothing of the earlier saves, so the 50 must come from the store
  // itself.
  GameDataStorage again;
  EXPECT_EQ(again.Load(store, backup)->currencies[0], 50);
}

TEST_F(GameDataTest, AnUnreadableTextIsKeptAndTheGameStartsFreshWithOneLogLine) {
  engine::MemoryKeyValueStore store, backup;
  store.SetString(GameDataStorage::kKey, "\x01garbage{");
  engine::Log::Capture log;
  GameDataStorage storage;
  auto d = storage.Load(store, backup);
  EXPECT_EQ(*d, GameData());
  // The unreadable text is kept byte for byte under a key of its own, which leaves the main key
  // free for the next save.
  EXPECT_EQ(store.GetString(GameDataStorage::kUnreadableKey), "\x01garbage{");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("\"GameData\" cannot be read (not JSON: "), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("kept it under \"GameData.unreadable\""), std::string::npos);
  EXPECT_NE(log.Lines()[0].find("starting a fresh game"), std::string::npos);

  // The first save writes the fresh tree and its copy, never the garbage.
  ASSERT_TRUE(storage.Save(store, backup, *d));
  EXPECT_EQ(backup.GetString(GameDataStorage::kBackupKey), GameDataToText(*d));
  EXPECT_EQ(store.GetString(GameDataStorage::kUnreadableKey), "\x01garbage{");
}

TEST_F(GameDataTest, AnUnreadableTextFallsBackToAReadableBackup) {
  // 75 coins tell the backup apart from a fresh game, which would have 0.
  GameData good;
  good.currencies[0] = 75;
  std::string goodText = GameDataToText(good);
  // Wrong types, a number no double holds, nesting no reader should walk.
  const std::string damaged[] = {R"({"statistics":{"day":"Tuesday"}})", R"({"popularTime":1e400})",
                                 R"({"statistics":{"totalPlayTime":-1e999}})", std::string(5000, '[') + std::string(5000, ']')};
  for (const std::string& text : damaged) {
    engine::MemoryKeyValueStore store, backup;
    store.SetString(GameDataStorage::kKey, text);
    backup.SetString(GameDataStorage::kBackupKey, goodText);
    engine::Log::Capture log;
    GameDataStorage storage;
    auto d = storage.Load(store, backup);
    EXPECT_EQ(d->currencies[0], 75) << text.substr(0, 40);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("loaded the backup \"GameData.backup\" instead"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(store.GetString(GameDataStorage::kUnreadableKey), text);

    d->currencies[0] = 80;
    ASSERT_TRUE(storage.Save(store, backup, *d));
    EXPECT_EQ(backup.GetString(GameDataStorage::kBackupKey), GameDataToText(*d));  // the damaged text never reaches it
    // Loading again with a new storage object shows that the save replaced the damaged text and is
    // read without help from the backup.
    EXPECT_EQ(GameDataStorage().Load(store, backup)->currencies[0], 80);
  }

  // Both unreadable: fresh, and the log says why for each.
  engine::MemoryKeyValueStore store, backup;
  store.SetString(GameDataStorage::kKey, R"({"statistics":{"day":"Tuesday"}})");
  backup.SetString(GameDataStorage::kBackupKey, "[1]");
  engine::Log::Capture log;
  EXPECT_EQ(*GameDataStorage().Load(store, backup), GameData());
  // One line covers both failures: the reason for the main text and the one for the backup.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("statistics.day: expected an integer, found a string"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("the backup \"GameData.backup\" cannot be read either"), std::string::npos) << log.Lines()[0];
}

// A store whose reads fail while `failing` is set (an I/O error, a lock that outlasts the wait).
class UnreadableStore : public engine::MemoryKeyValueStore {
 public:
  bool failing = true;
  Lookup Find(const std::string& key, std::string& value) override {
    // Failed is a different answer from a key that is not there. Load and Save must keep the two
    // apart, or a read error would pass for an empty store.
    if (failing) return Lookup::Failed;
    return MemoryKeyValueStore::Find(key, value);
  }
  std::string LastError() const override { return "disk I/O error"; }
};

// A read error at start is not "no save": the game goes on from the backup (or fresh), and the
// stored text is overwritten only once it has been read and found to be what the game loaded.
TEST_F(GameDataTest, AStoreThatCannotBeReadAtStartIsNeverOverwrittenUnread) {
  GameData older, newer;
  older.currencies[0] = 40;
  newer.currencies[0] = 90;
  // Saving is allowed once nothing can be lost by it. With 90 coins stored and 40 in the backup,
  // the game plays on from 40, and writing that would wipe out the 90, so it stays refused even
  // when the store can be read again. An absent or unreadable stored text does not hold the save
  // back.
  struct Case {
    const char* name;
    std::optional<std::string> stored, copy;  // under GameData and in the backup
    int32_t playedCoins;                      // what the game starts with
    bool savesOnceReadable;
  } cases[] = {
      {"the stored text is the backup's", GameDataToText(newer), GameDataToText(newer), 90, true},
      {"the stored text is newer than the backup", GameDataToText(newer), GameDataToText(older), 40, false},
      {"no backup, a stored text", GameDataToText(newer), std::nullopt, 0, false},
      {"nothing stored", std::nullopt, GameDataToText(older), 40, true},
      {"an unreadable stored text", std::string("{{{"), GameDataToText(older), 40, true},
  };
  for (const Case& c : cases) {
    UnreadableStore store;
    engine::MemoryKeyValueStore backup;
    if (c.stored) store.MemoryKeyValueStore::SetString(GameDataStorage::kKey, *c.stored);
    if (c.copy) backup.SetString(GameDataStorage::kBackupKey, *c.copy);
    engine::Log::Capture log;
    GameDataStorage storage;
    auto d = storage.Load(store, backup);
    EXPECT_EQ(d->currencies[0], c.playedCoins) << c.name;
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_NE(log.Lines()[0].find("\"GameData\" cannot be read right now (disk I/O error)"), std::string::npos) << log.Lines()[0];

    // Makes the tree differ from what was loaded, so the save has something new to write.
    d->currencies[1] = 5;  // played on
    std::string why;
    // Writes to this store would succeed; the save is refused because the text it would replace
    // has not been read.
    EXPECT_FALSE(storage.Save(store, backup, *d, &why)) << c.name;
    EXPECT_NE(why.find("cannot be read to check it"), std::string::npos) << why;
    store.failing = false;  // readable again
    bool saved = storage.Save(store, backup, *d, &why);
    EXPECT_EQ(saved, c.savesOnceReadable) << c.name << ": " << why;
    if (saved) {
      EXPECT_EQ(store.GetString(GameDataStorage::kKey), GameDataToText(*d)) << c.name;
      // The broken text turns out to be broken only on this later read, so it is Save, not Load,
      // that has to put it aside.
      if (c.stored && *c.stored == "{{{") {
        EXPECT_EQ(store.GetString(GameDataStorage::kUnreadableKey), "{{{");
      }
    } else {
      // After a refusal both stores hold what they held before, so neither the newer save nor the
      // older backup is lost.
      EXPECT_EQ(store.GetString(GameDataStorage::kKey), *c.stored) << c.name;
      EXPECT_NE(why.find("is not overwritten"), std::string::npos) << why;
      EXPECT_EQ(backup.GetString(GameDataStorage::kBackupKey), c.copy.value_or("")) << c.name;
    }
  }
}

// No stored text but a backup: the game goes on from the backup, and the backup only ever takes
// a text the store has committed.
TEST_F(GameDataTest, AMissingTextWithABackupLoadsTheBackupAndKeepsItUntilTheStoreHasCommitted) {
  RefusingStore store;
  engine::MemoryKeyValueStore backup;
  GameData saved;
  saved.currencies = {300, 9, 0, 0};
  backup.SetString(GameDataStorage::kBackupKey, GameDataToText(saved));
  engine::Log::Capture log;
  GameDataStorage storage;
  auto d = storage.Load(store, backup);
  EXPECT_EQ(*d, saved);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("saved game \"GameData\" is missing and loaded the backup \"GameData.backup\" instead"),
            std::string::npos)
      << log.Lines()[0];

  // The first save fails in the main store, so the backup must still show 300 coins. If it took
  // the 250 first, the only confirmed save would be gone.
  d->currencies[0] = 250;
  store.refused = GameDataStorage::kKey;
  EXPECT_FALSE(storage.Save(store, backup, *d));
  EXPECT_EQ(backup.GetString(GameDataStorage::kBackupKey), GameDataToText(saved));
  store.refused.clear();
  EXPECT_TRUE(storage.Save(store, backup, *d));
  EXPECT_EQ(store.GetString(GameDataStorage::kKey), GameDataToText(*d));
  EXPECT_EQ(backup.GetString(GameDataStorage::kBackupKey), GameDataToText(*d));
}

TEST_F(GameDataTest, ADamagedTextIsNeverOverwrittenBeforeItIsKept) {
  RefusingStore store;
  engine::MemoryKeyValueStore backup;
  // Only the key for damaged texts is refused; the main key would take a write, so nothing but the
  // rule itself protects the damaged text there.
  store.refused = GameDataStorage::kUnreadableKey;
  store.MemoryKeyValueStore::SetString(GameDataStorage::kKey, "damaged");
  GameDataStorage storage;
  auto d = storage.Load(store, backup);
  std::string why;
  EXPECT_FALSE(storage.Save(store, backup, *d, &why));
  EXPECT_NE(why.find("cannot be kept under \"GameData.unreadable\""), std::string::npos) << why;
  EXPECT_EQ(store.GetString(GameDataStorage::kKey), "damaged");
  store.refused.clear();  // the store recovers
  // The same storage object still knows that a text waits to be kept, so this save first puts it
  // aside and then writes the new one.
  EXPECT_TRUE(storage.Save(store, backup, *d));
  EXPECT_EQ(store.GetString(GameDataStorage::kUnreadableKey), "damaged");
  EXPECT_EQ(store.GetString(GameDataStorage::kKey), GameDataToText(*d));
}

}  // namespace
