/*
 * Runs one battle against a bot, from the draw of opponent and theme to the booking of coins and
 * stars. All functions share a single BattleState: FindOpponent clears and fills it, Submit stores
 * the player's look and draws the bot's, Judge compares the scores, GetRewards works out the pay
 * and ApplyRewards books it into the saved game. RewardMultiple may change the coins before the
 * booking, ApplyBonus once after it. The saved guide.battle flag marks the first battle, which has
 * its own theme, stars and judging, until ApplyRewards sets it.
 */
#include "battle/Battle.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "battle/Name.h"
#include "battle/WeightedRandom.h"
#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/Analytics.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {

struct BattleState {
  // Reset leaves this alone, so the next battle can avoid the theme of the last one.
  int32_t previousTheme = 0;
  int32_t theme = 0;
  int32_t botID = 0;
  int32_t rewardCoin = 0;
  int32_t rewardStar = 0;
  // The moment the battle began, not a duration; GetRewards subtracts it from the current time.
  float timePlay = 0;
  std::string botName;
  std::vector<ItemRef> botOutfits, botMakeups, playerOutfits, playerMakeups;
  // Set by GetRewards, cleared by ApplyRewards: a result is booked once, and a video multiplies
  // the coins it paid, not what an earlier multiplication left.
  bool rewardsPending = false;
  bool bonusOpen = false;  // booked by ApplyRewards, a bonus video may still multiply its coins
  bool won = false;
  // The result's coins before any multiplier; rewardCoin is worked out from it afresh each time.
  int32_t resultCoin = 0;
  std::set<std::pair<std::string, int32_t>> toldEmptyTypes;  // (table, type) already logged
};

BattleState& S() {
  static BattleState state;
  // The static initialiser registers the hook on the first call only. A world reset then replaces
  // the whole state, including previousTheme and the list of logged types, which Reset keeps.
  static bool hooked = [] {
    engine::World::AddResetHook("Battle", [] { state = BattleState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

GameData& Data() { return GameManager::Instance()->gameData(); }

const GameConfig& Config() {
  static const GameConfig defaults;
  auto config = GameResources::BuiltIn<GameConfig>();
  return config ? *config : defaults;
}

// One row of the type, drawn uniformly from the whole table. A type without rows is skipped
// (told once per table and type): the bot goes without that piece rather than the battle failing.
template <class Table>
ItemRef DrawItem(int32_t type, std::string_view typeName) {
  auto table = GameResources::Config<Table>();
  std::vector<ItemRef> items = table ? table->GetItems(type) : std::vector<ItemRef>{};
  if (items.empty()) {
    // emplace reports true only for a new pair, which limits the log to one line per table and
    // type.
    if (S().toldEmptyTypes.emplace(Table::kClassName, type).second)
      engine::Log::Error(GameHelper::CreateText("battle: {0} has no {1} rows; the opponent wears none", Table::kClassName,
                                                typeName));
    return nullptr;
  }
  // The upper bound is exclusive: three rows give an index from 0 to 2.
  return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// Callers add in 64 bits and narrow here, so a total past the 32-bit range stops at the limit
// instead of wrapping to the other sign.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---------------------------------------------------------------- opponent and theme

void Battle::Reset() {
  BattleState& s = S();
  s.botID = 0;
  s.theme = 0;
  s.rewardCoin = 0;
  s.rewardStar = 0;
  s.rewardsPending = false;
  s.bonusOpen = false;
  s.timePlay = static_cast<float>(engine::Time::time);
  s.botName.clear();
  s.playerOutfits.clear();
  s.botOutfits.clear();
  s.playerMakeups.clear();
  s.botMakeups.clear();
}

// Reset comes first, as it would wipe the name, id and theme drawn here. It also closes any reward
// or bonus still open from the battle before.
void Battle::FindOpponent() {
  Reset();
  BattleState& s = S();
  s.botName = Name::GetRandom();
  s.botID = engine::Random::Range(1, kBots + 1);
  RandomThemes();
  Analytics::LevelStart(Data().profile.totalGame, 0, GameHelper::Now());
}

void Battle::RandomThemes() {
  BattleState& s = S();
  if (Data().guide.battle) {
    // Draws until the theme differs from the last one, which needs at least two themes to end. In
    // a fresh state previousTheme is 0, which no draw gives, so the first draw stands.
    do s.theme = engine::Random::Range(1, EnumCount<Themes>() + 1);
    while (s.theme == s.previousTheme);
  } else {
    s.theme = kFirstTheme;
  }
  s.previousTheme = s.theme;
}

// Only the theme is drawn again; the opponent keeps its name and id, and the next Submit gives it
// a new look.
void Battle::Replay() { RandomThemes(); }

void Battle::SetTheme(int32_t theme) { S().theme = std::clamp(theme, 1, EnumCount<Themes>()); }

// ---------------------------------------------------------------- the bot's look

std::map<Outfits, bool> Battle::GetOutfitRatio() {
  WeightedRandom<int> patterns;
  patterns.Add(1, 40);
  patterns.Add(2, 30);
  patterns.Add(3, 30);
  int pattern = patterns.Result();
  // Over all patterns a dress comes up half the time: 0.4 x 0.5 + 0.3 x 0.6 + 0.3 x 0.4 = 0.5.
  // Otherwise the bot wears a top and a bottom, never both kinds. Pattern 1 adds necklace, socks
  // and hat, pattern 2 only the hat, pattern 3 only the socks.
  float dressChance = pattern == 1 ? 0.5f : pattern == 2 ? 0.6f : pattern == 3 ? 0.4f : 0.0f;
  bool dress = engine::Random::Value() <= dressChance;
  return {
      {Outfits::Dress, dress},          {Outfits::Top, !dress},       {Outfits::Bottom, !dress},
      {Outfits::Necklace, pattern == 1}, {Outfits::Socks, pattern != 2}, {Outfits::Hat, pattern != 3},
  };
}

std::vector<ItemRef> Battle::GetRandomOutfit() {
  std::map<Outfits, bool> ratio = GetOutfitRatio();
  std::vector<ItemRef> outfit;
  for (const auto& [type, name] : EnumEntries<Outfits>()) {
    // The ratio only rules types out: a type it doesn't list is drawn every time.
    auto worn = ratio.find(type);
    if (worn != ratio.end() && !worn->second) continue;
    if (ItemRef item = DrawItem<OutfitConfig>(ToInt(type), name)) outfit.push_back(std::move(item));
  }
  return outfit;
}

std::vector<ItemRef> Battle::GetRandomMakeup() {
  std::vector<ItemRef> makeup;
  for (const auto& [type, name] : EnumEntries<MakeUps>()) {
    // Each makeup type is skipped or drawn on its own, so the bot may wear all of them or none.
    if (engine::Random::Value() < kMakeupSkipBelow) continue;
    if (ItemRef item = DrawItem<MakeupConfig>(ToInt(type), name)) makeup.push_back(std::move(item));
  }
  return makeup;
}

void Battle::Submit(std::vector<ItemRef> outfits, std::vector<ItemRef> makeups) {
  BattleState& s = S();
  s.playerOutfits = std::move(outfits);
  s.playerMakeups = std::move(makeups);
  s.botOutfits = GetRandomOutfit();
  s.botMakeups = GetRandomMakeup();
}

// ---------------------------------------------------------------- judging

int32_t Battle::ScoreCalculate(const std::vector<ItemRef>& itemBases) {
  int64_t sum = 0;
  for (const ItemRef& item : itemBases)
    if (item) sum += item->Score();
  return Clamp32(sum);
}

// Reads guide.battle, so it has to run before ApplyRewards sets it. In a first battle the player
// would lose, each call draws a new margin, so keep the returned result rather than judging twice.
Judgement Battle::Judge() {
  const BattleState& s = S();
  return Judge(Clamp32(int64_t{ScoreCalculate(s.playerOutfits)} + ScoreCalculate(s.playerMakeups)),
               Clamp32(int64_t{ScoreCalculate(s.botOutfits)} + ScoreCalculate(s.botMakeups)), !Data().guide.battle);
}

Judgement Battle::Judge(int32_t playerTotal, int32_t botTotal, bool firstBattle) {
  Judgement j{playerTotal, botTotal};
  // A first battle is not lost: 20 against 35 becomes 36 to 39 for the player.
  if (firstBattle && j.playerScore < j.botScore) j.playerScore = Clamp32(int64_t{j.botScore} + engine::Random::Range(1, 5));
  // There are no draws; 30 against 30 becomes 31 against 30 for the player.
  if (j.playerScore == j.botScore) j.playerScore = Clamp32(int64_t{j.playerScore} + 1);
  return j;
}

// ---------------------------------------------------------------- rewards

void Battle::GetRewards(bool result) {
  BattleState& s = S();
  const GameConfig& config = Config();
  const GameData& data = Data();
  // A loss pays no stars. The first win pays its fixed number, which depends on ApplyRewards not
  // having set guide.battle yet.
  s.rewardStar = !result ? 0 : data.guide.battle ? config.RewardStars() : kFirstBattleStars;
  s.rewardCoin = result ? config.RewardCoinWin() : config.RewardCoinLose();
  // A configuration that asks for less than nothing pays nothing: a reward is never a charge.
  s.rewardStar = std::max(s.rewardStar, 0);
  s.rewardCoin = std::max(s.rewardCoin, 0);
  s.resultCoin = s.rewardCoin;
  s.won = result;
  s.rewardsPending = true;
  s.bonusOpen = false;
  Analytics::LevelEnd(data.profile.totalGame, result ? "win" : "lose", 0, engine::Time::time - s.timePlay,
                      GameHelper::Now());
}

namespace {
// The result's coins times `multiple`; a multiple below 1 is a mistake that keeps them.
int32_t MultipliedCoins(const BattleState& s, int32_t multiple) {
  if (multiple < 1) {
    engine::Log::Error(GameHelper::CreateText("battle: the reward multiplier {0} is below 1; the coins stay {1}", multiple,
                                              s.resultCoin));
    multiple = 1;
  }
  // Multiplying resultCoin keeps repeated calls from building up: with 50 coins, a 3 gives 150 and
  // a later 2 gives 100, not 300.
  return Clamp32(int64_t{s.resultCoin} * multiple);
}
}  // namespace

void Battle::RewardMultiple(int32_t multiple) {
  BattleState& s = S();
  if (!s.rewardsPending) {
    engine::Log::Error("battle: a reward multiplier came with no result to pay; nothing changes");
    return;
  }
  s.rewardCoin = MultipliedCoins(s, multiple);
}

void Battle::ApplyRewards(int32_t playerScore) {
  BattleState& s = S();
  if (!s.rewardsPending) {
    engine::Log::Error("battle: rewards applied with no result to pay (already booked?); nothing is booked");
    return;
  }
  // Closed before anything is booked, so a second call is refused above; from here on only
  // ApplyBonus can add coins.
  s.rewardsPending = false;
  s.bonusOpen = true;
  GameManager* gm = GameManager::Instance();
  GameData& data = gm->gameData();
  data.profile.totalGame += 1;
  data.guide.battle = true;
  data.MarkDirty();
  if (s.rewardStar > 0) {
    // A running total of stars won, kept apart from the Star balance booked on the next line.
    data.profile.totalStar = Clamp32(int64_t{data.profile.totalStar} + s.rewardStar);
    gm->CurrencyModifier(Currencies::Star, s.rewardStar, kWinSource, false);
  }
  // Named by the result, so a configuration paying no stars for a win still books "win" coins.
  if (s.rewardCoin > 0) gm->CurrencyModifier(Currencies::Coin, s.rewardCoin, s.won ? kWinSource : kLoseSource, false);
  if (data.profile.bestScore < playerScore) data.profile.bestScore = playerScore;
}

// Books only the difference to what was already paid: 50 coins booked and a multiple of 3 make
// 150, so 100 more are added. The bonus is used up even when the multiple adds nothing, and a
// smaller total takes nothing back.
void Battle::ApplyBonus(int32_t multiple) {
  BattleState& s = S();
  if (!s.bonusOpen) {
    engine::Log::Error("battle: a bonus came for no booked result (or a second one); nothing is booked");
    return;
  }
  s.bonusOpen = false;
  int32_t booked = s.rewardCoin;
  s.rewardCoin = MultipliedCoins(s, multiple);
  if (s.rewardCoin > booked)
    GameManager::Instance()->CurrencyModifier(Currencies::Coin, s.rewardCoin - booked, kBonusSource, false);
}

// ---------------------------------------------------------------- reads

int32_t Battle::Theme() { return S().theme; }
int32_t Battle::BotID() { return S().botID; }
int32_t Battle::RewardCoin() { return S().rewardCoin; }
int32_t Battle::RewardStar() { return S().rewardStar; }
float Battle::TimePlay() { return S().timePlay; }
// This and the lists below are references into the shared state, so Reset or Submit changes what a
// caller still holds; copy what must outlast the battle.
const std::string& Battle::BotName() { return S().botName; }
const std::vector<ItemRef>& Battle::PlayerOutfits() { return S().playerOutfits; }
const std::vector<ItemRef>& Battle::PlayerMakeups() { return S().playerMakeups; }
const std::vector<ItemRef>& Battle::BotOutfits() { return S().botOutfits; }
const std::vector<ItemRef>& Battle::BotMakeups() { return S().botMakeups; }

}  // namespace pinnet
