// The game binary on a data folder of its own: the first and second start, a kill right after a
// spend, and garbage in the saved value.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "support/TestWorld.h"

namespace {

std::string RunIn(const test::TempDir& data, const std::string& args) {
  test::RunResult r = test::RunGame("--data-dir '" + data.str() + "' " + args);
  EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << args << " status " << r.status;
  return r.out;
}

std::string StoredGame(const test::TempDir& data, const std::string& key = "GameData") {
  std::string line = RunIn(data, "--get-key " + key);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

// Through the shell a death by signal reads as exit code 128 + the signal.
bool Killed(int status) {
  return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
}

int CountLines(const std::string& text, const std::string& fragment) {
  int n = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    n += text.substr(start, end - start).find(fragment) != std::string::npos;
    start = end + 1;
  }
  return n;
}

TEST(SpineBinary, FirstAndSecondStartOfTheSameDay) {
  SKIP_WITHOUT_PROCESSES("runs the game and reads its store with --get-key");
  test::TempDir data("spine-first");
  RunIn(data, "--headless --frames 10");
  std::string first = StoredGame(data);
  EXPECT_EQ(first.rfind(R"({"adBlock":false,"reviewed":false,"settings":{"music":true,"sound":true,"vibrate":true},)"
                        R"("statistics":{"day":0,"totalSession":1,)",
                        0),
            0u)
      << first;
  EXPECT_EQ(first.find('\n'), std::string::npos);
  EXPECT_NE(first.find(R"("userStatus":0)"), std::string::npos);
  EXPECT_NE(first.find(R"("currencies":[0,0,0,0])"), std::string::npos);

  RunIn(data, "--headless --frames 10");
  std::string second = StoredGame(data);
  EXPECT_NE(second.find(R"("day":0,"totalSession":2,)"), std::string::npos) << second;
  EXPECT_NE(second.find(R"("userStatus":1)"), std::string::npos) << second;
  EXPECT_EQ(StoredGame(data, "GameData.backup"), second);  // the copy of the last save, in its own file
}

TEST(SpineBinary, AKillRightAfterASpendLosesNothing) {
  SKIP_WITHOUT_PROCESSES("runs the game and reads its store with --get-key");
  test::TempDir data("spine-kill");
  test::WriteFile(data.path() / "spend.scn",
                  "frames 5\n"
                  "currency Coin 150 win\n"
                  "currency Coin -50 buyItem\n"
                  "frames 1\n"
                  "crash\n");
  test::RunResult r = test::RunGame("--headless --data-dir '" + data.str() + "' --script '" + data.str() + "/spend.scn'");
  ASSERT_TRUE(Killed(r.status)) << "status " << r.status;
  EXPECT_NE(StoredGame(data).find(R"("currencies":[100,0,0,0])"), std::string::npos) << StoredGame(data);

  // A second change within the second after a save is written when the second is up.
  test::WriteFile(data.path() / "again.scn",
                  "frames 5\n"
                  "currency Star 4 win\n"
                  "frames 1\n"
                  "currency Coin -30 buyItem\n"
                  "wait 1.05\n"
                  "crash\n");
  r = test::RunGame("--headless --data-dir '" + data.str() + "' --script '" + data.str() + "/again.scn'");
  ASSERT_TRUE(Killed(r.status)) << "status " << r.status;
  EXPECT_NE(StoredGame(data).find(R"("currencies":[70,4,0,0])"), std::string::npos) << StoredGame(data);
}

// Garbage written into the saved value: the game keeps it, says so in one line and goes on from
// the copy of the last save; without that copy it starts fresh.
TEST(SpineBinary, GarbageInTheSavedValueIsKeptAndTheBackupOrAFreshGameLoadedWithOneLogLine) {
  SKIP_WITHOUT_PROCESSES("runs the game and reads its store with --get-key");
  test::TempDir data("spine-garbage");
  RunIn(data, "--headless --frames 10");
  auto damage = [&] {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.str() + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = 'not a saved game {{{' WHERE key = 'GameData'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  for (bool withBackup : {true, false}) {
    damage();
    if (!withBackup) std::filesystem::remove(data.path() / "backup.sqlite3");
    std::string before = test::ReadFile(data.path() / "log.txt");
    RunIn(data, "--headless --frames 10");
    std::string log = test::ReadFile(data.path() / "log.txt").substr(before.size());
    EXPECT_EQ(CountLines(log, "GameData"), 1) << log;
    EXPECT_EQ(CountLines(log, R"(saved game "GameData" cannot be read (not JSON: )"), 1) << log;
    EXPECT_EQ(CountLines(log, withBackup ? R"(loaded the backup "GameData.backup" instead)" : "starting a fresh game"), 1) << log;
    EXPECT_EQ(StoredGame(data, "GameData.unreadable"), "not a saved game {{{");
    std::string now = StoredGame(data);
    EXPECT_NE(now.find(withBackup ? R"("day":0,"totalSession":2,)" : R"("day":0,"totalSession":1,)"), std::string::npos) << now;
    EXPECT_NE(now.find(withBackup ? R"("userStatus":1)" : R"("userStatus":0)"), std::string::npos) << now;
  }
}

}  // namespace
