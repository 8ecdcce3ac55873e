/*
 * Drives the SQLite-backed store through real files in a temporary folder: plain reads and writes,
 * a killed writer, damaged files, a lock held by another process, and writes that fail. Stores are
 * often closed by an inner scope and the file opened again by a second one, so the checks see what
 * reached the disk. Small helpers seed a value, read one back by its lookup status, and count the
 * files set aside as damaged. The driver cases run the built game through the shell and judge it
 * by exit status and output.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "support/FaultyVfs.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using engine::SqliteKeyValueStore;

namespace {
// The unique suffix keeps runs apart, and clearing the path first means a test starts from an
// empty folder even if one of that name was left behind.
fs::path FreshDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / (std::string("pinnet-store-") + name + "-" + test::UniqueName());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}
}  // namespace

// The inner scope ends the first store before the second opens the same file, so the later reads
// can't be answered from the first one's memory.
TEST(KeyValueStore, SetGetDeleteAndOverwrite) {
  fs::path dir = FreshDir("basic");
  {
    SqliteKeyValueStore store((dir / "prefs.sqlite3").string());
    ASSERT_TRUE(store.ok());
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_EQ(store.GetString("GameData", "none"), "none");
    EXPECT_TRUE(store.SetString("GameData", "{\"a\":1}"));
    EXPECT_TRUE(store.SetString("GameData", "{\"a\":2}"));
    // Pasted into the SQL text, this key would end its string literal early. Reading it back under
    // the same name shows that it is handled as data.
    EXPECT_TRUE(store.SetString("quote'; DROP TABLE kv; --", "x"));
    EXPECT_EQ(store.GetString("quote'; DROP TABLE kv; --"), "x");
  }
  SqliteKeyValueStore again((dir / "prefs.sqlite3").string());
  EXPECT_EQ(again.GetString("GameData"), "{\"a\":2}");
  EXPECT_TRUE(again.DeleteKey("GameData"));
  EXPECT_FALSE(again.HasKey("GameData"));
  // Deleting reports whether there was something to delete, so the second call returns false.
  EXPECT_FALSE(again.DeleteKey("GameData"));
  fs::remove_all(dir);
}

// The child sends a byte once SetString has returned, then sleeps with the store open. SIGKILL
// lets no destructor or exit handler run, so the value must already be in the files by the time
// the call returns.
TEST(KeyValueStore, AValueSurvivesAKillRightAfterSetStringReturns) {
  SKIP_WITHOUT_PROCESSES("kills a child process right after its write");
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
    // _exit, not a return, keeps the child from running on into the rest of the parent's tests.
    _exit(0);
  }
  char c = 0;
  // Blocks until the child has written, so the kill can't come before SetString has returned.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  kill(child, SIGKILL);
  int status = 0;
  // Reaping the child also ensures it is gone, and its file locks with it, before the file is
  // opened again.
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
    // The stream writes 15 characters without a terminating zero; the loop's first byte (0 * 37 =
    // 0) supplies it and completes SQLite's 16-byte signature. The next two bytes, 37 and 74, sit
    // where the page size belongs and read as 9546, which is no power of two, so the header is
    // invalid.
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
  SKIP_WITHOUT_PROCESSES("runs the headless game and its --get-key");
  fs::path dir = FreshDir("driver");
  std::string bin = PINNET_BINARY;
  std::string run = bin + " --headless --frames 10 --data-dir " + dir.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(run.c_str()), 0);
  EXPECT_TRUE(fs::exists(dir / "log.txt"));
  {
    // Scoped so that the store is closed before the game process opens the same file.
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

// Comment and blank lines count: the failing step is the script's fifth line, though only its
// third command. The huge frame count after it would keep a runner that failed to stop busy for a
// long time.
TEST(HeadlessDriver, AFailedScenarioStepStopsWithItsLineAndANonZeroExit) {
  SKIP_WITHOUT_PROCESSES("runs the headless game on a failing script");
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

namespace {
int DamagedCopies(const fs::path& dir) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    size_t at = name.find(".damaged-");
    // ".damaged-" is 9 characters long, so the search starts just after it:
    // "prefs.sqlite3.damaged-12" has only digits there and adds 1, while
    // "prefs.sqlite3.damaged-12-wal" has a dash and adds 0.
    n += at != std::string::npos && name.find_first_not_of("0123456789", at + 9) == std::string::npos;  // not its -wal, -shm
  }
  return n;
}

// The store is closed on return, so the caller can lock or damage the file next. A failed ASSERT
// leaves only this helper, not the calling test.
void Put(const fs::path& file, const std::string& key, const std::string& value) {
  SqliteKeyValueStore store(file.string());
  ASSERT_TRUE(store.ok());
  ASSERT_TRUE(store.SetString(key, value));
}

// Uses Find rather than GetString so that a failed read is not mistaken for a missing key. EXPECT
// is needed because ASSERT can't be used in a function that returns a value.
std::string Get(SqliteKeyValueStore& store, const std::string& key) {
  std::string value;
  EXPECT_EQ(store.Find(key, value), engine::KeyValueStore::Lookup::Found) << store.LastError();
  return value;
}

// Another process that holds the file locked for `holdMs` (for good when negative).
pid_t LockInAnotherProcess(const fs::path& file, int holdMs) {
  // The pipe makes the caller wait until the lock is held. The result is the child's pid, which
  // the caller must reap, or -1 when the pipe, the fork or the lock failed.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // BEGIN EXCLUSIVE alone still admits readers in WAL mode; the exclusive locking mode shuts
    // them out too. The update writes each value over itself, so the stored data stays the same.
    bool locked = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = value;", nullptr, nullptr,
                               nullptr) == SQLITE_OK;
    char c = locked ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(3);
    if (holdMs < 0) pause();
    usleep(static_cast<useconds_t>(holdMs) * 1000);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode the commit doesn't give up the lock; closing the connection does.
    sqlite3_close(db);
    _exit(0);
  }
  char c = 0;
  if (read(ready[0], &c, 1) != 1 || c != 'y') child = -1;
  close(ready[0]);
  close(ready[1]);
  return child;
}
}  // namespace

// A lock is waited for; one that outlasts the wait leaves the file as it is, and the store opens
// it once it is free. Nothing is moved aside.
TEST(KeyValueStore, ALockedFileIsWaitedForAndNeverMovedAside) {
  SKIP_WITHOUT_PROCESSES("holds the lock in a child process");
  struct Case {
    const char* name;
    int holdMs;
    SqliteKeyValueStore::State atOpen;
  } cases[] = {
      {"released while waiting", 150, SqliteKeyValueStore::State::Writable},
      {"held past every attempt", -1, SqliteKeyValueStore::State::Closed},
  };
  for (const Case& c : cases) {
    fs::path dir = FreshDir("locked");
    fs::path file = dir / "prefs.sqlite3";
    Put(file, "GameData", "{\"coins\":150}");
    pid_t holder = LockInAnotherProcess(file, c.holdMs);
    ASSERT_GT(holder, 0) << c.name;
    SqliteKeyValueStore::Options options;
    // Six attempts of 50 ms come to about 300 ms: enough to outlast the 150 ms hold of the first
    // case, while the second case's lock outlasts them all.
    options.busyTimeoutMs = 50;
    options.openAttempts = 6;
    engine::Log::SetQuiet(true);
    engine::Log::Capture log;
    SqliteKeyValueStore store(file.string(), options);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(store.state(), c.atOpen) << c.name;
    EXPECT_TRUE(log.Contains("is locked by another process; waiting for it")) << c.name;
    EXPECT_EQ(DamagedCopies(dir), 0) << c.name;
    if (c.holdMs < 0) {
      std::string value;
      EXPECT_EQ(store.Find("GameData", value), engine::KeyValueStore::Lookup::Failed);  // not "absent"
      EXPECT_FALSE(store.SetString("GameData", "{}"));
      EXPECT_TRUE(log.Contains("stayed locked by another process"));
      kill(holder, SIGKILL);
    }
    int status = 0;
    // Waits for the holder to finish by itself or to die from the kill. After that the lock is
    // gone, and the same store object, not a new one, must read and write.
    waitpid(holder, &status, 0);
    EXPECT_EQ(Get(store, "GameData"), "{\"coins\":150}") << c.name;
    EXPECT_TRUE(store.SetString("GameData", "{\"coins\":160}")) << c.name << ": " << store.LastError();
    EXPECT_TRUE(store.ok());
    EXPECT_EQ(DamagedCopies(dir), 0) << c.name;
    fs::remove_all(dir);
  }
}

// A full disk or a read-only folder at start: the file is read, writes fail without damage
// being assumed, and they work again as soon as the fault is gone.
TEST(KeyValueStore, AFullDiskOrAReadOnlyFolderIsReadAndWrittenAgainOnceItWorks) {
  struct Case {
    test::FaultyVfs::Fault fault;
    const char* name;
  } cases[] = {{test::FaultyVfs::Fault::DiskFull, "full disk"}, {test::FaultyVfs::Fault::ReadOnlyFolder, "read-only folder"}};
  for (const Case& c : cases) {
    fs::path dir = FreshDir("faulty");
    fs::path file = dir / "prefs.sqlite3";
    // Seeded before the fault is set and without the faulty VFS, so there is a sound value to
    // read.
    Put(file, "GameData", "{\"coins\":150}");
    test::FaultyVfs::Set(c.fault);
    SqliteKeyValueStore::Options options;
    options.vfs = test::FaultyVfs::kName;
    engine::Log::SetQuiet(true);
    {
      SqliteKeyValueStore store(file.string(), options);
      // Either open state is accepted here, writable or not; only a closed store would fail, since
      // the value must stay readable.
      EXPECT_NE(store.state(), SqliteKeyValueStore::State::Closed) << c.name << ": " << store.LastError();
      if (!store.ok()) {  // says why saving fails
        EXPECT_EQ(store.LastError().find("for reading"), std::string::npos) << store.LastError();
      }
      EXPECT_EQ(DamagedCopies(dir), 0) << c.name;
      EXPECT_EQ(Get(store, "GameData"), "{\"coins\":150}") << c.name;
      EXPECT_FALSE(store.SetString("GameData", "{\"coins\":160}")) << c.name;
      EXPECT_FALSE(store.LastError().empty()) << c.name;
      EXPECT_EQ(Get(store, "GameData"), "{\"coins\":150}") << c.name;
      // The fault is lifted while the store is still open: the very object whose write just failed
      // must now succeed.
      test::FaultyVfs::Set(test::FaultyVfs::Fault::None);
      EXPECT_TRUE(store.SetString("GameData", "{\"coins\":160}")) << c.name << ": " << store.LastError();
      EXPECT_TRUE(store.ok());
    }
    engine::Log::SetQuiet(false);
    SqliteKeyValueStore again(file.string());
    EXPECT_EQ(Get(again, "GameData"), "{\"coins\":160}") << c.name;
    EXPECT_EQ(DamagedCopies(dir), 0) << c.name;
    fs::remove_all(dir);
  }
}

// A file SQLite reports as damaged is moved aside, and what can still be read of it is carried
// over into the fresh one.
TEST(KeyValueStore, ADamagedFileIsMovedAsideWithEveryValueThatCanStillBeRead) {
  fs::path dir = FreshDir("salvage");
  fs::path file = dir / "prefs.sqlite3";
  {
    SqliteKeyValueStore store(file.string());
    ASSERT_TRUE(store.SetString("GameData", "{\"coins\":150}"));
    // Despite its name this value is expected back, because the damage below hits only the filler
    // table.
    ASSERT_TRUE(store.SetString("GameData.unreadable", "x"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // 2000 rows of 100 digits are about 200,000 bytes, some 49 pages of 4096. That puts the end of
    // the file far from the kv table, which was created first.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE filler(n INTEGER, t TEXT);"
                           "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 2000)"
                           "INSERT INTO filler SELECT n, printf('%0100d', n) FROM c;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {  // the last page, one of the filler's, is overwritten
    auto size = fs::file_size(file);
    ASSERT_GT(size, 16 * 4096u);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size - 4096));
    // These 64 bytes cover the start of the page, where SQLite keeps its type; 0xFF is not a valid
    // one, so reading the page reports corruption.
    for (int i = 0; i < 64; ++i) f.put(static_cast<char>(0xFF));
  }
  engine::Log::SetQuiet(true);
  engine::Log::Capture log;
  SqliteKeyValueStore store(file.string());
  engine::Log::SetQuiet(false);
  ASSERT_TRUE(store.ok());
  EXPECT_FALSE(store.movedAside().empty());
  EXPECT_TRUE(fs::exists(store.movedAside()));
  EXPECT_EQ(DamagedCopies(dir), 1);
  EXPECT_EQ(Get(store, "GameData"), "{\"coins\":150}");
  EXPECT_EQ(Get(store, "GameData.unreadable"), "x");
  // The two are GameData and GameData.unreadable; the filler rows are not counted as values.
  EXPECT_TRUE(log.Contains("with 2 value(s) that could still be read from it")) << log.Lines().size();
  fs::remove_all(dir);
}
