// The autoplay bot, run as the game binary: twenty battles from a fresh game through every screen,
// its argument check, and the stuck report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <string>

#include "support/TestWorld.h"

namespace {

int ExitCode(const test::RunResult& r) { return WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1; }

std::string WriteScript(const test::TempDir& dir, const std::string& name, const std::string& text) {
  std::string path = dir.str() + "/" + name;
  std::ofstream(path) << text;
  return path;
}

TEST(AutoplayTest, TwentyBattlesFromAFreshGameThroughEveryScreen) {
  SKIP_WITHOUT_PROCESSES("runs the game with its bot");
  test::TempDir dir("autoplay");
  test::RunResult r = test::RunGame("--headless --no-draw --seed 2 --data-dir '" + dir.str() + "/data' --autoplay 20");
  ASSERT_EQ(ExitCode(r), 0) << r.out;
  // A line per battle, in order, then the summary.
  std::regex line(R"(battle (\d+): theme \d+ \w+, (\d+) to (\d+), (won|lost); coins (\d+), stars (\d+))");
  int count = 0, won = 0;
  std::string lastCoins, lastStars;
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), line); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    EXPECT_EQ(std::stoi(m[1]), ++count);
    bool playerAhead = std::stoi(m[2]) > std::stoi(m[3]);
    EXPECT_EQ(playerAhead, m[4] == "won") << m.str();
    won += playerAhead ? 1 : 0;
    lastCoins = m[5];
    lastStars = m[6];
  }
  EXPECT_EQ(count, 20) << r.out;
  // Every booked change the game reported adds up to the balances it ends on, and no spend the
  // bot could pay was refused.
  EXPECT_EQ(r.out.find("DO NOT ADD UP"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("autoplay: 0 spends refused"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("autoplay: 20 battles, " + std::to_string(won) + " won, " + std::to_string(20 - won) +
                       " lost; coins " + lastCoins + ", stars " + lastStars),
            std::string::npos)
      << r.out;

  // What was played is saved: the tutorial's whole road (the first decoration and the rating
  // pop-up included), at least a slot decorated, and the balances the last line showed.
  std::string check = WriteScript(dir, "check.scn",
                                  "wait-until UIHome/context/mainLayout/buttonBattle visible 30\n"
                                  "expect-state /guide/battle true\n"
                                  "expect-state /guide/tasks true\n"
                                  "expect-state /guide/design true\n"
                                  "expect-state /guide/applyDesign true\n"
                                  "expect-state /reviewed true\n"
                                  "expect-state /profile/totalGame 20\n"
                                  "expect-state /currencies/0 " + lastCoins + "\n"
                                  "expect-state /currencies/1 " + lastStars + "\n");
  test::RunResult again = test::RunGame("--headless --no-draw --data-dir '" + dir.str() + "/data' --script '" + check + "'", "2>&1");
  EXPECT_EQ(ExitCode(again), 0) << again.out;
}

TEST(AutoplayTest, ANumberOfBattlesAboveZeroIsNeeded) {
  SKIP_WITHOUT_PROCESSES("runs the game with its bot");
  test::TempDir dir("autoplay-args");
  for (const char* bad : {"0", "-1", "many", "''"}) {
    test::RunResult r = test::RunGame("--headless --no-draw --data-dir '" + dir.str() + "' --autoplay " + bad, "2>&1");
    EXPECT_NE(ExitCode(r), 0) << bad;
    EXPECT_NE(r.out.find("--autoplay wants a number of battles"), std::string::npos) << bad << ": " << r.out;
  }
}

// With no screen to play on, the bot gives up after a minute and says where it stood.
TEST(AutoplayTest, StuckForAMinuteItStopsNamingTheScreenAndStep) {
  SKIP_WITHOUT_PROCESSES("runs the game with its bot");
  test::TempDir dir("autoplay-stuck");
  std::string later = WriteScript(dir, "later.scn",
                                  "state /guide/intro true\nstate /guide/battle true\nstate /statistics/userStatus 1\n");
  ASSERT_EQ(ExitCode(test::RunGame("--headless --no-draw --data-dir '" + dir.str() + "/data' --script '" + later + "'")), 0);
  std::string hide = WriteScript(dir, "hide.scn",
                                 "wait-until UIHome/context/mainLayout/buttonBattle visible 30\nhome hide\nwait 120\n");
  test::RunResult r = test::RunGame(
      "--headless --no-draw --seed 1 --data-dir '" + dir.str() + "/data' --autoplay 1 --script '" + hide + "'", "2>&1");
  EXPECT_EQ(ExitCode(r), 1) << r.out;
  EXPECT_NE(r.out.find("autoplay: stuck on none while waiting for a screen: nothing changed for 60 s"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("autoplay: 0 battles"), std::string::npos) << r.out;
}

}  // namespace
