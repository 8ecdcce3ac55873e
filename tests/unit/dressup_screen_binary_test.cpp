// An item bought on the dress-up screen stays bought when the game is killed a second later.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "support/TestWorld.h"

namespace {

TEST(DressUpBinary, APurchaseSurvivesAKillOneSecondAfterIt) {
  SKIP_WITHOUT_PROCESSES("kills the game one second after a purchase");
  test::TempDir data("dressup-kill");
  // The last "wait 1" is all the time the purchase has to reach the disk before "crash".
  test::WriteFile(data.path() / "buy.scn",
                  "wait-until UICutscene/context visible 20\n"
                  "wait-until UITransition hidden 10\n"
                  "tap UICutscene/context/buttonNext\n"
                  "wait-until UIHome/context/mainLayout/buttonBattle visible 10\n"
                  "state /guide/intro true\n"
                  "state /guide/battle true\n"
                  "currency Coin 300\n"
                  "dressup open 4\n"
                  "wait 1\n"
                  "swipe UIDressUp/context/layoutDressUp/taskbar/scrollRectOutfit -100 0\n"
                  "wait 2\n"
                  "drag buttonHair_5 dropArea\n"
                  "wait 0.5\n"
                  "tap UIOrderConfirm/context/panel/buttons/buttonBuy\n"
                  "dressup owned Hair 5 yes\n"
                  "wait 1\n"
                  "crash\n");
  test::RunResult r = test::RunGame("--headless --seed 1 --data-dir '" + data.str() + "' --script '" + data.str() + "/buy.scn'");
  // SIGKILL cannot be caught, so no shutdown code can save the game. The status shows the signal
  // itself or, when a shell passes it on, 128 + 9 = 137. Any other status means the script ended
  // elsewhere, and the stored data would prove nothing.
  ASSERT_TRUE((WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGKILL) ||
              (WIFEXITED(r.status) && WEXITSTATUS(r.status) == 128 + SIGKILL))
      << "the script did not reach its kill: status " << r.status;
  // A second process on the same folder sees only what the first one had written.
  test::RunResult stored = test::RunGame("--data-dir '" + data.str() + "' --get-key GameData");
  // Hair 5 costs 200 coins, so 300 - 200 leaves 100. The bracket and comma pin the whole first
  // number, so 1000 would not match.
  EXPECT_NE(stored.out.find(R"("currencies":[100,)"), std::string::npos) << stored.out;
  // Hair is type 1; item 5 joins the free ones.
  EXPECT_NE(stored.out.find(R"({"type":1,"items":[1,2,3,4,5]})"), std::string::npos) << stored.out;
}

}  // namespace
