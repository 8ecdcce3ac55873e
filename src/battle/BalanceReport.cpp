/*
 * Measures the game's balance by playing many battles through the real Battle rules and
 * GameManager, once for each of three ways of dressing, and prints the results as Markdown tables.
 * RunBalanceCommand reads the battle count, sets up a throwaway world and calls RunBalanceReport,
 * which seeds the random numbers and has Balance play each strategy. A strategy is played as a
 * series of careers, each starting from a fresh saved game. The careers share one GameManager and
 * the static state of Battle, so they must run one after another.
 */
#include "battle/BalanceReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "battle/Battle.h"
#include "config/DecorationConfig.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace pinnet {

namespace {

constexpr int kOutfitTypes = EnumCount<Outfits>();
constexpr int kMakeupTypes = EnumCount<MakeUps>();
constexpr int kWindow = 10;  // battles per row of the saving-and-buying table
constexpr const char* kBuySource = "buyItem";

// The best item of every type (index = type) among those a player may wear.
struct Wardrobe {
  // Types count from 1, so the arrays have one element more than there are types and index 0 stays
  // empty.
  std::array<ItemRef, kOutfitTypes + 1> outfits{};
  std::array<ItemRef, kMakeupTypes + 1> makeups{};
};

struct Look {
  std::vector<ItemRef> outfits, makeups;
  int32_t score = 0;
};

// An empty slot scores 0, which lets Dress compare garments without checking that they exist.
int32_t ScoreOf(const ItemRef& item) { return item ? item->Score() : 0; }

// Every slot filled with its best item; a dress or a top with a bottom, whichever scores more.
Look Dress(const Wardrobe& w) {
  Look look;
  int32_t dress = ScoreOf(w.outfits[ToInt(Outfits::Dress)]);
  // A tie goes to the two-piece: a dress of 50 against a top of 30 and a bottom of 20 is not worn,
  // while a dress of 51 is.
  bool wearDress = dress > ScoreOf(w.outfits[ToInt(Outfits::Top)]) + ScoreOf(w.outfits[ToInt(Outfits::Bottom)]);
  for (int type = 1; type <= kOutfitTypes; ++type) {
    bool garment = type == ToInt(Outfits::Top) || type == ToInt(Outfits::Bottom);
    // Skips empty slots, then the dress when the two-piece won, or the top and bottom when the
    // dress won. Types other than these three pass whenever they have an item.
    if (!w.outfits[type] || (type == ToInt(Outfits::Dress) ? !wearDress : garment && wearDress)) continue;
    look.outfits.push_back(w.outfits[type]);
  }
  for (int type = 1; type <= kMakeupTypes; ++type)
    if (w.makeups[type]) look.makeups.push_back(w.makeups[type]);
  // Uses the battle's own scoring, so a look compared here is worth what the rules say.
  look.score = Battle::ScoreCalculate(look.outfits) + Battle::ScoreCalculate(look.makeups);
  return look;
}

// Keeps the item rows of every type and the star cost of the starting room, read once so that the
// many looks needn't go back to the tables. GameResources must be initialised before it is
// constructed.
class Balance {
 public:
  // Free wears only items whose payment type is free, Buying wears what the saved game owns and
  // shops after each battle, and Best takes any item regardless of ownership.
  enum class Strategy { Free, Buying, Best };

  Balance() {
    for (int type = 1; type <= kOutfitTypes; ++type) outfitRows_[type] = Rows<OutfitConfig>(type);
    for (int type = 1; type <= kMakeupTypes; ++type) makeupRows_[type] = Rows<MakeupConfig>(type);
    // A new saved game tells which room a player starts in, with room 1 as the fallback. If the
    // decorations or the room can't be found, roomStars_ stays 0 and Play never records the room
    // as reached.
    GameData fresh;
    int32_t room = fresh.rooms.empty() ? 1 : fresh.rooms.front().id;
    if (auto decorations = GameResources::Config<DecorationConfig>()) {
      auto found = decorations->decorations().find(room);
      if (found != decorations->decorations().end())
        for (const auto& [type, row] : found->second) roomStars_ += row->Star();
    }
  }

  // Holds sums over all careers of one strategy; the report divides them when printing.
  struct Figures {
    int battles = 0, wins = 0;
    int64_t coins = 0, stars = 0;
    std::vector<int> battlesToRoom;  // per career that got there
    int careers = 0;
    // The extreme start value lets the first battle set the minimum.
    int32_t lowestScore = INT32_MAX, highestScore = 0;
    // Saving and buying, per window of kWindow battles of a career.
    std::vector<int> windowBattles, windowWins;
    std::vector<int64_t> windowScore, windowBought;  // bought: items owned beyond the free ones at the window's end
    std::vector<int> windowEnded;                     // careers that played the window to its end
    std::map<std::string, int> firstBuys;             // what a career bought first, and how often
    int64_t firstBuyBattles = 0;                      // summed battle numbers of those first buys
  };

  // Starts new careers until the requested number of battles is played, so the last career may be
  // cut short. A GameManager instance must already exist, since it is used without a check.
  Figures Play(Strategy strategy, int battles) {
    Figures f;
    GameManager* gm = GameManager::Instance();
    while (f.battles < battles) {
      NewPlayer(gm);
      ++f.careers;
      bool reached = false;
      int bought = 0;
      for (int b = 1; b <= kBalanceCareer && f.battles < battles; ++b) {
        // Chosen anew before each battle, so an item bought after one battle is worn in the next.
        Look look = Dress(WardrobeFor(strategy, gm->gameData()));
        // The calls of the match, dress-up, runway and result screens, in their order.
        Battle::FindOpponent();
        Battle::Submit(look.outfits, look.makeups);
        Judgement judged = Battle::Judge();
        Battle::GetRewards(judged.PlayerWins());
        Battle::ApplyRewards(judged.playerScore);
        // The result screen's coins and stars reach their counters.
        gm->DisplaySync(Currencies::Coin, Battle::RewardCoin());
        gm->DisplaySync(Currencies::Star, Battle::RewardStar());

        ++f.battles;
        f.wins += judged.PlayerWins();
        f.coins += Battle::RewardCoin();
        f.stars += Battle::RewardStar();
        f.lowestScore = std::min(f.lowestScore, look.score);
        f.highestScore = std::max(f.highestScore, look.score);
        // The flag records a career once, at the first battle where its total stars cover the
        // cost. The test for a positive cost keeps an unknown cost from counting as reached at
        // once.
        if (!reached && roomStars_ > 0 && gm->gameData().profile.totalStar >= roomStars_) {
          reached = true;
          f.battlesToRoom.push_back(b);
        }
        if (strategy == Strategy::Buying) {
          std::string first;
          // The name is asked for only while the career has bought nothing. If this visit buys
          // several items, the first one is named and the battle number is added once; if it buys
          // none, the next battle asks again.
          int now = Buy(gm, bought == 0 ? &first : nullptr);
          if (bought == 0 && now > 0) {
            f.firstBuys[first]++;
            f.firstBuyBattles += b;
          }
          bought += now;
        }
        // Battles count from 1, so battle 10 falls in window 0 and battle 11 in window 1.
        size_t window = static_cast<size_t>((b - 1) / kWindow);
        // The five vectors grow together, so checking the size of one is enough for all.
        if (f.windowBattles.size() <= window) {
          f.windowBattles.resize(window + 1);
          f.windowWins.resize(window + 1);
          f.windowScore.resize(window + 1);
          f.windowBought.resize(window + 1);
          f.windowEnded.resize(window + 1);
        }
        f.windowBattles[window]++;
        f.windowWins[window] += judged.PlayerWins();
        f.windowScore[window] += look.score;
        // The count of items is taken only at a window's last battle and runs on from the start of
        // the career. A career cut off at battle 17 adds to window 0 but leaves the bought and
        // ended figures of window 1 alone, which keeps their average honest.
        if (b % kWindow == 0) {
          f.windowBought[window] += bought;
          f.windowEnded[window]++;
        }
      }
    }
    return f;
  }

  int32_t RoomStars() const { return roomStars_; }
  // Neither Best nor Free looks at ownership, so a blank saved game is enough for both looks.
  Look BestOfTable() const { return Dress(WardrobeFor(Strategy::Best, GameData())); }
  Look BestFree() const { return Dress(WardrobeFor(Strategy::Free, GameData())); }

 private:
  template <class T>
  static std::vector<ItemRef> Rows(int type) {
    auto table = GameResources::Config<T>();
    return table ? table->GetItems(type) : std::vector<ItemRef>{};
  }

  // Resets the displayed balances along with the saved game. Without this, coins shown at the end
  // of one career would be spendable in the next, because Buy checks the displayed amount. A
  // balance's position in the list is its Currencies value.
  static void NewPlayer(GameManager* gm) {
    gm->gameData() = GameData();
    gm->displayCurrencies.clear();
    const std::vector<int32_t>& balances = gm->gameData().currencies;
    for (size_t i = 0; i < balances.size(); ++i) gm->displayCurrencies[static_cast<Currencies>(i)] = balances[i];
  }

  Wardrobe WardrobeFor(Strategy strategy, const GameData& data) const {
    auto wears = [&](const ItemBase& item, bool makeup) {
      switch (strategy) {
        case Strategy::Free: return item.PaymentType() == PaymentTypes::Free;
        case Strategy::Buying:
          return makeup ? data.ContainsMakeUp(item.ItemType(), item.ItemID()) : data.ContainsOutfit(item.ItemType(), item.ItemID());
        case Strategy::Best: return true;
      }
      return false;
    };
    Wardrobe w;
    auto pick = [&](const std::vector<ItemRef>& rows, ItemRef& best, bool makeup) {
      // Only a higher score replaces the current best, so among equals the earlier row stays. The
      // rows must not hold empty references, as each is dereferenced.
      for (const ItemRef& item : rows)
        if (wears(*item, makeup) && (!best || item->Score() > best->Score())) best = item;
    };
    for (int type = 1; type <= kOutfitTypes; ++type) pick(outfitRows_[type], w.outfits[type], false);
    for (int type = 1; type <= kMakeupTypes; ++type) pick(makeupRows_[type], w.makeups[type], true);
    return w;
  }

  // Buys, with the coins the player has, the coin item that adds the most score per coin to the
  // best owned look, again and again; when that item is out of reach the player saves for it.
  // `first` (when given) is told the first item bought, like "Dress 11 (1000 coins)".
  int Buy(GameManager* gm, std::string* first) {
    int bought = 0;
    for (;;) {
      GameData& data = gm->gameData();
      // Worked out again on every pass, because the purchase just made changes both the owned look
      // and what each remaining item would add.
      Wardrobe owned = WardrobeFor(Strategy::Buying, data);
      int32_t now = Dress(owned).score;
      ItemRef target;
      bool makeupTarget = false;
      double bestValue = 0;
      auto consider = [&](const std::vector<ItemRef>& rows, bool makeup) {
        for (const ItemRef& item : rows) {
          // Leaving out prices of 0 or less also keeps the division below from dividing by zero.
          if (item->PaymentType() != PaymentTypes::Coin || item->Price() <= 0) continue;
          if (makeup ? data.ContainsMakeUp(item->ItemType(), item->ItemID()) : data.ContainsOutfit(item->ItemType(), item->ItemID()))
            continue;
          Wardrobe with = owned;
          ItemRef& slot = makeup ? with.makeups[item->ItemType()] : with.outfits[item->ItemType()];
          // An item that doesn't beat the owned one in its slot can't improve the look, so it is
          // passed over early.
          if (slot && slot->Score() >= item->Score()) continue;
          slot = item;
          // Measures the gain of the whole look, not of the item alone. With an owned dress of 100
          // and bottom of 40, a new top of 50 makes only 90, so the dress stays on and the gain is
          // 0. A gain of 30 for 300 coins gives 0.1 and beats a gain of 50 for 1000 coins, which
          // gives 0.05.
          double value = double(Dress(with).score - now) / item->Price();
          // Starting from 0 means an item without a gain is never the target. On equal value the
          // item considered first wins, and outfits come before make-up.
          if (value > bestValue) {
            bestValue = value;
            target = item;
            makeupTarget = makeup;
          }
        }
      };
      for (int type = 1; type <= kOutfitTypes; ++type) consider(outfitRows_[type], false);
      for (int type = 1; type <= kMakeupTypes; ++type) consider(makeupRows_[type], true);
      // The target is picked without regard to the balance, so an expensive best item holds back
      // cheaper ones until it can be paid. What can be spent is read from the displayed coins.
      if (!target || gm->displayCurrencies[Currencies::Coin] < target->Price()) return bought;
      // The item is handed over only after the payment has succeeded. Each pass that goes on adds
      // an item that later passes skip as owned, so the loop comes to an end.
      if (!gm->CurrencyModifier(Currencies::Coin, -target->Price(), kBuySource)) return bought;
      if (makeupTarget) data.AddMakeUp(target->ItemType(), target->ItemID());
      else data.AddOutfit(target->ItemType(), target->ItemID());
      if (first && bought == 0)
        *first = std::string(makeupTarget ? EnumName<MakeUps>(target->ItemType()) : EnumName<Outfits>(target->ItemType())) + " " +
                 std::to_string(target->ItemID()) + " (" + std::to_string(target->Price()) + " coins)";
      ++bought;
    }
  }

  std::array<std::vector<ItemRef>, kOutfitTypes + 1> outfitRows_;
  std::array<std::vector<ItemRef>, kMakeupTypes + 1> makeupRows_;
  int32_t roomStars_ = 0;
};

// The format must take exactly one double, and text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}
// A dash stands in when there is nothing to divide by; 1 of 3 gives "33.3 %".
std::string Percent(int part, int whole) { return whole ? Format("%.1f %%", 100.0 * part / whole) : "-"; }
std::string PerBattle(int64_t total, int battles, const char* format) {
  return battles ? Format(format, double(total) / battles) : "-";
}

// The mean and the nine-in-ten figure cover only the careers that reached the room. The others,
// including a last career cut short, are counted in the added text.
std::string RoomFigure(const Balance::Figures& f) {
  if (f.battlesToRoom.empty()) return "not within " + std::to_string(kBalanceCareer);
  std::vector<int> sorted = f.battlesToRoom;
  std::sort(sorted.begin(), sorted.end());
  double mean = 0;
  for (int b : sorted) mean += b;
  mean /= sorted.size();
  // Rounds nine tenths of the count up and turns that rank into an index: 10 careers give rank 9
  // and index 8, 5 careers give rank 5 and index 4, and a single career gives index 0.
  int slow = sorted[(sorted.size() * 9 + 9) / 10 - 1];  // nine careers in ten are there by then
  std::string text = Format("%.1f", mean) + " (9 in 10 by " + std::to_string(slow) + ")";
  if (static_cast<int>(sorted.size()) < f.careers)
    text += ", " + std::to_string(f.careers - static_cast<int>(sorted.size())) + " of " + std::to_string(f.careers) +
            " careers not within " + std::to_string(kBalanceCareer);
  return text;
}

// Shows one number when every battle had the same score, as with a wardrobe that never changes.
std::string ScoreRange(const Balance::Figures& f) {
  if (f.lowestScore >= f.highestScore) return std::to_string(f.highestScore);
  return std::to_string(f.lowestScore) + " to " + std::to_string(f.highestScore);
}

}  // namespace

int RunBalanceReport(int battles, uint32_t seed, std::ostream& out) {
  // Seeded once for the three runs, which then draw from the same sequence in turn. The braced
  // list below is evaluated from left to right, so changing the order or number of runs changes
  // the figures for a given seed.
  engine::Random::Seed(seed);
  Balance balance;
  Balance::Figures figures[] = {balance.Play(Balance::Strategy::Free, battles), balance.Play(Balance::Strategy::Buying, battles),
                                balance.Play(Balance::Strategy::Best, battles)};
  const char* names[] = {"Free items only, the best of every slot", "Saving and buying coin items, the best owned",
                         "The best item of the table in every slot"};

  out << "Played by `pinnet --balance " << battles << " --seed " << seed << "`: " << battles
      << " battles of the game's battle rules per way of dressing,\n"
      << "in careers of " << kBalanceCareer << " battles from a fresh saved game (the first is the guided battle, "
      << "always won).\nNo videos: coins are never multiplied and no video item is unlocked. Room 1's tasks cost "
      << balance.RoomStars() << " stars.\n\n";
  out << "| Player outfit | Score | Win rate | Coins per battle | Stars per battle | Battles until room 1 can be paid |\n"
      << "|---|---:|---:|---:|---:|---:|\n";
  // The labels are matched to the figures by position, so both arrays must keep the same order.
  for (size_t i = 0; i < std::size(figures); ++i) {
    const Balance::Figures& f = figures[i];
    out << "| " << names[i] << " | " << ScoreRange(f) << " | " << Percent(f.wins, f.battles) << " | "
        << PerBattle(f.coins, f.battles, "%.1f") << " | " << PerBattle(f.stars, f.battles, "%.2f") << " | " << RoomFigure(f)
        << " |\n";
  }

  // Index 1 is the Buying run in the list above.
  const Balance::Figures& buying = figures[1];
  out << "\nSaving and buying, battle by battle: after every battle the player buys the coin item that adds the\n"
      << "most score per coin to the best owned look, and saves for it while it is out of reach.\n\n";
  out << "| Battles of a career |";
  // Each row of this table loops over the same window count, which keeps the columns aligned.
  // Window 0 is headed "1 to 10" and window 2 "21 to 30".
  for (size_t w = 0; w < buying.windowBattles.size(); ++w)
    out << ' ' << w * kWindow + 1 << " to " << (w + 1) * kWindow << " |";
  out << "\n|---|";
  for (size_t w = 0; w < buying.windowBattles.size(); ++w) out << "---:|";
  out << "\n| Mean score worn |";
  for (size_t w = 0; w < buying.windowBattles.size(); ++w)
    out << ' ' << PerBattle(buying.windowScore[w], buying.windowBattles[w], "%.0f") << " |";
  out << "\n| Win rate |";
  for (size_t w = 0; w < buying.windowBattles.size(); ++w)
    out << ' ' << Percent(buying.windowWins[w], buying.windowBattles[w]) << " |";
  out << "\n| Items bought by the end |";
  for (size_t w = 0; w < buying.windowBattles.size(); ++w) {
    // Divides by the careers that finished the window, not by those that merely entered it, and
    // shows a dash when none did.
    int careers = buying.windowEnded[w];
    out << ' ' << (careers ? Format("%.1f", double(buying.windowBought[w]) / careers) : "-") << " |";
  }
  out << '\n';
  if (!buying.firstBuys.empty()) {
    // On a tie the name that sorts first is taken, since the map is ordered by name.
    auto most = std::max_element(buying.firstBuys.begin(), buying.firstBuys.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    // Counts only careers that bought something, so the average and the share leave out those that
    // never did.
    int careers = 0;
    for (const auto& [item, n] : buying.firstBuys) careers += n;
    out << "\nThe first purchase comes after battle " << Format("%.1f", double(buying.firstBuyBattles) / careers)
        << " on average; it is " << most->first << " in " << Percent(most->second, careers) << " of careers.\n";
  }
  return 0;
}

int RunBalanceCommand(const std::string& battlesText, std::ostream& out) {
  int battles = 0;
  auto [end, error] = std::from_chars(battlesText.data(), battlesText.data() + battlesText.size(), battles);
  // The number must fill the whole text: "10x" stops early and is refused, as are an empty text, a
  // value too large for int, and 0. This happens before any global state is touched.
  if (error != std::errc() || end != battlesText.data() + battlesText.size() || battles < 1) {
    std::cerr << "--balance: '" << battlesText << "' is not a number of battles (a whole number above 0)\n";
    return 2;
  }
  std::optional<uint32_t> seed = engine::App::Options().seed;
  // Takes the low 32 bits of the clock. The report prints the seed, so a run without a chosen one
  // can still be repeated.
  if (!seed) seed = static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());

  // A world of its own: the game manager on a fresh saved game in a store that is thrown away.
  engine::AppOptions options = engine::App::Options();
  options.headless = true;
  options.noDraw = true;
  engine::App::SetOptions(options);
  // The store is replaced before the GameManager is created, so that the manager starts on the
  // empty one and not on the player's saved game.
  engine::SetPrefs(std::make_unique<engine::MemoryKeyValueStore>());
  engine::World::Reset();
  GameResources::Initialise();
  // Play fetches this manager through GameManager::Instance(), so it has to exist before the
  // report runs.
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  int rc = RunBalanceReport(battles, *seed, out);
  engine::World::Reset();
  return rc;
}

}  // namespace pinnet
