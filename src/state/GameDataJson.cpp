/*
 * Turns the saved state into JSON text and back. Writing walks the records in a fixed key order.
 * Reading repairs the text's UTF-8, parses it, and passes each value through a Reader that checks
 * its type before storing it. An absent key keeps what the target already holds, so the caller
 * supplies a filled state to read over. The first value of a wrong type ends the read with false
 * and an error naming its path; fields read before it have been overwritten by then, so the target
 * is meaningful only after true.
 */
#include "state/GameDataJson.h"

#include <cmath>
#include <limits>

#include "engine/FloatText.h"

namespace pinnet {

using engine::Json;
using engine::OrderedJson;

namespace {

OrderedJson IntList(const std::vector<int32_t>& values) {
  // Starting from an explicit array writes an empty vector as [] and not as null, which the reader
  // would refuse.
  OrderedJson list = OrderedJson::array();
  for (int32_t v : values) list.push_back(v);
  return list;
}

OrderedJson ItemList(const std::vector<ItemData>& entries) {
  OrderedJson list = OrderedJson::array();
  for (const ItemData& e : entries) {
    OrderedJson o;
    o["type"] = e.type;
    o["items"] = IntList(e.items);
    list.push_back(std::move(o));
  }
  return list;
}

// ---------------------------------------------------------------- reading

const char* Kind(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_float: return "a fraction";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer out of range";
    default: return "something else";
  }
}

// Typed access to the parsed text. Its readers return true when the value was stored or its key is
// absent, and false once the error is written, so calls can be chained with || and stop at the
// first fault. It refers to the caller's error string, which must outlive it.
class Reader {
 public:
  explicit Reader(std::string& error) : error_(error) {}

  // The result is false in every case, so a reader can report and leave in one statement. A
  // message looks like "profile.avatar: expected an integer, found a string".
  bool Fail(const std::string& path, const char* expected, const Json& found) {
    error_ = path + ": expected " + expected + ", found " + Kind(found);
    return false;
  }

  bool ReadInt(const Json& v, const std::string& path, int32_t& out) {
    // A double holds both 32-bit limits exactly, so one pair serves the integer and the fraction
    // branches.
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    if (v.is_number_integer() || v.is_number_unsigned()) {
      if (v.is_number_unsigned()) {
        // Read as unsigned first: taken as int64_t, 18446744073709551615 would wrap to -1 and pass
        // the range test.
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return Fail(path, "a 32-bit integer", v);
        out = static_cast<int32_t>(u);
        return true;
      }
      auto i = v.get<int64_t>();
      if (i < lo || i > hi) return Fail(path, "a 32-bit integer", v);
      out = static_cast<int32_t>(i);
      return true;
    }
    if (v.is_number_float()) {
      // A whole number written with a fraction part ("3.0") loses nothing.
      double d = v.get<double>();
      // 3.5 fails the comparison with its whole part and 1e10 the range, and both fall through to
      // the error below. The range is tested before the cast because converting a double that
      // int32_t cannot hold is undefined.
      if (std::isfinite(d) && d == std::trunc(d) && d >= lo && d <= hi) {
        out = static_cast<int32_t>(d);
        return true;
      }
    }
    return Fail(path, "an integer", v);
  }
  bool ReadBool(const Json& v, const std::string& path, bool& out) {
    // Strict on purpose of the format: the numbers 0 and 1 do not count as false and true.
    if (!v.is_boolean()) return Fail(path, "true or false", v);
    out = v.get<bool>();
    return true;
  }
  bool ReadFloat(const Json& v, const std::string& path, float& out) {
    if (!v.is_number()) return Fail(path, "a number", v);
    double d = v.get<double>();
    // Tested while still a double, since a finite value such as 1e39 is beyond what a float can
    // hold.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return Fail(path, "a number in float range", v);
    out = static_cast<float>(d);
    return true;
  }
  bool ReadString(const Json& v, const std::string& path, std::string& out) {
    if (!v.is_string()) return Fail(path, "a string", v);
    out = v.get<std::string>();
    return true;
  }
  bool ReadIntList(const Json& v, const std::string& path, std::vector<int32_t>& out) {
    if (!v.is_array()) return Fail(path, "a list of integers", v);
    // Collected apart and moved out only when every element is good, so a bad one leaves the
    // target list as it was. The error names the element, as in "currencies[2]".
    std::vector<int32_t> values;
    values.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      int32_t x = 0;
      if (!ReadInt(v[i], path + "[" + std::to_string(i) + "]", x)) return false;
      values.push_back(x);
    }
    out = std::move(values);
    return true;
  }

  // Each field reader: absent key = keep; present = must have the right type.
  template <class T, class F>
  bool Field(const Json& object, const char* key, const std::string& prefix, T& out, F read) {
    // A key that is present with null is not absent: it goes to the reader and fails there. An
    // empty prefix stands for the root, giving the path "popularTime", while a nested key gives
    // "settings.music".
    auto it = object.find(key);
    if (it == object.end()) return true;
    return (this->*read)(*it, prefix.empty() ? std::string(key) : prefix + "." + key, out);
  }
  bool Int(const Json& o, const char* key, const std::string& prefix, int32_t& out) { return Field(o, key, prefix, out, &Reader::ReadInt); }
  bool Bool(const Json& o, const char* key, const std::string& prefix, bool& out) { return Field(o, key, prefix, out, &Reader::ReadBool); }
  bool Float(const Json& o, const char* key, const std::string& prefix, float& out) { return Field(o, key, prefix, out, &Reader::ReadFloat); }
  bool String(const Json& o, const char* key, const std::string& prefix, std::string& out) { return Field(o, key, prefix, out, &Reader::ReadString); }
  bool IntList(const Json& o, const char* key, const std::string& prefix, std::vector<int32_t>& out) {
    return Field(o, key, prefix, out, &Reader::ReadIntList);
  }

  // A nested record: absent = keep; present = must be an object.
  const Json* Record(const Json& object, const char* key, bool& ok) {
    // Null comes back both for an absent key and for a value of the wrong kind. Only the second
    // clears ok, so the caller has to test ok once it is done with the record.
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object()) {
      ok = Fail(key, "an object", *it);
      return nullptr;
    }
    return &*it;
  }

  // A list that is present replaces the old one whole and is not merged with it: a stored []
  // leaves no entries, not even those of the free items.
  bool Items(const Json& object, const char* key, std::vector<ItemData>& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return Fail(key, "a list", *it);
    std::vector<ItemData> entries;
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& e = (*it)[i];
      std::string path = std::string(key) + "[" + std::to_string(i) + "]";
      if (!e.is_object()) return Fail(path, "an object", e);
      // Starts from the defaults, so an entry without "type" gets type 0 and one without "items"
      // an empty list.
      ItemData d;
      if (!Int(e, "type", path, d.type) || !IntList(e, "items", path, d.items)) return false;
      entries.push_back(std::move(d));
    }
    out = std::move(entries);
    return true;
  }

  bool Rooms(const Json& object, std::vector<RoomData>& out, const std::vector<RoomData>& fresh) {
    auto it = object.find("rooms");
    if (it == object.end()) return true;
    if (!it->is_array()) return Fail("rooms", "a list", *it);
    std::vector<RoomData> rooms;
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& e = (*it)[i];
      std::string path = "rooms[" + std::to_string(i) + "]";
      if (!e.is_object()) return Fail(path, "an object", e);
      RoomData r;
      // Without a stored id the position decides, numbered from 1 as AddNewRoom does it.
      r.id = static_cast<int32_t>(i) + 1;
      if (!Int(e, "id", path, r.id) || !Bool(e, "rewarded", path, r.rewarded)) return false;
      // Tells an absent list from an empty one. A stored [] stays empty; an absent list takes the
      // slots of the room at the same position in the fresh state, provided the ids agree, because
      // the slot count belongs to that room. Failing that, the room has no slots.
      if (e.contains("decorations")) {
        if (!IntList(e, "decorations", path, r.decorations)) return false;
      } else if (i < fresh.size() && fresh[i].id == r.id) {
        r.decorations = fresh[i].decorations;  // a fresh room's locked slots
      }
      rooms.push_back(std::move(r));
    }
    out = std::move(rooms);
    return true;
  }

 private:
  std::string& error_;
};

}  // namespace

OrderedJson PlayTimeValue(float seconds) {
  // JSON has no NaN or infinity. The library would write null, which ReadFloat refuses at the next
  // load, so 0 is stored.
  if (!std::isfinite(seconds)) return 0;
  // Whole seconds go out as an integer, 120 rather than 120.0. The bound keeps the cast well
  // inside int64_t.
  if (seconds == std::trunc(seconds) && std::fabs(seconds) < 1e15f) return static_cast<int64_t>(seconds);
  // The shortest digits that give back this float, carried by the double nearest to them, which
  // the writer prints with the same digits.
  char buffer[64];
  // Widened directly, 0.1f would be written as 0.10000000149011612; by way of its digits "0.1" it
  // becomes the double that prints as 0.1.
  auto w = engine::WriteFloat(buffer, buffer + sizeof buffer, seconds, engine::FloatFormat::Fixed);
  // The exact value stays in place if the digits cannot be written.
  double value = seconds;
  if (w.end) engine::ReadFloat(buffer, w.end, value);
  // One float in two billion (0x1.5c87fap-84) would round the other way through the double:
  // write the float's exact value then, longer but still exact.
  if (static_cast<float>(value) != seconds) value = seconds;
  return value;
}

// The keys here and in GameDataFromText must be spelled alike: one changed on a single side would
// read as absent, and the field would keep the target's value without any error.
OrderedJson GameDataToJson(const GameData& d) {
  OrderedJson root;
  root["adBlock"] = d.adBlock;
  root["reviewed"] = d.reviewed;
  // The ordered object keeps its members in a vector, so adding a key to root may move them.
  // Finish with each such reference before the next key is added.
  OrderedJson& settings = root["settings"];
  settings["music"] = d.settings.music;
  settings["sound"] = d.settings.sound;
  settings["vibrate"] = d.settings.vibrate;
  OrderedJson& statistics = root["statistics"];
  statistics["day"] = d.statistics.day;
  statistics["totalSession"] = d.statistics.totalSession;
  statistics["unixTimeToday"] = d.statistics.unixTimeToday;
  statistics["userStatus"] = d.statistics.userStatus;
  statistics["totalPlayTime"] = PlayTimeValue(d.statistics.totalPlayTime);
  root["popularTime"] = d.popularTime;
  root["freeCoinTime"] = d.freeCoinTime;
  OrderedJson& profile = root["profile"];
  profile["name"] = d.profile.name;
  profile["avatar"] = d.profile.avatar;
  profile["totalGame"] = d.profile.totalGame;
  profile["totalStar"] = d.profile.totalStar;
  profile["bestScore"] = d.profile.bestScore;
  OrderedJson& guide = root["guide"];
  guide["intro"] = d.guide.intro;
  guide["battle"] = d.guide.battle;
  guide["tasks"] = d.guide.tasks;
  guide["design"] = d.guide.design;
  guide["dailyReward"] = d.guide.dailyReward;
  guide["applyDesign"] = d.guide.applyDesign;
  guide["dragCatalog"] = d.guide.dragCatalog;
  OrderedJson& wardrobe = root["wardrobe"];
  wardrobe["ownedItems"] = IntList(d.wardrobe.ownedItems);
  wardrobe["equipItems"] = IntList(d.wardrobe.equipItems);
  OrderedJson& daily = root["dailyReward"];
  daily["day"] = d.dailyReward.day;
  daily["lastDay"] = d.dailyReward.lastDay;
  daily["received"] = d.dailyReward.received;
  root["currencies"] = IntList(d.currencies);
  OrderedJson rooms = OrderedJson::array();
  for (const RoomData& r : d.rooms) {
    OrderedJson o;
    o["id"] = r.id;
    o["rewarded"] = r.rewarded;
    o["decorations"] = IntList(r.decorations);
    rooms.push_back(std::move(o));
  }
  root["rooms"] = std::move(rooms);
  root["outfits"] = ItemList(d.outfits);
  root["makeUps"] = ItemList(d.makeUps);
  return root;
}

// The indent of -1 puts everything on one line, and the false keeps letters outside ASCII as UTF-8
// instead of escaping them.
std::string GameDataToText(const GameData& data) {
  // A name typed on a device may hold broken UTF-8: it is written with replacement characters
  // rather than failing the save.
  return GameDataToJson(data).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

bool GameDataFromText(std::string_view text, GameData& d, std::string& error, std::vector<std::string>* repairs) {
  // Held back until the whole read has succeeded, so a failed one adds nothing to the caller's
  // list.
  std::vector<std::string> notes;
  // A copy, because the repair changes the text in place.
  std::string repaired(text);
  size_t first = 0;
  if (size_t bad = engine::RepairUtf8(repaired, &first))
    notes.push_back(std::to_string(bad) + " byte(s) that are not UTF-8, the first at byte " + std::to_string(first) +
                    ", read as U+FFFD");
  engine::JsonError fault;
  std::optional<Json> parsed = engine::ParseJson(repaired, &fault);
  if (!parsed) {
    error = "not JSON: " + fault.Describe();
    return false;
  }
  const Json& root = *parsed;
  Reader r(error);
  if (!root.is_object()) return r.Fail("the saved text", "an object", root);

  // Shared by all the nested records. Record only ever clears it, so it is tested after each block
  // and needs no reset.
  bool ok = true;
  if (!r.Bool(root, "adBlock", "", d.adBlock) || !r.Bool(root, "reviewed", "", d.reviewed)) return false;
  if (const Json* s = r.Record(root, "settings", ok)) {
    if (!r.Bool(*s, "music", "settings", d.settings.music) || !r.Bool(*s, "sound", "settings", d.settings.sound) ||
        !r.Bool(*s, "vibrate", "settings", d.settings.vibrate))
      return false;
  }
  if (!ok) return false;
  if (const Json* s = r.Record(root, "statistics", ok)) {
    // Only type and range are checked, so the -1 that day and userStatus hold before the first
    // start is read back unchanged.
    Statistics& st = d.statistics;
    if (!r.Int(*s, "day", "statistics", st.day) || !r.Int(*s, "totalSession", "statistics", st.totalSession) ||
        !r.Int(*s, "unixTimeToday", "statistics", st.unixTimeToday) || !r.Int(*s, "userStatus", "statistics", st.userStatus) ||
        !r.Float(*s, "totalPlayTime", "statistics", st.totalPlayTime))
      return false;
  }
  if (!ok) return false;
  if (!r.Int(root, "popularTime", "", d.popularTime) || !r.Int(root, "freeCoinTime", "", d.freeCoinTime)) return false;
  if (const Json* p = r.Record(root, "profile", ok)) {
    Profile& pr = d.profile;
    if (!r.String(*p, "name", "profile", pr.name) || !r.Int(*p, "avatar", "profile", pr.avatar) ||
        !r.Int(*p, "totalGame", "profile", pr.totalGame) || !r.Int(*p, "totalStar", "profile", pr.totalStar) ||
        !r.Int(*p, "bestScore", "profile", pr.bestScore))
      return false;
  }
  if (!ok) return false;
  if (const Json* g = r.Record(root, "guide", ok)) {
    GuideData& gd = d.guide;
    if (!r.Bool(*g, "intro", "guide", gd.intro) || !r.Bool(*g, "battle", "guide", gd.battle) ||
        !r.Bool(*g, "tasks", "guide", gd.tasks) || !r.Bool(*g, "design", "guide", gd.design) ||
        !r.Bool(*g, "dailyReward", "guide", gd.dailyReward) || !r.Bool(*g, "applyDesign", "guide", gd.applyDesign) ||
        !r.Bool(*g, "dragCatalog", "guide", gd.dragCatalog))
      return false;
  }
  if (!ok) return false;
  if (const Json* w = r.Record(root, "wardrobe", ok)) {
    if (!r.IntList(*w, "ownedItems", "wardrobe", d.wardrobe.ownedItems) || !r.IntList(*w, "equipItems", "wardrobe", d.wardrobe.equipItems))
      return false;
  }
  if (!ok) return false;
  if (const Json* dr = r.Record(root, "dailyReward", ok)) {
    if (!r.Int(*dr, "day", "dailyReward", d.dailyReward.day) || !r.Int(*dr, "lastDay", "dailyReward", d.dailyReward.lastDay) ||
        !r.Bool(*dr, "received", "dailyReward", d.dailyReward.received))
      return false;
  }
  if (!ok) return false;
  // A stored list replaces the balances whatever its length. The padding below then turns [50]
  // into 50 followed by zeros, while a longer list keeps its extra entries.
  if (!r.IntList(root, "currencies", "", d.currencies)) return false;
  // The code indexes the balances by currency.
  while (d.currencies.size() < EnumEntries<Currencies>().size()) d.currencies.push_back(0);
  // A negative balance does not fail the load: -20 becomes 0 and leaves a note.
  for (size_t i = 0; i < d.currencies.size(); ++i) {
    if (d.currencies[i] >= 0) continue;
    notes.push_back("currencies[" + std::to_string(i) + "] is " + std::to_string(d.currencies[i]) + ", read as 0");
    d.currencies[i] = 0;
  }
  // The rooms the target came in with, kept to lend their slots to a stored room that has no
  // decorations list.
  std::vector<RoomData> freshRooms = d.rooms;
  if (!r.Rooms(root, d.rooms, freshRooms)) return false;
  if (!r.Items(root, "outfits", d.outfits) || !r.Items(root, "makeUps", d.makeUps)) return false;
  // Appended, so notes the caller already holds remain; a null pointer means the caller does not
  // want them.
  if (repairs) repairs->insert(repairs->end(), notes.begin(), notes.end());
  return true;
}

}  // namespace pinnet
