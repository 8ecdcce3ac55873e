#pragma once
// The rules of the one fashion battle in progress, without its screens: the opponent and theme
// draws, the bot's outfit, scoring and judging, the rewards and their booking. The screens call
// it in this order:
//   match screen    FindOpponent() (or an earlier Replay() for a rematch), SetTheme(theme)
//   dress-up        Submit(outfits, makeups)
//   runway          Judge() once, then shows ScoreCalculate of the lists piece by piece
//   result          GetRewards(won) and ApplyRewards(score) as it opens, maybe ApplyBonus(m) after a video
// Every draw goes through the shared random source, so a seed makes a battle repeatable. The
// saved state read and changed is the game manager's (profile, guide flag, balances); nothing of
// the battle itself is saved. The state lives as long as the world.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/Enums.h"
#include "config/ItemConfig.h"

namespace pinnet {

// Both judged totals, settled before the runway shows anything.
struct Judgement {
  int32_t playerScore = 0;
  int32_t botScore = 0;
  bool PlayerWins() const { return playerScore > botScore; }
};

class Battle {
 public:
  static constexpr int32_t kFirstTheme = ToInt(Themes::Princess);  // the guided first battle's
  static constexpr int32_t kFirstBattleStars = 2;
  static constexpr int32_t kBots = 9;  // opponents 1 to 9, each with its avatar "Avatar_{id}"
  static constexpr float kMakeupSkipBelow = 0.66f;  // each make-up type is worn with chance 0.34
  static constexpr const char* kWinSource = "win";
  static constexpr const char* kLoseSource = "lose";
  static constexpr const char* kBonusSource = "getExtraReward";

  // A new opponent (name, avatar number) and a theme; reports the level start.
  static void FindOpponent();
  // A rematch: the same opponent on a newly drawn theme (no level start, the start time stays).
  static void Replay();
  // The player's pick, clamped to the declared themes. The next random draw still avoids the
  // last randomly drawn theme.
  static void SetTheme(int32_t theme);
  // Keeps the player's items and dresses the bot.
  static void Submit(std::vector<ItemRef> outfits, std::vector<ItemRef> makeups);
  // The sum of the items' scores (the theme takes no part).
  static int32_t ScoreCalculate(const std::vector<ItemRef>& itemBases);
  // Both totals of the submitted looks. The guided first battle is always won (a lower player
  // total is lifted 1 to 4 points above the bot's) and a tie goes to the player by one point.
  // It draws, so call it once per battle.
  static Judgement Judge();
  // The judging rule itself, on raw totals.
  static Judgement Judge(int32_t playerTotal, int32_t botTotal, bool firstBattle);
  // Sets what the result pays and reports the level end.
  static void GetRewards(bool result);
  // The coins of the result times `multiple` (a watched video); stars are never multiplied.
  static void RewardMultiple(int32_t multiple);
  // Books the result into the saved state: battles played, the guide flag, stars, coins, the
  // best score. Once per GetRewards.
  static void ApplyRewards(int32_t playerScore);
  // A bonus video watched on a booked result: its coins become the result's coins times
  // `multiple` and the difference is booked now. Once per ApplyRewards.
  static void ApplyBonus(int32_t multiple);

  static int32_t Theme();
  static int32_t BotID();
  static int32_t RewardCoin();
  static int32_t RewardStar();
  static float TimePlay();  // the game clock when the opponent was found
  static const std::string& BotName();
  static const std::vector<ItemRef>& PlayerOutfits();
  static const std::vector<ItemRef>& PlayerMakeups();
  static const std::vector<ItemRef>& BotOutfits();
  static const std::vector<ItemRef>& BotMakeups();

 private:
  static void Reset();
  static void RandomThemes();
  static std::vector<ItemRef> GetRandomOutfit();
  static std::vector<ItemRef> GetRandomMakeup();
  static std::map<Outfits, bool> GetOutfitRatio();
};

}  // namespace pinnet
