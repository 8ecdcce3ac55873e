/*
 * Checks that the content check accepts the shipped tables and configuration and reports
 * deliberate damage with the file and, where there is one, the place. The first test points the
 * content root at the shipped folder. The others fill a TempContent, damage or add files in it,
 * and then run CheckContentReport on the result. The report keeps two lists: `problems` for broken
 * rules and `missing` for content that is not there. RunContentCheck gives the findings as text
 * and a return value. Many expected lines and columns come from the shipped files, so editing
 * those files can move them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "config/ContentCheck.h"
#include "flow/Screens.h"
#include "config_fixture.h"

using namespace pinnet;

namespace {
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "  " + l + "\n";
  return s;
}

bool Has(const std::vector<std::string>& lines, const std::string& fragment) {
  for (const auto& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

// Replaces the first occurrence of `from` in a file of the content copy.
void Replace(const TempContent& c, const std::string& file, const std::string& from, const std::string& to) {
  // Only the first match changes, so the table cases that edit an id start `from` with a newline
  // and end it with a tab. "\n2\t1\t2\t" matches the row with id 2, but not one with id 12.
  std::string text = c.Read(file);
  auto at = text.find(from);
  // A fatal assertion returns from this helper only. The file then stays undamaged and the calling
  // test carries on to its own expectations.
  ASSERT_NE(at, std::string::npos) << from << " not in " << file;
  c.Write(file, text.replace(at, from.size(), to));
}

// Rewrites the cell `column` (0-based) of every row whose cell there is `from`; an empty `to`
// drops those rows.
void EditRows(const TempContent& c, const std::string& file, size_t column, const std::string& from,
              const std::string& to) {
  std::string text = c.Read(file), out;
  // `<=` lets a file that ends in a newline yield one last empty line, which puts that newline
  // back into `out`.
  for (size_t start = 0; start <= text.size();) {
    // On a last line without a newline, find gives npos. Clamped to the text size, it makes `end +
    // 1` pass the size, which ends the loop.
    size_t end = std::min(text.find('\n', start), text.size());
    std::vector<std::string> cells;
    for (size_t s = start;;) {
      // The next tab may belong to a later row, so it is clamped to the end of this one. Empty
      // cells are kept, and the columns still line up when the row is joined again.
      size_t tab = std::min(text.find('\t', s), end);
      cells.push_back(text.substr(s, tab - s));
      if (tab == end) break;
      s = tab + 1;
    }
    // `start > 0` spares the header line, and the size test keeps a short row from being read past
    // its last cell.
    bool hit = start > 0 && cells.size() > column && cells[column] == from;
    if (hit && to.empty()) {
      start = end + 1;
      continue;
    }
    if (hit) cells[column] = to;
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    // The newline goes before each row but the first, so a dropped row leaves no empty line
    // behind, which the check would report as a fault of its own.
    out += (out.empty() ? "" : "\n") + line;
    start = end + 1;
  }
  c.Write(file, out);
}

// Layer templates, asset lists, sounds and the scene are left out. Their absence goes to
// `missing`, so `problems` holds only what a test has damaged.
void CopyTablesAndConfiguration(const TempContent& c) {
  c.CopyShipped("CONFIG");
  c.CopyShipped("BUILTIN");
  c.CopyShipped("Names.txt");
}
}  // namespace

TEST(ContentCheck, ShippedTablesAndConfigurationFollowTheRules) {
  TempContent content;
  // Reads the shipped folder in place, without a copy. `content` is still needed: its constructor
  // has emptied the caches and its destructor restores the previous root.
  engine::Resources::SetRoot(PINNET_ASSETS_DIR);
  ContentReport report = CheckContentReport(ScreenClassNames());
  EXPECT_TRUE(report.problems.empty()) << Join(report.problems);
  // Pictures, sounds and templates may still be missing while the art is made.
  if (!report.missing.empty()) std::cout << report.missing.size() << " pieces of content are still missing\n";
}

TEST(ContentCheck, DamagedTableNamesTableLineAndColumn) {
  TempContent content;
  CopyTablesAndConfiguration(content);
  // Line 7 holds the row with ID 6; its third column is the item number.
  std::string text = content.Read("CONFIG/OutfitConfig.tsv");
  size_t line7 = 0;
  // Six newlines are passed, which leaves `line7` on the first character of the seventh line.
  for (int i = 1; i < 7; ++i) line7 = text.find('\n', line7) + 1;
  // The inner find ends the first cell and the outer one the second, so `col3` is where the third
  // cell begins.
  size_t col3 = text.find('\t', text.find('\t', line7) + 1) + 1;
  text.replace(col3, text.find('\t', col3) - col3, "x");
  content.Write("CONFIG/OutfitConfig.tsv", text);

  auto problems = CheckContentReport(ScreenClassNames()).problems;
  EXPECT_TRUE(Has(problems, "CONFIG/OutfitConfig line 7, column 3: 'x' is not an integer")) << Join(problems);
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(out, ScreenClassNames()), 1);
  EXPECT_NE(out.str().find("CONFIG/OutfitConfig line 7, column 3"), std::string::npos);
}

TEST(ContentCheck, BrokenRulesAreFound) {
  struct Case {
    const char* name;
    std::function<void(const TempContent&)> damage;
    const char* expected;
  } cases[] = {
      {"repeated id", [](auto& c) { Replace(c, "CONFIG/MakeupConfig.tsv", "\n2\t1\t2\t", "\n1\t1\t2\t"); },
       "CONFIG/MakeupConfig line 3, column 1: id 1 repeats the id of line 2"},
      {"empty line at the end", [](auto& c) { c.Write("CONFIG/WardrobeConfig.tsv", c.Read("CONFIG/WardrobeConfig.tsv") + "\n"); },
       "CONFIG/WardrobeConfig line 30, column 1: empty line"},
      {"missing cell", [](auto& c) { Replace(c, "CONFIG/OutfitConfig.tsv", "\n1\t1\t1\t0\t0\t120", "\n1\t1\t1\t0\t0"); },
       "CONFIG/OutfitConfig line 2, column 6: no cell for Score"},
      {"empty first cell", [](auto& c) { Replace(c, "CONFIG/OutfitConfig.tsv", "\n1\t1\t1\t0\t0\t120", "\n\t1\t1\t0\t0\t120"); },
       "CONFIG/OutfitConfig line 2, column 6: no cell for Score"},
      {"a type without items", [](auto& c) { EditRows(c, "CONFIG/MakeupConfig.tsv", 1, "5", ""); },
       "CONFIG/MakeupConfig: no Earrings item"},
      {"repeated type and number", [](auto& c) { Replace(c, "CONFIG/OutfitConfig.tsv", "\n2\t1\t2\t", "\n2\t1\t1\t"); },
       "CONFIG/OutfitConfig line 3, column 3: Hair 1 repeats line 2"},
      {"decoration type gap", [](auto& c) { Replace(c, "CONFIG/DecorationConfig.tsv", "Fluffy Rug\t1\t3\t", "Fluffy Rug\t1\t9\t"); },
       "room 1 has 5 types but no type 3"},
      {"room gap", [](auto& c) { EditRows(c, "CONFIG/DecorationConfig.tsv", 2, "2", "4"); },
       "CONFIG/DecorationConfig line 13: room 3 is never reached: room 2 has no slots"},
      {"coin decoration option", [](auto& c) { Replace(c, "CONFIG/DecorationConfig.tsv", "Cozy Bed\t1\t1\t1\t0\t0\t2", "Cozy Bed\t1\t1\t1\t0\t1\t2"); },
       "CONFIG/DecorationConfig line 2, column 7: option 2 payment 1 (Coin) costs nothing"},
      {"six daily rewards", [](auto& c) { Replace(c, "BUILTIN/GameConfig.json", "\"day\": 4,", "\"day\": 3,"); },
       "no daily reward for day 4"},
      {"daily item that is no row", [](auto& c) { Replace(c, "BUILTIN/GameConfig.json", "\"type\": \"Dress\", \"id\": 12", "\"type\": \"Dress\", \"id\": 13"); },
       "item Dress 13 is not a row of CONFIG/OutfitConfig"},
      {"no starting avatar", [](auto& c) {
         std::string t = c.Read("BUILTIN/GameConfig.json");
         // Every match has to change, since one avatar left at 0 would satisfy the rule. The loop
         // ends because the replacement no longer contains the search text, which is 15 characters
         // long.
         for (size_t at; (at = t.find("\"reachStar\": 0}")) != std::string::npos;) t.replace(at, 15, "\"reachStar\": 1}");
         c.Write("BUILTIN/GameConfig.json", t);
       },
       "no avatar with reachStar 0 or less"},
      {"store page that is no web address",
       [](auto& c) { Replace(c, "BUILTIN/GameConfig.json", "\"https://pinnet.example/store\"", "\"file:///etc/passwd\""); },
       "the store page 'file:///etc/passwd' is no address the game opens"},
      {"room without a configuration", [](auto& c) { Replace(c, "BUILTIN/GameConfig.json", "\"availableRoom\": 3", "\"availableRoom\": 4"); },
       "3 room configurations for 4 available rooms"},
      {"malformed configuration", [](auto& c) { Replace(c, "BUILTIN/ShopConfig.json", "\"freeCoinValue\": 100,", "\"freeCoinValue\": 100"); },
       "BUILTIN/ShopConfig line 3, column"},
      {"zero shop value", [](auto& c) { Replace(c, "BUILTIN/ShopConfig.json", "\"popularCooldown\": 1800", "\"popularCooldown\": 0"); },
       "BUILTIN/ShopConfig line 5: popularCooldown must be above 0"},
      {"empty name", [](auto& c) { Replace(c, "Names.txt", "\n", "\n\n"); }, "Names line 2: empty line"},
      {"missing table", [](auto& c) { c.Remove("CONFIG/DecorationConfig.tsv"); }, "CONFIG/DecorationConfig: the table is missing"},
  };
  for (const auto& k : cases) {
    // A new folder for each case keeps damage from adding up, and the emptied caches make the
    // check read the damaged files.
    TempContent content;
    CopyTablesAndConfiguration(content);
    k.damage(content);
    auto problems = CheckContentReport(ScreenClassNames()).problems;
    // One fault may break several rules, so the number of problems is not tested here.
    EXPECT_TRUE(Has(problems, k.expected)) << k.name << ": expected \"" << k.expected << "\" in\n" << Join(problems);
  }
}

TEST(ContentCheck, MissingPicturesAreReportedApartFromBrokenRules) {
  TempContent content;
  CopyTablesAndConfiguration(content);
  content.Write("art/ok.svg", "<svg/>");
  content.Write("ASSET/Thumbnail_Wardrobe.json", R"({"entries": [
  {"name": "Item_1", "sprite": "art/ok"},
  {"name": "Item_2", "sprite": "art/gone"},
  {"name": "Item_3", "template": "art/ok"}
]})");
  content.Write("UI/UIHome.json", R"({"name": "UIHome", "children": [
  {"name": "buttonBattle", "components": [{"type": "Image", "sprite": "art/ui/none"}]}
]})");
  ContentReport report = CheckContentReport(ScreenClassNames());
  EXPECT_TRUE(Has(report.missing, "ASSET/Thumbnail_Wardrobe line 3: sprite 'art/gone' of entry 'Item_2' is missing"))
      << Join(report.missing);
  // The list has no entry for item 5, so the message points to the table row that needs it.
  EXPECT_TRUE(Has(report.missing, "CONFIG/WardrobeConfig line 6: no sprite 'Item_5' in ASSET/Thumbnail_Wardrobe"));
  EXPECT_TRUE(Has(report.missing, "UI/UIHome line 2: sprite 'art/ui/none' is missing")) << Join(report.missing);
  EXPECT_TRUE(Has(report.missing, "ASSET/Outfit: the asset list is missing"));
  EXPECT_TRUE(Has(report.missing, "audio/Music: the sound"));
  EXPECT_TRUE(Has(report.missing, "UI/UICutscene: the layer template is missing"));
  // A sprite entry where a template stands is an authoring error, not missing art.
  EXPECT_TRUE(Has(report.problems, "ASSET/Thumbnail_Wardrobe line 4: entry 'Item_3' is a template")) << Join(report.problems);
  // Exactly one: none of the absent pictures, sounds and templates may slip into `problems`.
  EXPECT_EQ(report.problems.size(), 1u) << Join(report.problems);
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(out, ScreenClassNames()), 1);
}

// Every kind of JSON fault, in every file the check reads (the scene included), is a broken rule
// that names the file, line and column; none stops the check.
TEST(ContentCheck, EveryJsonFaultInEveryFileIsABrokenRuleWithItsPlace) {
  struct Case {
    const char* name;
    std::function<void(const TempContent&)> damage;
    // The overflow cases use 1e400 and 6e999, both beyond the largest double, about 1.8e308. In
    // the nesting case the 201st bracket is the first past the limit of 200, hence column 201.
    const char* expected;
  } cases[] = {
      {"number out of range in the configuration",
       [](auto& c) { Replace(c, "BUILTIN/GameConfig.json", "\"availableRoom\": 3", "\"availableRoom\": 1e400"); },
       "BUILTIN/GameConfig line 4, column 24: number overflow parsing '1e400'"},
      {"number out of range in a layer template",
       [](auto& c) { Replace(c, "UI/UILoading.json", "\"referenceSpeed\": 0.6", "\"referenceSpeed\": 6e999"); },
       "UI/UILoading line 5, column 49: number overflow parsing '6e999'"},
      {"broken scene", [](auto& c) { c.Write("Scene.json", "{ broken"); }, "Scene line 1, column 3: syntax error"},
      {"number out of range in the scene", [](auto& c) { Replace(c, "Scene.json", "\"volume\": 0.8", "\"volume\": 1e400"); },
       "Scene line 74, column 33: number overflow parsing '1e400'"},
      {"sound track volume that is no number", [](auto& c) { Replace(c, "Scene.json", "\"volume\": 0.8", "\"volume\": \"loud\""); },
       "Scene line 74: volume \"loud\" is not a number"},
      {"sound track without a clip", [](auto& c) { Replace(c, "Scene.json", "\"clip\": \"audio/Music\",", ""); },
       "Scene line 72: a track needs a \"clip\" path"},
      {"scene nested too deeply", [](auto& c) { c.Write("Scene.json", std::string(300, '[') + std::string(300, ']')); },
       "Scene line 1, column 201: nested deeper than 200 levels"},
      {"missing scene", [](auto& c) { c.Remove("Scene.json"); }, "Scene: the scene template is missing"},
  };
  for (const auto& k : cases) {
    TempContent content;
    CopyTablesAndConfiguration(content);
    content.CopyShipped("UI");
    content.CopyShipped("Scene.json");
    k.damage(content);
    ContentReport report = CheckContentReport(ScreenClassNames());
    // A scene that is absent is listed under `missing`, while damage inside a file breaks a rule,
    // so both lists are searched.
    std::vector<std::string> all = report.problems;
    all.insert(all.end(), report.missing.begin(), report.missing.end());
    EXPECT_TRUE(Has(all, k.expected)) << k.name << ": expected \"" << k.expected << "\" in\n" << Join(all);
    std::ostringstream out;
    EXPECT_NE(RunContentCheck(out, ScreenClassNames()), 0) << k.name;
  }
}
