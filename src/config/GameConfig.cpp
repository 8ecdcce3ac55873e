/*
 * Turns parsed game configuration JSON into a GameConfig and answers lookups by day and by star
 * count. FromJson walks the root object section by section and hands each daily reward to
 * RewardDataFromJson, which reads its currency through ReadEnum. All of them add what they find
 * wrong to one shared issue list, tagged with a pointer to the place in the document, and carry on
 * reading. A returned config can therefore still have issues, so callers need to look at both.
 */
#include "config/GameConfig.h"

namespace pinnet {

using engine::Json;

// The first entry wins if a day is repeated. The pointer refers into dailyRewards, so it lasts
// only until that vector changes or the config is destroyed.
const DailyRewardConfig* GameConfig::GetRewardByDay(int32_t day) const {
  for (const auto& d : dailyRewards)
    if (d.day == day) return &d;
  return nullptr;
}

// The threshold is inclusive and config order is kept: with reachStar 0, 10 and 20, a star count
// of 10 gives the first two. The results are copies.
std::vector<ProfileConfig> GameConfig::GetProfiles(int32_t star) const {
  std::vector<ProfileConfig> out;
  for (const auto& p : profileConfigs)
    if (p.reachStar <= star) out.push_back(p);
  return out;
}

namespace {
// An enumeration value given by its declared name or its number.
template <class E>
void ReadEnum(JsonFields& f, const char* key, E& out, const char* what) {
  const Json* v = f.Get(key);
  // An absent key leaves `out` at the caller's default and is no issue here; a caller that
  // requires the key checks for it itself.
  if (!v) return;
  if (v->is_string()) {
    // Names match exactly: "Coin" and the number 0 both give Currencies::Coin, while "coin" is
    // reported and `out` stays as it was.
    if (auto e = EnumParse<E>(v->get<std::string>())) out = *e;
    else f.Issue(f.At(key), "'" + v->get<std::string>() + "' is not " + what);
  } else if (auto i = JsonFields::AsInt(*v); i && IsDeclared<E>(*i)) {
    out = static_cast<E>(*i);
  } else {
    f.Issue(f.At(key), v->dump() + " is not " + what);
  }
}
}  // namespace

RewardData RewardDataFromJson(const Json& json, const std::string& pointer, std::vector<JsonIssue>* issues) {
  RewardData r;
  JsonFields f(json, pointer, issues);
  if (!f.Valid()) return r;
  f.OnlyKeys({"currency", "quantity", "id", "type"});
  if (!f.Has("currency")) f.Issue(pointer, "the reward has no currency");
  ReadEnum(f, "currency", r.currency, "a currency (Coin, Star, AdBlock, Item)");
  f.Int("quantity", r.quantity);
  f.Int("id", r.id);
  if (f.Has("type")) {
    Outfits type = Outfits::Hair;
    bool ok = true;
    const Json* v = f.Get("type");
    if (v->is_string()) {
      auto e = EnumParse<Outfits>(v->get<std::string>());
      ok = e.has_value();
      if (ok) type = *e;
    } else if (auto i = JsonFields::AsInt(*v); i && IsDeclared<Outfits>(*i)) {
      type = static_cast<Outfits>(*i);
    } else {
      ok = false;
    }
    // The type is kept as a plain integer, so "Shoes" and 6 both store 6. A bad value is reported
    // and leaves the default in place.
    if (ok) r.type = ToInt(type);
    else f.Issue(f.At("type"), v->dump() + " is not an outfit type");
  }
  return r;
}

std::shared_ptr<GameConfig> GameConfig::FromJson(const Json& json, std::vector<JsonIssue>* issues) {
  JsonFields f(json, "", issues);
  // The only case that yields null; later issues still return a config.
  if (!f.Valid()) return nullptr;
  auto c = std::make_shared<GameConfig>();
  f.OnlyKeys({"rewardStars", "rewardCoin", "availableRoom", "roomConfigs", "dailyRewards", "defaultProfileName",
              "profileConfigs", "privacyPolicyUrl", "storeUrl"});
  f.Int("rewardStars", c->rewardStars);
  if (const Json* coin = f.Get("rewardCoin")) {
    JsonFields p(*coin, f.At("rewardCoin"), issues);
    p.OnlyKeys({"x", "y"});
    p.Int("x", c->rewardCoin.x);
    p.Int("y", c->rewardCoin.y);
  }
  f.Int("availableRoom", c->availableRoom);
  if (const Json* rooms = f.Array("roomConfigs")) {
    for (size_t i = 0; i < rooms->size(); ++i) {
      JsonFields r((*rooms)[i], f.At("roomConfigs") + "/" + std::to_string(i), issues);
      r.OnlyKeys({"id", "name", "coinReward"});
      // Appended before its fields are read, so even a faulty element keeps its place and indexes
      // match the JSON array. The days and profiles below do the same.
      RoomConfig& room = c->roomConfigs.emplace_back();
      r.Int("id", room.id);
      r.String("name", room.name);
      r.Int("coinReward", room.coinReward);
    }
  }
  if (const Json* days = f.Array("dailyRewards")) {
    for (size_t i = 0; i < days->size(); ++i) {
      std::string at = f.At("dailyRewards") + "/" + std::to_string(i);
      JsonFields d((*days)[i], at, issues);
      d.OnlyKeys({"day", "rewardDatas"});
      DailyRewardConfig& day = c->dailyRewards.emplace_back();
      d.Int("day", day.day);
      if (const Json* rewards = d.Array("rewardDatas"))
        for (size_t k = 0; k < rewards->size(); ++k)
          day.rewardDatas.push_back(RewardDataFromJson((*rewards)[k], d.At("rewardDatas") + "/" + std::to_string(k), issues));
    }
  }
  f.String("defaultProfileName", c->defaultProfileName);
  if (const Json* profiles = f.Array("profileConfigs")) {
    for (size_t i = 0; i < profiles->size(); ++i) {
      JsonFields p((*profiles)[i], f.At("profileConfigs") + "/" + std::to_string(i), issues);
      p.OnlyKeys({"id", "reachStar"});
      ProfileConfig& profile = c->profileConfigs.emplace_back();
      p.Int("id", profile.id);
      p.Int("reachStar", profile.reachStar);
    }
  }
  f.String("privacyPolicyUrl", c->privacyPolicyUrl);
  f.String("storeUrl", c->storeUrl);
  return c;
}

}  // namespace pinnet
