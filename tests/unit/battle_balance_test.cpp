// The balance command, run as the game binary: its argument check and a repeatable report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "support/TestWorld.h"

namespace {

TEST(BalanceCommandTest, ANumberOfBattlesAboveZeroIsNeeded) {
  SKIP_WITHOUT_PROCESSES("runs the game's balance command");
  for (const char* bad : {"0", "-3", "abc", "12x", "''"}) {
    test::RunResult r = test::RunGame(std::string("--balance ") + bad + " --seed 1");
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 2) << bad;
    EXPECT_EQ(r.out, "") << bad;
  }
}

TEST(BalanceCommandTest, ASeedRepeatsTheReportAndTheRulesShowInIt) {
  SKIP_WITHOUT_PROCESSES("runs the game's balance command");
  test::RunResult a = test::RunGame("--balance 120 --seed 5");
  test::RunResult b = test::RunGame("--balance 120 --seed 5");
  ASSERT_TRUE(WIFEXITED(a.status) && WEXITSTATUS(a.status) == 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("`pinnet --balance 120 --seed 5`"), std::string::npos) << a.out;
  // The best items of the table beat every opponent, and every career's room is paid after its
  // first ten wins (the first battle pays two stars).
  EXPECT_NE(a.out.find("| The best item of the table in every slot | 1582 | 100.0 % | 100.0 | 1.02 | 10.0 (9 in 10 by 10) |"),
            std::string::npos)
      << a.out;
  EXPECT_NE(a.out.find("Room 1's tasks cost 11 stars"), std::string::npos);
}

}  // namespace
