/*
 * These tests run the static loaders of GameResources and the AssetData parser against files
 * written to a temporary content folder. Requests made before Initialise return null and leave no
 * trace; afterwards asset lists, JSON configurations and TSV tables load on demand and are kept.
 * The three kinds differ when the file is missing: a list is tried again, a configuration stays
 * null, and a table becomes an empty object that is kept. Because the loaders are static, each
 * test begins from its own TempContent and calls Initialise before it expects a result.
 */
#include <gtest/gtest.h>

#include "config/AssetData.h"
#include "config/DecorationConfig.h"
#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "config/ShopConfig.h"
#include "config_fixture.h"
#include "engine/Log.h"

using namespace pinnet;

namespace {
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"><rect width="8" height="8" fill="#f7a8c4"/></svg>)";
const char* kTemplate = R"({"name": "Hair_1"})";

// The files are written with their extensions, while asset entries refer to them without one, so
// "art/a" resolves to art/a.svg and "DOLL/Hair_1" to DOLL/Hair_1.json.
void WriteArt(const TempContent& c) {
  c.Write("art/a.svg", kSvg);
  c.Write("art/b.svg", kSvg);
  c.Write("art/c.svg", kSvg);
  c.Write("DOLL/Hair_1.json", kTemplate);
  c.Write("audio/Button.wav", "RIFF");
}
}  // namespace

TEST(GameResources, NothingBeforeInitialise) {
  TempContent content;
  WriteArt(content);
  content.Write("ASSET/UI.json", R"({"entries": [{"name": "Icon_Coin", "sprite": "art/a"}]})");
  content.Write("BUILTIN/ShopConfig.json", R"({"freeCoinValue": 100})");
  // The first line is taken as the header whatever it says, so this text yields one data row,
  // which the size check at the end of the test relies on.
  content.Write("CONFIG/OutfitConfig.tsv", "h\n1\t1\t1\t0\t0\t10");
  EXPECT_FALSE(GameResources::IsInitialized());
  EXPECT_EQ(GameResources::Load("UI"), nullptr);
  EXPECT_EQ(GameResources::BuiltIn<ShopConfig>(), nullptr);
  EXPECT_EQ(GameResources::Config<OutfitConfig>(), nullptr);
  // Nothing was cached by the early requests.
  GameResources::Initialise();
  EXPECT_TRUE(GameResources::IsInitialized());
  ASSERT_NE(GameResources::Load("UI"), nullptr);
  ASSERT_NE(GameResources::BuiltIn<ShopConfig>(), nullptr);
  EXPECT_EQ(GameResources::BuiltIn<ShopConfig>()->FreeCoinValue(), 100);
  EXPECT_EQ(GameResources::Config<OutfitConfig>()->Data().size(), 1u);
}

TEST(GameResources, AListIsLoadedOnceAndAMissingListIsTriedAgain) {
  TempContent content;
  WriteArt(content);
  GameResources::Initialise();
  content.Write("ASSET/UI.json", R"({"entries": [{"name": "Icon_Coin", "sprite": "art/a"}]})");
  auto first = GameResources::Load("UI");
  ASSERT_NE(first, nullptr);
  content.Remove("ASSET/UI.json");
  // The file is already gone, so an equal pointer can only come from the kept list.
  EXPECT_EQ(GameResources::Load("UI"), first);  // kept, not read again

  EXPECT_EQ(GameResources::Load("Themes"), nullptr);
  content.Write("ASSET/Themes.json", R"({"entries": [{"name": "Background_1", "sprite": "art/b"}]})");
  auto later = GameResources::Load("Themes");  // not remembered as missing
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later->Get<engine::Sprite>("Background_1"), nullptr);
}

TEST(GameResources, MissingConfigurationStaysNoneAndMissingTableIsEmpty) {
  TempContent content;
  GameResources::Initialise();
  // The lookup is meant to fail here, so logging is muted around it. The switch is global and has
  // to be turned off again for the later steps.
  engine::Log::SetQuiet(true);
  EXPECT_EQ(GameResources::BuiltIn<GameConfig>(), nullptr);
  engine::Log::SetQuiet(false);
  content.Write("BUILTIN/GameConfig.json", "{}");
  // A valid file now exists, yet the earlier null is the answer that was kept. Asset lists behave
  // the other way round.
  EXPECT_EQ(GameResources::BuiltIn<GameConfig>(), nullptr);  // not looked up again

  auto table = GameResources::Config<DecorationConfig>();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->Data().empty());
  content.Write("CONFIG/DecorationConfig.tsv", "h\n1\tBed\t1\t1\t1\t0\t0\t0");
  EXPECT_EQ(GameResources::Config<DecorationConfig>(), table);  // the empty table is kept
  // Each table class has its own document.
  EXPECT_NE(static_cast<const void*>(GameResources::Config<OutfitConfig>().get()),
            static_cast<const void*>(GameResources::Config<MakeupConfig>().get()));
}

TEST(AssetData, EmptyEntriesAreSkippedAndTheFirstOfTwoNamesWins) {
  TempContent content;
  WriteArt(content);
  GameResources::Initialise();
  content.Write("ASSET/UI.json", R"({"entries": [
    {"name": "Icon_Coin", "sprite": "art/a"},
    null,
    {"name": "Icon_Star", "sprite": "art/b"},
    {"name": "Icon_Coin", "sprite": "art/c"},
    {"name": "Hair_1", "template": "DOLL/Hair_1"},
    {"name": "Button", "sound": "audio/Button"}
  ]})");
  auto list = GameResources::Load("UI");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->size(), 6u);
  // The null entry keeps its slot instead of being dropped. That is why the size is 6 and
  // Icon_Star has index 2, the same position as in the JSON.
  EXPECT_EQ((*list)[1], nullptr);
  EXPECT_EQ(list->assetIndexs.at("Icon_Star"), 2);
  EXPECT_EQ(list->assetIndexs.at("Icon_Coin"), 0);
  ASSERT_NE(list->Get<engine::Sprite>("Icon_Star"), nullptr);
  EXPECT_EQ(list->Get<engine::Sprite>("Icon_Star")->path, "art/b");
  EXPECT_EQ(list->Get<engine::Sprite>("Icon_Coin")->path, "art/a");
  // Of the wrong kind, or not in the list: none.
  EXPECT_EQ(list->Get<engine::Template>("Icon_Star"), nullptr);
  // Hair_1 is in the list, but as a template. The requested type must match the kind of entry,
  // otherwise the result is the same null as for an unknown name.
  EXPECT_EQ(list->Get<engine::Sprite>("Hair_1"), nullptr);
  ASSERT_NE(list->Get<engine::Template>("Hair_1"), nullptr);
  EXPECT_EQ(list->Get<engine::Template>("Hair_1")->name(), "Hair_1");
  EXPECT_NE(list->Get<engine::AudioClip>("Button"), nullptr);
  EXPECT_EQ(list->Get<engine::Sprite>("Icon_Heart"), nullptr);
}

TEST(AssetData, MalformedEntriesBecomeEmptySlotsAndAreReported) {
  engine::Json json = engine::Json::parse(R"({"entries": [
    {"name": "A", "sprite": "art/a", "sound": "audio/a"},
    {"sprite": "art/b"},
    {"name": "C", "sprite": "art/c"},
    7
  ]})");
  std::vector<JsonIssue> issues;
  auto list = AssetData::FromJson(json, &issues);
  ASSERT_NE(list, nullptr);
  // FromJson is called directly here, so this step is run by hand before the name index is read.
  list->OnAfterDeserialize();
  ASSERT_EQ(list->size(), 4u);  // positions stay fixed
  EXPECT_EQ((*list)[0], nullptr);
  EXPECT_EQ((*list)[1], nullptr);
  EXPECT_EQ(list->assetIndexs.at("C"), 2);
  // One issue per bad entry, in entry order: entry 0 has both a sprite and a sound, entry 1 has no
  // name, and entry 3 is a number instead of an object. The first two point at the name, the last
  // at the entry itself.
  ASSERT_EQ(issues.size(), 3u);
  EXPECT_EQ(issues[0].pointer, "/entries/0/name");
  EXPECT_EQ(issues[1].pointer, "/entries/1/name");
  EXPECT_EQ(issues[2].pointer, "/entries/3");
  // A root that is an array gives no list at all, unlike a bad entry, which costs only its own
  // slot. The issue list may be null.
  EXPECT_EQ(AssetData::FromJson(engine::Json::parse("[1]"), nullptr), nullptr);
}
