#pragma once
// `pinnet --balance N [--seed S]`: plays N battles of the battle rules per way of dressing the
// player, headless and without screens (the calls the screens make, in their order), and writes
// the figures as Markdown: win rate, coins and stars per battle, and the battles until the first
// room's tasks can all be paid. docs/economy.md carries this output.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace pinnet {

// Battles per career: each career starts from a fresh saved game.
inline constexpr int kBalanceCareer = 50;

// Plays `battles` battles per strategy on the current content from the shared random source
// seeded with `seed`; 0 when the report was written.
int RunBalanceReport(int battles, uint32_t seed, std::ostream& out);

// The command's entry: N from the command line, the seed from --seed (or the clock, printed so
// the run can be repeated).
int RunBalanceCommand(const std::string& battles, std::ostream& out);

}  // namespace pinnet
