#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using engine::SqliteKeyValueStore;

namespace {
fs::path FreshDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / (std::string("pinnet-store-") + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}
}  // namespace

TEST(KeyValueStore, SetGetDeleteAndOverwrite) {
  fs::path dir = FreshDir("basic");
  {
    SqliteKeyValueStore store((dir / "prefs.sqlite3").string());
    ASSERT_TRUE(store.ok());
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_EQ(store.GetString("GameData", "none"), "none");
    EXPECT_TRUE(store.SetString("GameData", "{\"a\":1}"));
    EXPECT_TRUE(store.SetString("GameData", "{\"a\":2}"));
    EXPECT_TRUE(store.SetString("quote'; DROP TABLE kv; --", "x"));
    EXPECT_EQ(store.GetString("quote'; DROP TABLE kv; --"), "x");
  }
  SqliteKeyValueStore again((dir / "prefs.sqlite3").string());
  EXPECT_EQ(again.GetString("GameData"), "{\"a\":2}");
  EXPECT_TRUE(again.DeleteKey("GameData"));
  EXPECT_FALSE(again.HasKey("GameData"));
  EXPECT_FALSE(again.DeleteKey("GameData"));
  fs::remove_all(dir);
}

TEST(KeyValueStore, AValueSurvivesAKillRightAfterSetStringReturns) {
  fs::path dir = FreshDir("kill");
  std::string file = (dir / "prefs.sqlite3").string();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqliteKeyValueStore store(file);
    bool ok = store.SetString("GameData", "{\"coins\":150}");
    char c = ok ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(3);
    pause();  // killed here, with the database still open
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  SqliteKeyValueStore store(file);
  EXPECT_EQ(store.GetString("GameData"), "{\"coins\":150}");
  close(ready[0]);
  close(ready[1]);
  fs::remove_all(dir);
}

TEST(KeyValueStore, ADamagedFileIsMovedAsideAndAFreshOneMade) {
  fs::path dir = FreshDir("damaged");
  fs::path file = dir / "prefs.sqlite3";
  {
    std::ofstream out(file, std::ios::binary);
    out << "SQLite format 3";
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(i * 37));
  }
  engine::Log::SetQuiet(true);
  engine::Log::Capture capture;
  SqliteKeyValueStore store(file.string());
  engine::Log::SetQuiet(false);
  ASSERT_TRUE(store.ok());
  EXPECT_TRUE(store.SetString("k", "v"));
  int aside = 0;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find("prefs.sqlite3.damaged-") == 0) ++aside;
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(capture.Contains("was moved to"));
  fs::remove_all(dir);
}

TEST(HeadlessDriver, RunsFramesQuitsAndPrintsStoredKeys) {
  fs::path dir = FreshDir("driver");
  std::string bin = PINNET_BINARY;
  std::string run = bin + " --headless --frames 10 --data-dir " + dir.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(run.c_str()), 0);
  EXPECT_TRUE(fs::exists(dir / "log.txt"));
  {
    SqliteKeyValueStore store((dir / "prefs.sqlite3").string());
    store.SetString("hello", "world");
  }
  std::string get = bin + " --data-dir " + dir.string() + " --get-key hello";
  FILE* p = popen(get.c_str(), "r");
  char buf[64] = {};
  ASSERT_NE(fgets(buf, sizeof buf, p), nullptr);
  EXPECT_EQ(pclose(p), 0);
  EXPECT_STREQ(buf, "world\n");
  std::string missing = bin + " --data-dir " + dir.string() + " --get-key nothing 2>/dev/null";
  EXPECT_NE(std::system(missing.c_str()), 0);
  fs::remove_all(dir);
}

TEST(HeadlessDriver, AFailedScenarioStepStopsWithItsLineAndANonZeroExit) {
  fs::path dir = FreshDir("scenario");
  fs::path script = dir / "broken.scn";
  {
    std::ofstream out(script);
    out << "frames 2\n# a comment\n\nexpect Scene exists\nexpect Scene/Nowhere exists\nframes 1000000\n";
  }
  std::string cmd = std::string(PINNET_BINARY) + " --headless --data-dir " + dir.string() + " --script " + script.string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  int status = pclose(p);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("line 5: `expect Scene/Nowhere exists`: nothing at Scene/Nowhere"), std::string::npos) << out;
  fs::remove_all(dir);
}
