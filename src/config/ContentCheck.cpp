/*
 * Reads the game's content without playing it and collects two lists of messages: broken rules,
 * and pictures, sounds or templates that are missing. A Checker loads the four tables and two
 * configuration assets, applies their rules, then loads the asset lists and asks them for the
 * entries that the tables and configurations imply. Templates are walked recursively, so what they
 * name is looked up as well. The steps share one report and the loaded data, so tables and
 * configurations must be loaded before the lists are questioned, and wholly missing lists are
 * summed up last. The free functions at the end run one Checker and return, merge or print its
 * report.
 */
#include "config/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "config/AssetData.h"
#include "config/Constant.h"
#include "config/DecorationConfig.h"
#include "config/Enums.h"
#include "config/GameConfig.h"
#include "config/ItemConfig.h"
#include "config/JsonRead.h"
#include "config/ShopConfig.h"
#include "engine/App.h"
#include "engine/Resources.h"

namespace pinnet {
namespace {

using engine::Json;

// Every music track and effect the game plays by name.
constexpr const char* kSounds[] = {"Music", "Battle", "Button", "Toggle", "Toast", "Tick", "Selection",
                                   "Clap",  "Bright", "Win",    "Lose",   "Count", "Received"};

// The lists the game looks entries up in.
constexpr const char* kLists[] = {"UI",     "Themes",           "Misc",           "Outfit",
                                  "MakeUp", "Thumbnail_Outfit", "Thumbnail_MakeUp", "Thumbnail_Wardrobe",
                                  "Thumbnail_Decoration"};

// Upper end of the days a daily reward may name, and also the number of days that must each have
// an entry.
constexpr int kDailyDays = 7;
// The guided first dress-up points at these buttons of the lists.
constexpr int kGuideHair = 3, kGuideDress = 4, kGuideShoes = 2, kGuideEyes = 3, kGuideLip = 3;

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string At(const std::string& file, int line, int column = 0) {
  std::string s = file;
  if (line > 0) s += " line " + std::to_string(line);
  if (column > 0) s += ", column " + std::to_string(column);
  return s;
}

// True when s ends with the suffix, ignoring case: for "buttonSprite" and "sprite" the comparison
// starts at index 12 - 6 = 6. The length test must come first, because the unsigned subtraction
// would wrap for a shorter s.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  // The casts to unsigned char are needed because tolower is undefined for negative values, which
  // a plain char can hold for bytes above 127.
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
        std::tolower(static_cast<unsigned char>(suffix[i])))
      return false;
  return true;
}

// None when the file is not found and also when it cannot be read. A file that is there but empty
// gives an empty string instead, which then goes on to the parser.
std::optional<std::string> ReadResource(std::string_view path, std::initializer_list<const char*> extensions) {
  auto file = engine::Resources::Find(path, extensions);
  if (!file) return std::nullopt;
  std::string text;
  if (!engine::Resources::ReadFile(*file, text)) return std::nullopt;
  return text;
}

// Only looks for a file with one of the kind's extensions; nothing is loaded or decoded. The
// switch has no default, so a new kind needs its own case here, or it falls through to false.
bool Exists(AssetKind kind, std::string_view path) {
  switch (kind) {
    case AssetKind::Sprite: return engine::Resources::Find(path, {".svg", ".png"}).has_value();
    case AssetKind::Sound: return engine::Resources::Find(path, {".wav", ".ogg"}).has_value();
    case AssetKind::Template: return engine::Resources::Find(path, {".json"}).has_value();
  }
  return false;
}

// A parsed JSON file with the line of every value.
struct JsonFile {
  std::string path;  // resource path
  std::string text;
  Json json;
  // Set by ParseJson after a successful parse. Until then Line gives 0 and messages carry the path
  // alone.
  std::unique_ptr<JsonLines> lines;
  int Line(const std::string& pointer) const { return lines ? lines->LineOf(pointer) : 0; }
};

// A table with the text line of each loaded row.
template <class T>
struct Table {
  std::shared_ptr<T> doc = std::make_shared<T>();
  // Filled by LoadTable from the first cell of each line. The row objects do not carry their line,
  // so the later checks come here with the row's id.
  std::unordered_map<int32_t, int> lineOfId;
  // Stays false for a missing or empty table. The later checks test it first, so such a table
  // gives one message instead of one for every rule that depends on it.
  bool present = false;
  int Line(int32_t id) const {
    auto it = lineOfId.find(id);
    return it == lineOfId.end() ? 0 : it->second;
  }
  std::string Path() const { return doc->ResourcePath(); }
};

// What is known of one asset list. It has three states: exists is false (no readable file), exists
// is true with null data (the file did not parse or is no list), and exists is true with data that
// can be searched.
struct ListInfo {
  bool exists = false;
  std::shared_ptr<AssetData> data;
  JsonFile file;
  // Expected entries while the list is missing: counted, a few named.
  int expectedWhileMissing = 0;
  // The first three names asked for while the list was missing, quoted in the summary message.
  std::vector<std::string> examples;
  std::set<std::string> expected;  // each name is checked once (the wardrobe reuses outfit looks)
};

// One run over the content. The report and the sets of names and templates already seen build up
// during Run, so an object serves for a single run.
class Checker {
 public:
  // Keeps a reference to the caller's vector, which must outlive this object.
  explicit Checker(const std::vector<std::string>& layerClasses) : layerClasses_(layerClasses) {}

  // The order matters. CheckGameConfig compares with the outfit and decoration tables, and
  // ExpectEntries needs the lists to be loaded, or it would count each expected entry as belonging
  // to a missing list. ReportMissingLists uses the counts that ExpectEntries leaves behind.
  ContentReport Run() {
    LoadTable(outfits_);
    LoadTable(makeups_);
    LoadTable(wardrobe_);
    LoadTable(decorations_);
    game_ = LoadConfig<GameConfig>(gameFile_);
    shop_ = LoadConfig<ShopConfig>(shopFile_);
    CheckItems(outfits_, Modes::DressUp);
    CheckItems(makeups_, Modes::MakeUp);
    CheckItems(wardrobe_, Modes::DressUp);
    CheckOutfitRules();
    CheckDecorations();
    CheckGameConfig();
    CheckShopConfig();
    CheckNames();
    LoadLists();
    ExpectEntries();
    CheckLayers();
    CheckScene();
    CheckSounds();
    ReportMissingLists();
    // Moves the report out, so report_ must not be used after this.
    return std::move(report_);
  }

 private:
  const std::vector<std::string>& layerClasses_;
  ContentReport report_;
  Table<OutfitConfig> outfits_;
  Table<MakeupConfig> makeups_;
  Table<WardrobeConfig> wardrobe_;
  Table<DecorationConfig> decorations_;
  JsonFile gameFile_, shopFile_;
  std::shared_ptr<GameConfig> game_;
  std::shared_ptr<ShopConfig> shop_;
  // Ordered by list name, which gives the summary of missing lists a stable order.
  std::map<std::string, ListInfo> lists_;
  // Resource paths of the templates already walked. It keeps shared templates from being reported
  // twice and ends the recursion when templates refer to each other in a circle.
  std::set<std::string> walkedTemplates_;

  // Records a broken rule. Entries here make RunContentCheck return 1, while entries added through
  // Missing alone make it return 2.
  void Problem(std::string line) { report_.problems.push_back(std::move(line)); }
  void Missing(std::string line) { report_.missing.push_back(std::move(line)); }

  // ---- tables

  template <class T>
  void LoadTable(Table<T>& t) {
    // Loads one table and adds the checks that Load does not make: a missing text, the header
    // titles and the number of cells in each line. It also fills lineOfId, on which the messages
    // of all later table checks depend.
    T& doc = *t.doc;
    // The problems are copied into the report below, so writing them to the log as well would show
    // them twice.
    doc.SetLogProblems(false);
    std::string text = doc.GetDataFromResources();
    std::string path = doc.ResourcePath();
    // Load returns without a problem when the text is empty, so that case has to be caught and
    // reported here.
    if (CSVReader::Trim(text).empty()) {
      Problem(path + ": the table is missing or empty");
      return;
    }
    t.present = true;
    doc.Load();
    for (const auto& p : doc.Problems()) Problem(doc.FormatProblem(p));

    // An empty row built just to ask for the column names the class declares; it is never filled.
    typename T::RowType probe;
    std::vector<std::string> names = probe.ColumnNames();
    int columns = static_cast<int>(names.size());

    // The header names the columns in order.
    std::string_view header = CSVReader::Trim(std::string_view(text).substr(0, text.find('\n')));
    std::vector<std::string> titles;
    // Splits at tabs and always adds the piece after the last one. For "a<tab>b" start is 0 and
    // the tab is at 1, then start is 2 and no tab is found, so "b" is added and the loop ends.
    for (size_t start = 0;;) {
      size_t tab = header.find('\t', start);
      titles.emplace_back(header.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    // Compares number, order and exact spelling of the titles. Cells are bound to fields by
    // position, so swapped titles suggest that the data below them is swapped as well.
    if (titles != names) {
      std::string expected;
      for (const auto& n : names) expected += (expected.empty() ? "" : ", ") + n;
      Problem(At(path, 1) + ": the header should name the columns " + expected);
    }

    // A second pass over the text. ReadData accepts lines that are too short or too long, so the
    // cell count of each line is compared with the declared columns here.
    CSVReader reader(text);
    for (int r = 0; r < reader.TotalRow(); ++r) {
      const auto& cells = *reader.GetRowData(r);
      int line = CSVReader::LineOfRow(r);
      if (cells.size() == 1 && cells[0].empty()) continue;  // reported by the load
      int n = static_cast<int>(cells.size());
      // With 5 cells of 6 the message points at column 6 and names names[5], the first column that
      // has no cell. Further missing columns are covered by the counts in the same message.
      if (n < columns) {
        Problem(At(path, line, n + 1) + ": no cell for " + names[static_cast<size_t>(n)] + " (" + std::to_string(n) +
                " of " + std::to_string(columns) + " cells; an empty first cell is lost to trimming)");
      } else if (n > columns) {
        Problem(At(path, line, columns + 1) + ": extra cell " + Quote(cells[static_cast<size_t>(columns)]) + " (" +
                std::to_string(columns) + " columns)");
      }
      // Reads the id from the raw cell. A line whose first cell is no integer gets no entry, and
      // emplace keeps the first line when an id comes up again.
      if (auto id = CSVRow::ParseInt(CSVRow::Unescape(cells[0]))) t.lineOfId.emplace(*id, line);
    }
  }

  template <class E>
  static std::string TypeList() {
    std::string s;
    for (const auto& [v, name] : EnumEntries<E>()) s += (s.empty() ? "" : ", ") + std::string(name);
    return s;
  }

  // Checks the rows of an outfit, make-up or wardrobe table. The mode decides which enum the type
  // numbers are read against; the wardrobe is checked with the dress-up types.
  template <class T>
  void CheckItems(const Table<T>& t, Modes mode) {
    if (!t.present) return;
    const std::string path = t.Path();
    bool outfit = mode == Modes::DressUp;
    // Item type and item number together identify an item, so this pair, not the row id, is the
    // key for finding repeats.
    std::map<std::pair<int32_t, int32_t>, int> firstLine;
    std::map<int32_t, int> perType;
    for (const auto& row : t.doc->Data()) {
      int line = t.Line(row->ID());
      std::string_view typeName = ItemTypeName(mode, row->ItemType());
      // An empty name means the type number is unknown for this mode. Such a row is not counted in
      // perType, and the repeat check below skips its message too, so one wrong type is not
      // reported twice.
      if (typeName.empty()) {
        Problem(At(path, line, 2) + ": item type " + std::to_string(row->ItemType()) + " is not one of " +
                (outfit ? TypeList<Outfits>() : TypeList<MakeUps>()) + " (1 to " +
                std::to_string(outfit ? EnumCount<Outfits>() : EnumCount<MakeUps>()) + ")");
      } else {
        ++perType[row->ItemType()];
      }
      if (row->ItemID() < 1)
        Problem(At(path, line, 3) + ": item number " + std::to_string(row->ItemID()) +
                " (number 0 is a slot's default look and is no row; items start at 1)");
      // The enum value may come from a number that has no enumerator, so it is tested and printed
      // as an integer.
      int32_t pay = ToInt(row->PaymentType());
      if (!IsDeclared<PaymentTypes>(pay))
        Problem(At(path, line, 4) + ": payment type " + std::to_string(pay) + " is not one of Free 0, Coin 1, Video 2, Reward 3");
      // A Coin item with price 0 gets only this message. With price -5 it gets this one and the
      // one for a negative price.
      if (row->PaymentType() == PaymentTypes::Coin && row->Price() <= 0)
        Problem(At(path, line, 5) + ": a Coin item needs a price above 0");
      if (row->Price() < 0) Problem(At(path, line, 5) + ": negative price " + std::to_string(row->Price()));
      if (row->Score() < 0) Problem(At(path, line, 6) + ": negative score " + std::to_string(row->Score()));
      if (std::is_same_v<T, MakeupConfig> && row->PaymentType() == PaymentTypes::Reward)
        Problem(At(path, line, 4) + ": a Reward make-up item can never be obtained (rewards give outfit items only)");
      auto key = std::pair{row->ItemType(), row->ItemID()};
      if (auto [it, fresh] = firstLine.emplace(key, line); !fresh && !typeName.empty())
        Problem(At(path, line, 3) + ": " + std::string(typeName) + " " + std::to_string(row->ItemID()) +
                " repeats line " + std::to_string(it->second) + "; only the first is used");
    }
    // The wardrobe may leave types out; the outfit and make-up tables need every type.
    if (std::is_same_v<T, WardrobeConfig>) return;
    // A generic lambda, because the entry lists of the two enums have different types. It looks
    // for each enumerator in perType, which holds only the types that at least one row uses.
    auto needAll = [&](auto entries) {
      for (const auto& [v, name] : entries)
        if (!perType.count(ToInt(v)))
          Problem(path + ": no " + std::string(name) +
                  " item; every type needs at least one (new games, the lists and the opponent draw from each)");
    };
    if (outfit) needAll(EnumEntries<Outfits>());
    else needAll(EnumEntries<MakeUps>());
  }

  // The guided dress-up points at list buttons by number, so a list must be at least that long: 2
  // hair items where 3 are needed gives a message, 3 or more give none.
  void NeedGuideItems(const std::string& path, const ItemConfig& doc, int32_t type, std::string_view name, int count) {
    int have = static_cast<int>(doc.GetItems(type).size());
    if (have < count)
      Problem(path + ": " + std::to_string(have) + " " + std::string(name) + " items; the guided first dress-up needs " +
              std::to_string(count));
  }

  void CheckOutfitRules() {
    if (outfits_.present) {
      const auto& doc = *outfits_.doc;
      const std::string path = outfits_.Path();
      NeedGuideItems(path, doc, ToInt(Outfits::Hair), "Hair", kGuideHair);
      NeedGuideItems(path, doc, ToInt(Outfits::Dress), "Dress", kGuideDress);
      NeedGuideItems(path, doc, ToInt(Outfits::Shoes), "Shoes", kGuideShoes);
      // After the guided battle a player owns only the free items and must still be able to
      // submit: shoes, and a top with a bottom or a dress.
      auto hasFree = [&](Outfits t) {
        for (const auto& r : doc.GetItems(t))
          if (r->PaymentType() == PaymentTypes::Free) return true;
        return false;
      };
      // Shoes are needed in either case, then one complete way to dress. Free shoes and a free top
      // without a free bottom or dress still fail.
      if (!hasFree(Outfits::Shoes) || !((hasFree(Outfits::Top) && hasFree(Outfits::Bottom)) || hasFree(Outfits::Dress)))
        Problem(path + ": a new player owns no free shoes and top with bottom (or dress), so cannot enter a battle");
    }
    if (makeups_.present) {
      NeedGuideItems(makeups_.Path(), *makeups_.doc, ToInt(MakeUps::Eyes), "Eyes", kGuideEyes);
      NeedGuideItems(makeups_.Path(), *makeups_.doc, ToInt(MakeUps::Lip), "Lip", kGuideLip);
    }
  }

  // Looks at each row by itself first, then at the whole set: types without gaps inside a room,
  // and rooms without gaps from room 1.
  void CheckDecorations() {
    if (!decorations_.present) return;
    const auto& doc = *decorations_.doc;
    const std::string path = decorations_.Path();
    std::map<std::pair<int32_t, int32_t>, int> firstLine;
    // Line of the first row of each room, used to place messages that concern the room as a whole.
    std::map<int32_t, int> roomLine;
    for (const auto& row : doc.Data()) {
      int line = decorations_.Line(row->ID());
      roomLine.emplace(row->Room(), line);
      if (CSVReader::Trim(row->Name()).empty()) Problem(At(path, line, 2) + ": the slot has no name for its task card");
      if (row->Room() < 1) Problem(At(path, line, 3) + ": room " + std::to_string(row->Room()) + " (rooms start at 1)");
      if (row->Type() < 1) Problem(At(path, line, 4) + ": type " + std::to_string(row->Type()) + " (types start at 1)");
      if (row->Star() < 0) Problem(At(path, line, 5) + ": negative star price " + std::to_string(row->Star()));
      for (int option = 1; option <= 3; ++option) {
        int32_t pay = row->OptionPayment(option);
        // The three option payments stand in columns 6 to 8, so option 2 is reported at column 7.
        int column = 5 + option;
        std::string what = "option " + std::to_string(option) + " payment " + std::to_string(pay);
        // Values above 3 are no payment type at all, while 1 and 3 are real types that do not work
        // here. Negative values pass this test because they mean that the option is absent.
        if (pay > ToInt(PaymentTypes::Reward))
          Problem(At(path, line, column) + ": " + what + " is not a payment type (negative = no option, 0 Free, 2 Video)");
        else if (pay == ToInt(PaymentTypes::Coin) || pay == ToInt(PaymentTypes::Reward))
          Problem(At(path, line, column) + ": " + what + " (" + std::string(EnumName<PaymentTypes>(pay)) +
                  ") costs nothing on the decoration screen; write 0 (Free) or 2 (Video)");
      }
      // Options 2 and 3 may be absent, option 1 may not.
      if (row->OptionPayment1() < 0)
        Problem(At(path, line, 6) + ": the slot needs option 1 (an unlocked slot shows it and its task card shows its picture)");
      if (auto [it, fresh] = firstLine.emplace(std::pair{row->Room(), row->Type()}, line); !fresh)
        Problem(At(path, line, 4) + ": room " + std::to_string(row->Room()) + " type " + std::to_string(row->Type()) +
                " repeats line " + std::to_string(it->second) + "; only the first is used");
    }
    for (const auto& [room, types] : doc.decorations()) {
      // The types are distinct keys, so n of them fill 1 to n exactly when none of those numbers
      // is missing. Types 1, 2 and 4 give n = 3, and the message says there is no type 3.
      int32_t n = static_cast<int32_t>(types.size());
      for (int32_t t = 1; t <= n; ++t)
        if (!types.count(t)) {
          Problem(At(path, roomLine[room]) + ": room " + std::to_string(room) + " has " + std::to_string(n) +
                  " types but no type " + std::to_string(t) + " (types run from 1 to the number of slots, without gaps)");
          // Reports only the first gap of a room.
          break;
        }
    }
    // The next room number that should come up; the walk relies on decorations() giving the rooms
    // in rising order. With rooms 1, 2 and 4, room 4 is reported because 3 was expected.
    int32_t expect = 1;
    for (const auto& [room, types] : doc.decorations()) {
      // Rooms below 1 were already reported row by row.
      if (room < 1) continue;
      if (room != expect)
        Problem(At(path, roomLine[room]) + ": room " + std::to_string(room) + " is never reached: room " +
                std::to_string(expect) + " has no slots (rooms open one after the other from room 1)");
      // Continues from the room that was found, so one gap gives one message and not one for each
      // later room.
      expect = room + 1;
    }
  }

  // ---- configuration assets

  template <class T>
  std::shared_ptr<T> LoadConfig(JsonFile& file) {
    // Returns null when the file is missing or is not valid JSON, with the reason already
    // reported; the checks of that configuration then do nothing. Issues found by FromJson are
    // added to the report, and whatever value it returned is still passed on.
    file.path = std::string(Constant::BUILTIN_PATH) + T::kClassName;
    auto text = ReadResource(file.path, {".json"});
    if (!text) {
      Problem(file.path + ": the configuration asset is missing");
      return nullptr;
    }
    // The text must be in the file object before ParseJson, which both parses it and builds the
    // line lookup from it.
    file.text = std::move(*text);
    if (!ParseJson(file)) return nullptr;
    std::vector<JsonIssue> issues;
    auto value = T::FromJson(file.json, &issues);
    for (const auto& i : issues) Problem(At(file.path, file.Line(i.pointer)) + ": " + Describe(i.pointer) + i.message);
    return value;
  }

  // Turns a JSON pointer into a readable prefix: "/profileConfigs/0/id" becomes
  // "profileConfigs/0/id: ". The pointer of the whole document is empty and gives no prefix.
  static std::string Describe(const std::string& pointer) { return pointer.empty() ? "" : pointer.substr(1) + ": "; }

  // Needs path and text to be set. On failure it reports the parser's line and column and leaves
  // json and lines as they were.
  bool ParseJson(JsonFile& file) {
    engine::JsonError error;
    auto json = engine::ParseJson(file.text, &error);
    if (!json) {
      Problem(At(file.path, error.line, error.column) + ": " + error.message);
      return false;
    }
    file.json = std::move(*json);
    file.lines = std::make_unique<JsonLines>(file.text);
    return true;
  }

  void CheckGameConfig() {
    if (!game_) return;
    const GameConfig& g = *game_;
    const JsonFile& f = gameFile_;
    // Makes the start of a message from a JSON pointer: the file's path, the line of that value if
    // known, then a colon.
    auto at = [&](const std::string& pointer) { return At(f.path, f.Line(pointer)) + ": "; };
    if (g.rewardStars < 1) Problem(at("/rewardStars") + "a won battle should pay at least 1 star");
    if (g.rewardCoin.x < 0 || g.rewardCoin.y < 0) Problem(at("/rewardCoin") + "battle coin rewards are never negative");
    if (g.availableRoom < 1) Problem(at("/availableRoom") + "availableRoom must be at least 1");

    // Rooms: the entry for room k stands at position k, one per available room.
    if (static_cast<int>(g.roomConfigs.size()) < g.availableRoom)
      Problem(at("/roomConfigs") + std::to_string(g.roomConfigs.size()) + " room configurations for " +
              std::to_string(g.availableRoom) + " available rooms");
    for (size_t i = 0; i < g.roomConfigs.size(); ++i) {
      const RoomConfig& r = g.roomConfigs[i];
      std::string p = "/roomConfigs/" + std::to_string(i);
      // Positions count from 1 and the index from 0. An entry at index 2 with id 5 is reported as
      // room configuration 3 with id 5.
      if (r.id != static_cast<int32_t>(i + 1))
        Problem(at(p + "/id") + "room configuration " + std::to_string(i + 1) + " has id " + std::to_string(r.id) +
                "; rooms are looked up by position, so the entry for room k stands at position k");
      if (CSVReader::Trim(r.name).empty()) Problem(at(p + "/name") + "room " + std::to_string(i + 1) + " has no name");
      if (r.coinReward < 0) Problem(at(p + "/coinReward") + "negative coin reward");
    }
    // Compares both ways: a room that is available but has no slots, and slots of a room beyond
    // availableRoom. The second kind is reported at the decoration table, where those rows stand.
    if (decorations_.present) {
      const auto& doc = *decorations_.doc;
      for (int32_t room = 1; room <= g.availableRoom; ++room)
        if (doc.GetTotalDecorationNumber(room) == 0)
          Problem(at("/availableRoom") + "room " + std::to_string(room) + " is available but " +
                  decorations_.Path() + " has no slots for it");
      for (const auto& [room, types] : doc.decorations())
        if (room > g.availableRoom)
          Problem(At(decorations_.Path(), decorations_.Line(types.begin()->second->ID())) + ": room " +
                  std::to_string(room) + " is never opened (" + f.path + " availableRoom is " +
                  std::to_string(g.availableRoom) + ")");
    }

    // Daily rewards: one entry for each of days 1 to 7.
    std::map<int32_t, size_t> dayAt;
    // Only days within range are recorded in dayAt. With days 1, 2, 3, 3, 5, 6, 8 the second 3 is
    // a repeat and 8 is out of range, so the loop that follows finds days 4 and 7 missing.
    for (size_t i = 0; i < g.dailyRewards.size(); ++i) {
      const DailyRewardConfig& d = g.dailyRewards[i];
      std::string p = "/dailyRewards/" + std::to_string(i);
      if (d.day < 1 || d.day > kDailyDays)
        Problem(at(p + "/day") + "day " + std::to_string(d.day) + " is never offered (days run 1 to 7)");
      else if (auto [it, fresh] = dayAt.emplace(d.day, i); !fresh)
        Problem(at(p + "/day") + "day " + std::to_string(d.day) + " repeats; only the first entry is used");
      if (d.rewardDatas.empty()) Problem(at(p) + "day " + std::to_string(d.day) + " gives nothing");
      for (size_t k = 0; k < d.rewardDatas.size(); ++k) CheckReward(d.rewardDatas[k], p + "/rewardDatas/" + std::to_string(k), at);
    }
    for (int32_t day = 1; day <= kDailyDays; ++day)
      if (!dayAt.count(day)) Problem(at("/dailyRewards") + "no daily reward for day " + std::to_string(day));

    if (CSVReader::Trim(g.defaultProfileName).empty()) Problem(at("/defaultProfileName") + "a fresh profile needs a name");

    // Avatars: looked up by position; thresholds in rising order (the pop-up names the first
    // locked one as the next goal); at least one free from the start.
    if (g.profileConfigs.empty()) Problem(at("/profileConfigs") + "no avatars");
    // Becomes true once some avatar needs no stars.
    bool startAvatar = false;
    for (size_t i = 0; i < g.profileConfigs.size(); ++i) {
      const ProfileConfig& p = g.profileConfigs[i];
      std::string ptr = "/profileConfigs/" + std::to_string(i);
      startAvatar = startAvatar || p.reachStar <= 0;
      if (p.id != static_cast<int32_t>(i + 1))
        Problem(at(ptr + "/id") + "avatar " + std::to_string(i + 1) + " has id " + std::to_string(p.id) +
                "; avatars are looked up by position, so the entry for id k stands at position k");
      // Equal thresholds are allowed: 0, 50, 50 passes, while in 0, 50, 30 the last one is
      // reported.
      if (i > 0 && p.reachStar < g.profileConfigs[i - 1].reachStar)
        Problem(at(ptr + "/reachStar") + "reachStar " + std::to_string(p.reachStar) + " is below the one before it (" +
                std::to_string(g.profileConfigs[i - 1].reachStar) + "); thresholds rise through the list");
    }
    // An empty list already has its own message above, so it is left out here.
    if (!g.profileConfigs.empty() && !startAvatar)
      Problem(at("/profileConfigs") + "no avatar with reachStar 0 or less, so a fresh profile has none");

    const std::string& url = g.privacyPolicyUrl;
    // rfind with position 0 can only match at the very start, so this is a test for a prefix. Only
    // the scheme is looked at, while the store page below goes through the engine's own test.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
      Problem(at("/privacyPolicyUrl") + "the privacy policy address " + Quote(url) + " is not a web address");
    if (!engine::App::IsOpenableURL(g.storeUrl))
      Problem(at("/storeUrl") + "the store page " + Quote(g.storeUrl) +
              " is no address the game opens (http:// or https://, a host, no spaces)");

    // Every reward-only outfit item must be given by some daily reward, or no one can get it.
    if (outfits_.present) {
      for (const auto& row : outfits_.doc->Data()) {
        if (row->PaymentType() != PaymentTypes::Reward) continue;
        bool given = false;
        // Type and number must both match, in any entry of any day. The message is placed at the
        // payment cell of the outfit row, since that cell is what demands a reward.
        for (const auto& d : g.dailyRewards)
          for (const auto& r : d.rewardDatas)
            given = given || (r.currency == Currencies::Item && r.type == row->ItemType() && r.id == row->ItemID());
        if (!given)
          Problem(At(outfits_.Path(), outfits_.Line(row->ID()), 4) + ": Reward item " +
                  std::string(EnumName<Outfits>(row->ItemType())) + " " + std::to_string(row->ItemID()) +
                  " is given by no daily reward, so no player can get it");
      }
    }
  }

  // Checks one reward of a day. p is its JSON pointer, and at is the caller's lambda that turns
  // pointers into places in the file.
  template <class AtFn>
  void CheckReward(const RewardData& r, const std::string& p, AtFn& at) {
    switch (r.currency) {
      case Currencies::Coin:
        if (r.quantity <= 0) Problem(at(p + "/quantity") + "a coin reward needs a quantity above 0");
        break;
      case Currencies::Item:
        // Item rewards are looked up in the outfit table only. When that table is missing the test
        // is skipped, as each item would seem unknown.
        if (outfits_.present && !outfits_.doc->GetItem(r.type, r.id))
          Problem(at(p) + "item " + std::string(EnumName<Outfits>(r.type)) + " " + std::to_string(r.id) + " is not a row of " +
                  outfits_.Path());
        if (r.quantity != 0) Problem(at(p + "/quantity") + "an item reward has no quantity");
        break;
      case Currencies::Star:
      // These currencies are valid in the file format but not as daily rewards, so they are
      // reported whatever their quantity is.
      case Currencies::AdBlock:
        Problem(at(p + "/currency") + "a daily " + std::string(EnumName(r.currency)) +
                " reward is shown but grants nothing (daily rewards grant coins and items)");
        break;
    }
  }

  void CheckShopConfig() {
    if (!shop_) return;
    const JsonFile& f = shopFile_;
    // The key serves twice, as the pointer for finding the line and as the name in the message.
    auto need = [&](const char* key, int32_t v) {
      if (v <= 0) Problem(At(f.path, f.Line(std::string("/") + key)) + ": " + key + " must be above 0");
    };
    need("freeCoinValue", shop_->freeCoinValue);
    need("freeCoinCooldown", shop_->freeCoinCooldown);
    need("popularCoinValue", shop_->popularCoinValue);
    need("popularCooldown", shop_->popularCooldown);
  }

  void CheckNames() {
    // Names are split at line feeds without trimming: every piece is shown as it stands.
    const std::string path = Constant::NAMES;
    auto text = engine::Resources::LoadText(path);
    if (!text) {
      Problem(path + ": the opponent names are missing");
      return;
    }
    // Counts lines along with the pieces, from 1; names counts only the pieces that raise no
    // message.
    int line = 1, names = 0;
    for (size_t start = 0;; ++line) {
      size_t end = text->find('\n', start);
      std::string_view name = std::string_view(*text).substr(start, end == std::string::npos ? std::string::npos : end - start);
      // The carriage return is tested before the surrounding space because Trim removes it too; in
      // the other order, a file with Windows line ends would be reported as having space around
      // its names.
      if (CSVReader::Trim(name).empty()) Problem(At(path, line) + ": empty line (it would be drawn as an empty name)");
      else if (name.find('\r') != std::string_view::npos) Problem(At(path, line) + ": carriage return in the name");
      else if (CSVReader::Trim(name) != name) Problem(At(path, line) + ": space around the name " + Quote(name));
      else ++names;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    if (names == 0) Problem(path + ": no names");
  }

  // ---- asset lists and what they name

  void LoadLists() {
    // Starts from the lists the game uses and adds each JSON file found in the folder, so
    // additional lists are checked as well. The set keeps a name found both ways from being loaded
    // twice.
    std::set<std::string> names(std::begin(kLists), std::end(kLists));
    // The filesystem calls get an error code, so a missing folder is passed over instead of
    // throwing.
    std::error_code ec;
    auto dir = engine::Resources::Root() / "ASSET";
    if (std::filesystem::is_directory(dir, ec))
      for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") names.insert(e.path().stem().string());
    for (const auto& name : names) {
      // Creates the entry and its path even when the file is missing, because Expect and
      // ReportMissingLists need both.
      ListInfo& info = lists_[name];
      info.file.path = std::string(Constant::ASSET_PATH) + name;
      auto text = ReadResource(info.file.path, {".json"});
      if (!text) continue;
      // Set before parsing. A list that is there but broken is reported for its own faults and not
      // as missing.
      info.exists = true;
      info.file.text = std::move(*text);
      if (!ParseJson(info.file)) continue;
      std::vector<JsonIssue> issues;
      info.data = AssetData::FromJson(info.file.json, &issues);
      for (const auto& i : issues) Problem(At(info.file.path, info.file.Line(i.pointer)) + ": " + i.message);
      if (!info.data) continue;
      // Builds the index by name. Without it the lookup by at() below would throw, and Expect
      // could not rely on Find.
      info.data->OnAfterDeserialize();
      for (size_t i = 0; i < info.data->objects.size(); ++i) {
        const auto& entry = info.data->objects[i];
        // An empty slot was reported as an issue if it was malformed. It keeps its position, so i
        // still matches the index in the JSON pointer.
        if (!entry) continue;
        std::string pointer = "/entries/" + std::to_string(i);
        int line = info.file.Line(pointer);
        // Gives the position of the first entry with this name. If positions 2 and 5 share a name,
        // position 5 finds 2 here and is reported; its file is still looked for below.
        int first = info.data->assetIndexs.at(entry->name);
        if (first != static_cast<int>(i)) {
          Problem(At(info.file.path, line) + ": entry " + Quote(entry->name) + " repeats line " +
                  std::to_string(info.file.Line("/entries/" + std::to_string(first))) + "; the first one is used");
        }
        std::string kind(AssetKindName(entry->kind));
        if (!Exists(entry->kind, entry->path)) {
          Missing(At(info.file.path, line) + ": " + kind + " " + Quote(entry->path) + " of entry " + Quote(entry->name) +
                  " is missing");
        } else if (entry->kind == AssetKind::Template) {
          WalkTemplate(entry->path);
        }
      }
    }
  }

  // Expects an entry of that kind in a list; `from` names what asks for it.
  void Expect(const std::string& list, const std::string& name, AssetKind kind, const std::string& from) {
    // The list name has to be one that LoadLists knows, as those in kLists are. An unknown one
    // would get a fresh entry here without a path for the messages.
    ListInfo& info = lists_[list];
    // A name is checked the first time it is asked for, so a message names only the first place
    // that needs it.
    if (!info.expected.insert(name).second) return;
    if (!info.exists) {
      // The count goes up each time, but only the values 0, 1 and 2 before the increment store an
      // example.
      if (info.expectedWhileMissing++ < 3) info.examples.push_back(name);
      return;
    }
    if (!info.data) return;  // its own problems are reported
    const AssetEntry* entry = info.data->Find(name);
    std::string kindName(AssetKindName(kind));
    // No entry at all counts as missing content, while an entry of another kind is a broken rule
    // and is placed at its line in the list.
    if (!entry) {
      Missing(from + ": no " + kindName + " " + Quote(name) + " in " + info.file.path);
    } else if (entry->kind != kind) {
      Problem(At(info.file.path, info.file.Line("/entries/" + std::to_string(info.data->assetIndexs.at(name)))) +
              ": entry " + Quote(name) + " is a " + std::string(AssetKindName(entry->kind)) + "; " + from +
              " needs a " + kindName);
    }
  }

  template <class T>
  void ExpectItems(const Table<T>& t, Modes mode, const char* visuals, const char* thumbnails) {
    // Each row asks for its look as a template and, if a thumbnail list is given, for a picture of
    // the same name, made of type name and item number as in "Hair_3".
    if (!t.present) return;
    for (const auto& row : t.doc->Data()) {
      std::string_view type = ItemTypeName(mode, row->ItemType());
      if (type.empty() || row->ItemID() < 1) continue;  // reported as a table problem
      std::string from = At(t.Path(), t.Line(row->ID()));
      std::string name = std::string(type) + "_" + std::to_string(row->ItemID());
      Expect(visuals, name, AssetKind::Template, from);
      if (thumbnails) Expect(thumbnails, name, AssetKind::Sprite, from);
    }
  }

  void ExpectEntries() {
    ExpectItems(outfits_, Modes::DressUp, "Outfit", "Thumbnail_Outfit");
    ExpectItems(makeups_, Modes::MakeUp, "MakeUp", "Thumbnail_MakeUp");
    // The wardrobe takes its looks from the outfit list but has thumbnails of its own, named by
    // row id; hence the null here and the separate loop below.
    ExpectItems(wardrobe_, Modes::DressUp, "Outfit", nullptr);
    if (wardrobe_.present)
      for (const auto& row : wardrobe_.doc->Data())
        Expect("Thumbnail_Wardrobe", "Item_" + std::to_string(row->ID()), AssetKind::Sprite,
               At(wardrobe_.Path(), wardrobe_.Line(row->ID())));
    // Only options that the row offers need a picture: room 2, type 4, option 1 asks for
    // "Room_2_4_1". The column is that of the option's payment cell.
    if (decorations_.present)
      for (const auto& row : decorations_.doc->Data())
        for (int option = 1; option <= 3; ++option)
          if (row->HasOption(option))
            Expect("Thumbnail_Decoration",
                   "Room_" + std::to_string(row->Room()) + "_" + std::to_string(row->Type()) + "_" + std::to_string(option),
                   AssetKind::Sprite, At(decorations_.Path(), decorations_.Line(row->ID()), 5 + option));

    const std::string game = std::string(Constant::BUILTIN_PATH) + GameConfig::kClassName;
    for (const auto& [v, name] : EnumEntries<Themes>()) {
      std::string n = std::to_string(ToInt(v));
      Expect("UI", "Theme_" + n, AssetKind::Sprite, "theme " + std::string(name));
      Expect("Themes", "Background_" + n, AssetKind::Sprite, "theme " + std::string(name));
    }
    // Item is left out on purpose of this list, so no "Icon_" picture is asked for under that
    // currency's name.
    for (Currencies c : {Currencies::Coin, Currencies::Star, Currencies::AdBlock})
      Expect("UI", "Icon_" + std::string(EnumName(c)), AssetKind::Sprite, "currency " + std::string(EnumName(c)));
    for (const auto& [v, name] : EnumEntries<Outfits>())
      Expect("UI", "Icon_" + std::string(name), AssetKind::Sprite, "the dress-up type button " + std::string(name));
    for (const auto& [v, name] : EnumEntries<MakeUps>())
      Expect("UI", "Icon_" + std::string(name), AssetKind::Sprite, "the dress-up type button " + std::string(name));
    if (game_) {
      // Avatar pictures are named by the id in the entry, whereas the story pictures and room
      // templates below are named by position.
      for (size_t i = 0; i < game_->profileConfigs.size(); ++i)
        Expect("UI", "Avatar_" + std::to_string(game_->profileConfigs[i].id), AssetKind::Sprite,
               At(game, gameFile_.Line("/profileConfigs/" + std::to_string(i))));
      for (size_t i = 0; i < game_->roomConfigs.size(); ++i) {
        std::string from = At(game, gameFile_.Line("/roomConfigs/" + std::to_string(i)));
        Expect("UI", "Story_" + std::to_string(i + 1), AssetKind::Sprite, from);
        Expect("Misc", "Room_" + std::to_string(i + 1), AssetKind::Template, from);
      }
    }
  }

  // Each layer class needs a template of the same name under the UI prefix.
  void CheckLayers() {
    for (const std::string& layer : layerClasses_) {
      std::string path = std::string(Constant::UI_PATH) + layer;
      if (!Exists(AssetKind::Template, path)) Missing(path + ": the layer template is missing");
      else WalkTemplate(path);
    }
  }

  // The one scene the game builds at start: its services, cameras and root canvas.
  void CheckScene() {
    const std::string path = "Scene";
    if (!Exists(AssetKind::Template, path)) Missing(path + ": the scene template is missing");
    else WalkTemplate(path);
  }

  // The audio manager's track lists: each track a clip that exists, with numbers for volume and
  // repeat interval.
  void CheckTracks(const JsonFile& file, const Json& component, const std::string& pointer) {
    // Either list may be absent. One that is there but is no array is reported, and the other list
    // is still checked.
    for (const char* list : {"musicTracks", "soundTracks"}) {
      auto tracks = component.find(list);
      if (tracks == component.end()) continue;
      std::string lp = pointer + "/" + list;
      if (!tracks->is_array()) {
        Problem(At(file.path, file.Line(lp)) + ": " + list + " is not a list of tracks");
        continue;
      }
      for (size_t i = 0; i < tracks->size(); ++i) {
        const Json& t = (*tracks)[i];
        std::string tp = lp + "/" + std::to_string(i);
        // Fields are looked up only in an object; for anything else the end iterator stands in,
        // and the test below rejects the track before clip is read.
        auto clip = t.is_object() ? t.find("clip") : t.end();
        if (!t.is_object() || clip == t.end() || !clip->is_string()) {
          Problem(At(file.path, file.Line(tp)) + ": a track needs a \"clip\" path");
          continue;
        }
        // The key "clip" makes CheckReference look for a sound file.
        CheckReference(file, tp + "/clip", "clip", *clip);
        // Both fields are optional; only a value that is present and is not a number is reported.
        for (const char* field : {"volume", "frequency"})
          if (auto v = t.find(field); v != t.end() && !v->is_number())
            Problem(At(file.path, file.Line(tp + "/" + field)) + ": " + field + " " + v->dump() + " is not a number");
      }
    }
  }

  void CheckSounds() {
    // These sounds are played by name from the audio folder, so they are looked for as files there
    // and not in an asset list.
    for (const char* sound : kSounds) {
      std::string path = std::string("audio/") + sound;
      if (!Exists(AssetKind::Sound, path)) Missing(path + ": the sound " + Quote(sound) + " is missing (the game plays it)");
    }
  }

  // Checks the pictures, sounds and nested templates a template names, once per template.
  void WalkTemplate(const std::string& path) {
    // The path is recorded before the file is read. If template A names B and B names A, the
    // second visit to A returns here instead of recursing without end.
    if (!walkedTemplates_.insert(path).second) return;
    JsonFile file;
    file.path = path;
    auto text = ReadResource(path, {".json"});
    // Silent, because the callers test that the template exists before they come here.
    if (!text) return;
    file.text = std::move(*text);
    if (!ParseJson(file)) return;
    WalkNode(file, file.json, "");
  }

  // The end of the key decides what a value refers to: "iconSprite" and "iconSprites" name
  // pictures, "rowTemplate" a template, "clickSound" a sound. Other keys are ignored, so a field
  // under a different kind of name is not checked.
  void CheckReference(const JsonFile& file, const std::string& pointer, const std::string& key, const Json& value) {
    std::optional<AssetKind> kind;
    if (EndsWithNoCase(key, "sprite") || EndsWithNoCase(key, "sprites")) kind = AssetKind::Sprite;
    else if (EndsWithNoCase(key, "template") || EndsWithNoCase(key, "templates")) kind = AssetKind::Template;
    else if (EndsWithNoCase(key, "sound") || EndsWithNoCase(key, "clip")) kind = AssetKind::Sound;
    if (!kind) return;
    // Checks a single value. Empty strings and values that are not strings count as no reference.
    // A nested template that exists is walked in turn, which closes the recursion through
    // WalkTemplate and WalkNode.
    auto one = [&](const Json& v, const std::string& ptr) {
      if (!v.is_string() || v.get<std::string>().empty()) return;
      std::string target = v.get<std::string>();
      if (!Exists(*kind, target))
        Missing(At(file.path, file.Line(ptr)) + ": " + std::string(AssetKindName(*kind)) + " " + Quote(target) + " is missing");
      else if (*kind == AssetKind::Template)
        WalkTemplate(target);
    };
    // Elements of an array get their own pointers, so a message can give the line of the element
    // and not of the whole array.
    if (value.is_array())
      for (size_t i = 0; i < value.size(); ++i) one(value[i], pointer + "/" + std::to_string(i));
    else
      one(value, pointer);
  }

  // Visits a node's own template reference, then its components, then its children. The pointer
  // grows along with the descent, as in "/children/0/components/2/iconSprite", so that each
  // message can be given a line.
  void WalkNode(const JsonFile& file, const Json& node, const std::string& pointer) {
    if (!node.is_object()) return;
    if (auto t = node.find("template"); t != node.end()) CheckReference(file, pointer + "/template", "template", *t);
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
      for (size_t i = 0; i < comps->size(); ++i) {
        const Json& c = (*comps)[i];
        if (!c.is_object()) continue;
        std::string cp = pointer + "/components/" + std::to_string(i);
        for (auto it = c.begin(); it != c.end(); ++it)
          if (it.key() != "type") CheckReference(file, JsonFields::Pointer(cp, it.key()), it.key(), it.value());
        // Tracks are objects nested inside arrays, which the check by field name does not reach,
        // so this component gets its own pass.
        if (c.value("type", Json()) == "AudioManager") CheckTracks(file, c, cp);
      }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
      for (size_t i = 0; i < kids->size(); ++i) WalkNode(file, (*kids)[i], pointer + "/children/" + std::to_string(i));
  }

  // Gives one message for a missing list instead of one for each entry. A list that nobody asked
  // anything of is not mentioned.
  void ReportMissingLists() {
    for (const auto& [name, info] : lists_) {
      if (info.exists || info.expectedWhileMissing == 0) continue;
      std::string examples;
      for (const auto& e : info.examples) examples += (examples.empty() ? "" : ", ") + e;
      // With 5 expected entries the message shows three names followed by ", ..."; with exactly 3
      // it shows all of them and no dots.
      Missing(info.file.path + ": the asset list is missing; " + std::to_string(info.expectedWhileMissing) +
              " entries are expected (" + examples + (info.expectedWhileMissing > 3 ? ", ..." : "") + ")");
    }
  }
};

}  // namespace

ContentReport CheckContentReport(const std::vector<std::string>& layerClasses) { return Checker(layerClasses).Run(); }

// For callers that do not need the two kinds apart: broken rules come first, then missing content.
std::vector<std::string> CheckContent(const std::vector<std::string>& layerClasses) {
  ContentReport r = CheckContentReport(layerClasses);
  std::vector<std::string> all = std::move(r.problems);
  all.insert(all.end(), r.missing.begin(), r.missing.end());
  return all;
}

// Prints the report and returns an exit status: 0 when nothing was found, 1 when a rule is broken,
// 2 when content is merely missing.
int RunContentCheck(std::ostream& out, const std::vector<std::string>& layerClasses) {
  ContentReport r = CheckContentReport(layerClasses);
  for (const auto& line : r.problems) out << line << "\n";
  if (!r.missing.empty()) {
    if (!r.problems.empty()) out << "\n";
    out << "missing content:\n";
    for (const auto& line : r.missing) out << line << "\n";
  }
  out << "content check: " << r.problems.size() << " broken rule(s), " << r.missing.size()
      << " missing picture(s), sound(s) or template(s)\n";
  // Broken rules take precedence, so a result of 2 means that no rule was broken.
  if (!r.problems.empty()) return 1;
  return r.missing.empty() ? 0 : 2;
}

}  // namespace pinnet
