// The game binary under outside faults: bad numbers in the content, a damaged save file, a
// second instance, a full disk, a read-only data folder, the inspection command and the scenario
// currency command. Nothing confirmed is lost, and nothing aborts.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/InstanceLock.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// A game that dies by a signal cannot pass for an expected code: it gives -1, or 128 plus the
// signal when a shell reports it, while the tests expect codes from 0 to 3.
struct Result {
  int status = -1;  // the exit code, or -1 when the game did not exit normally
  std::string out;
};

// Runs the game with `args`; `streams` picks what is captured ("2>&1": both, "2>/dev/null": stdout).
Result Game(const std::string& args, const std::string& streams = "2>&1") {
  test::RunResult r = test::RunGame(args, streams);
  return {WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1, std::move(r.out)};
}

// The single quotes keep a path with spaces as one shell argument; the path itself must hold no
// single quote.
std::string Data(const test::TempDir& d) { return "--data-dir '" + d.str() + "'"; }

std::string Stored(const test::TempDir& d, const std::string& key = "GameData") {
  // Standard error is dropped so that log lines cannot mix with the value.
  Result r = Game(Data(d) + " --get-key " + key, "2>/dev/null");
  EXPECT_EQ(r.status, 0) << key;
  // Takes off just the one newline printed after the value, so a newline that belongs to the value
  // would stay.
  if (!r.out.empty() && r.out.back() == '\n') r.out.pop_back();
  return r.out;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Listing(const fs::path& dir) {
  // Keyed by file name, so comparing two listings shows an added, removed, renamed or changed
  // file. It looks at one level only and does not go into subfolders.
  std::map<std::string, std::string> files;
  for (auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = test::ReadFile(e.path());
  return files;
}

// The shipped content with one file's text changed: links to everything else.
void DamagedContent(const fs::path& root, const std::string& file, const std::string& from, const std::string& to) {
  // Works for a file at the top of the assets or one folder down. Deeper than that, the file's own
  // folder would be a link, and the write at the end would go through it into the shipped assets.
  fs::path assets = PINNET_ASSETS_DIR;
  // The first part of the path: "BUILTIN" for BUILTIN/GameConfig.json, and the file itself for
  // Scene.json.
  fs::path top = fs::path(file).begin()->string();
  for (auto& e : fs::directory_iterator(assets))
    if (e.path().filename() != top) fs::create_directory_symlink(e.path(), root / e.path().filename());
  // For a file inside a folder, that folder is made for real and its other files are linked one by
  // one, so that the changed file can stand among them.
  if (top != fs::path(file)) {
    fs::create_directories(root / top);
    for (auto& e : fs::directory_iterator(assets / top))
      if (e.path().filename() != fs::path(file).filename()) fs::create_symlink(e.path(), root / top / e.path().filename());
  }
  std::string text = test::ReadFile(assets / file);
  size_t at = text.find(from);
  // Without this a changed asset would let the test run on undamaged content. The assertion leaves
  // only this helper, not the test that called it.
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  // Only the first occurrence is replaced. The file was left out of the links, so this writes a
  // new one and the shipped file stays as it was.
  test::WriteFile(root / file, text.replace(at, from.size(), to));
}

// Each case runs the game twice on the same damaged copy: playing logs the fault and still ends
// with 0, while --check-content ends with 1. 1e400 and 6e999 are well-formed JSON but beyond a
// double, whose limit is about 1.8e308, so the parser reports line and column. "loud" and [1]
// parse without trouble and are reported by track and field instead.
TEST(SpineFaults, BadNumbersInTheContentAreLoggedWithTheirPlaceAndTheGamePlaysOn) {
  SKIP_WITHOUT_PROCESSES("runs the game on damaged content");
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* logged;
  } cases[] = {
      {"BUILTIN/GameConfig.json", "\"availableRoom\": 3", "\"availableRoom\": 1e400", "line 4, column 24: number overflow parsing '1e400'"},
      {"UI/UILoading.json", "\"referenceSpeed\": 0.6", "\"referenceSpeed\": 6e999", "line 5, column 49: number overflow parsing '6e999'"},
      {"Scene.json", "\"volume\": 0.8", "\"volume\": 1e400", "line 74, column 33: number overflow parsing '1e400'"},
      {"Scene.json", "\"volume\": 0.8", "\"volume\": \"loud\"", "musicTracks: the track audio/Music has volume \"loud\", not a number"},
      {"Scene.json", "\"frequency\": 0.06", "\"frequency\": [1]", "the track audio/Button has frequency [1], not a number"},
  };
  for (const Case& c : cases) {
    test::TempDir content("faults-content"), data("faults-data");
    DamagedContent(content.path(), c.file, c.from, c.to);
    Result game = Game("--assets '" + content.str() + "' --headless --no-draw --frames 30 " + Data(data));
    EXPECT_EQ(game.status, 0) << c.file << " " << c.to << "\n" << game.out;
    EXPECT_NE(game.out.find(c.logged), std::string::npos) << c.file << " " << c.to << "\n" << game.out;
    Result check = Game("--assets '" + content.str() + "' --check-content");
    EXPECT_EQ(check.status, 1) << c.file << " " << c.to << "\n" << check.out;
  }
}

// The damage reaches only the file it is in: the backup file still holds the last save.
TEST(SpineFaults, ADamagedSaveFileGoesOnFromTheBackupFile) {
  SKIP_WITHOUT_PROCESSES("runs the game on a damaged save");
  test::TempDir data("faults-damaged");
  // The wait is longer than the second within which a change is stored, so the 120 coins are on
  // disk, and in the backup, before the game quits.
  test::WriteFile(data.path() / "earn.scn", "frames 5\ncurrency Coin 120 win\nwait 1.1\nquit\n");
  ASSERT_EQ(Game("--headless --no-draw " + Data(data) + " --script '" + data.str() + "/earn.scn'").status, 0);
  std::string saved = Stored(data);
  ASSERT_NE(saved.find(R"("currencies":[120,0,0,0])"), std::string::npos) << saved;
  {
    // A database file starts with these 15 characters and a zero byte. The zero is added by hand
    // because building a string from a literal stops at it.
    std::string garbage = "SQLite format 3";
    garbage.push_back('\0');
    // A fixed arithmetic pattern, cut to one byte each, so the damage is the same on every run.
    for (int i = 0; i < 8192; ++i) garbage.push_back(static_cast<char>(i * 37 + 11));
    test::WriteFile(data.path() / "prefs.sqlite3", garbage);
  }
  Result r = Game("--headless --no-draw --frames 10 " + Data(data));
  EXPECT_EQ(r.status, 0) << r.out;
  // The log says missing, not unreadable: the whole store is lost here, and the key with it,
  // unlike garbage in a single value.
  EXPECT_NE(r.out.find(R"(saved game "GameData" is missing and loaded the backup "GameData.backup" instead)"), std::string::npos) << r.out;
  EXPECT_NE(Stored(data).find(R"("currencies":[120,0,0,0])"), std::string::npos) << Stored(data);
  int aside = 0;
  // A match at position 0 means that the name starts with this prefix; each such file adds one.
  for (auto& e : fs::directory_iterator(data.path())) aside += e.path().filename().string().find("prefs.sqlite3.damaged-") == 0;
  EXPECT_GE(aside, 1);
}

TEST(SpineFaults, ASecondInstanceOnTheSameDataFolderSaysSoAndChangesNothing) {
  SKIP_WITHOUT_PROCESSES("runs two games on one data folder");
  test::TempDir data("faults-twice");
  ASSERT_EQ(Game("--headless --no-draw --frames 10 " + Data(data)).status, 0);
  std::string before = Stored(data);
  // The child reports through this pipe once it has tried the lock, so the second game cannot
  // start before the folder is held.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The child must end by _exit or a signal. If it returned from the test, it would run the
  // parent's clean-up too, including that of the temporary folder.
  pid_t first = fork();
  if (first == 0) {  // holds the folder as a running game does
    engine::InstanceLock lock;
    std::string holder;
    // A failed lock is sent as 'n', which stops the parent at its check instead of letting it test
    // against a free folder.
    char c = lock.Acquire(data.str(), holder) ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(3);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  Result second = Game("--headless --no-draw --frames 10 " + Data(data));
  EXPECT_EQ(second.status, 3);
  // The message has to name the process that holds the lock, which is the forked child and not
  // this test.
  EXPECT_NE(second.out.find("the game is already running on the data folder " + data.str() + " (process " + std::to_string(first) + ")"),
            std::string::npos)
      << second.out;
  // Read while the child still holds the lock, so this also shows that --get-key works beside a
  // running game.
  EXPECT_EQ(Stored(data), before);
  kill(first, SIGKILL);  // the lock goes with the process, however it ends
  // Waiting makes sure that the child is gone, and its lock with it, before the next start.
  waitpid(first, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(Game("--headless --no-draw --frames 10 " + Data(data)).status, 0);
  // The first run was session 1 and this one is session 2; the refused start in between was not
  // counted.
  EXPECT_NE(Stored(data).find(R"("totalSession":2,)"), std::string::npos) << Stored(data);
}

// --get-key looks without touching: no folder or store is made, a damaged or locked file stays
// where and as it is, and the whole value is printed.
TEST(SpineFaults, GetKeyChangesNothingAndPrintsTheWholeValue) {
  SKIP_WITHOUT_PROCESSES("runs the game's --get-key beside a writer");
  {
    test::TempDir parent("faults-inspect-none");
    fs::path missing = parent.path() / "nothing-here";
    Result r = Game("--data-dir '" + missing.string() + "' --get-key GameData");
    // Exit code 1 stands for a value that is not there, for a folder that does not exist as well
    // as for an empty one. A store that cannot be read gives 2, as the cases below expect.
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_FALSE(fs::exists(missing));
    r = Game("--data-dir '" + parent.str() + "' --get-key GameData");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(fs::is_empty(parent.path()));
  }
  {
    test::TempDir data("faults-inspect-values");
    ASSERT_EQ(Game("--headless --no-draw --frames 10 " + Data(data)).status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.str() + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
    // Puts a zero byte inside the value, where printing it as a C string would stop after
    // "before".
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO kv VALUES('nul', 'before' || char(0) || 'after')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Taken after the database is closed, so the insert above is not mistaken for a change made by
    // --get-key.
    auto listing = Listing(data.path());
    Result r = Game(Data(data) + " --get-key nul", "2>/dev/null");
    EXPECT_EQ(r.status, 0);
    // The length is given because the text holds a zero byte: 6 + 1 + 5 characters and the newline
    // make 13.
    EXPECT_EQ(r.out, std::string("before\0after\n", 13));
    EXPECT_EQ(Stored(data, "GameData.backup"), Stored(data));  // found in the backup file
    EXPECT_EQ(Listing(data.path()), listing);
  }
  struct Case {
    const char* name;
    std::function<pid_t(const fs::path& file)> fault;  // returns a process to end afterwards, or 0
  } cases[] = {
      {"damaged",
       [](const fs::path& file) {
         std::string garbage = "SQLite format 3";
         for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>(i * 37));
         test::WriteFile(file, garbage);
         // The type is spelled out so that the lambda returns a pid_t, as the function type in
         // Case asks.
         return pid_t{0};
       }},
      {"locked by another process",
       [](const fs::path& file) {
         int ready[2];
         if (pipe(ready) != 0) return pid_t{0};
         pid_t child = fork();
         if (child == 0) {
           sqlite3* db = nullptr;
           sqlite3_open(file.c_str(), &db);
           // The transaction is left open on purpose: the exclusive lock then lasts until the
           // process is killed, and the update is never committed.
           sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = value;", nullptr, nullptr, nullptr);
           if (write(ready[1], "y", 1) != 1) _exit(3);
           pause();
           _exit(0);
         }
         char c;
         if (read(ready[0], &c, 1) != 1) child = 0;
         close(ready[0]);
         close(ready[1]);
         return child;
       }},
  };
  for (const Case& c : cases) {
    test::TempDir data("faults-inspect");
    ASSERT_EQ(Game("--headless --no-draw --frames 10 " + Data(data)).status, 0);
    // With the backup file gone, the faulted store is the only one left that could answer.
    fs::remove(data.path() / "backup.sqlite3");
    pid_t holder = c.fault(data.path() / "prefs.sqlite3");
    // Taken after the fault, which changes the folder itself, so any difference later comes from
    // --get-key.
    auto listing = Listing(data.path());
    Result r = Game(Data(data) + " --get-key GameData");
    EXPECT_EQ(r.status, 2) << c.name << ": " << r.out;
    EXPECT_NE(r.out.find("cannot read " + data.str() + "/prefs.sqlite3"), std::string::npos) << c.name << ": " << r.out;
    EXPECT_EQ(Listing(data.path()), listing) << c.name;
    // The damaged case returns 0, and kill with process 0 would signal the test's whole process
    // group, the test included.
    if (holder > 0) {
      kill(holder, SIGKILL);
      waitpid(holder, nullptr, 0);
    }
  }
}

TEST(SpineFaults, TheCurrencyCommandRefusesNumbersOutOfRange) {
  SKIP_WITHOUT_PROCESSES("runs the game on scripts with bad numbers");
  // Cut to 32 bits, the first number would turn into 1 and the second, one below the smallest
  // value, into 2147483647. The third does not fit even 64 bits. The stored balance of 0 at the
  // end shows that no such remainder was booked.
  for (const char* number : {"4294967297", "-2147483649", "99999999999999999999"}) {
    test::TempDir data("faults-currency");
    test::WriteFile(data.path() / "c.scn", std::string("frames 2\ncurrency Coin ") + number + " win\nwait 1.1\n");
    Result r = Game("--headless --no-draw " + Data(data) + " --script '" + data.str() + "/c.scn'");
    EXPECT_EQ(r.status, 1) << number;
    EXPECT_NE(r.out.find(std::string("not a whole number within the 32-bit range: ") + number), std::string::npos) << r.out;
    EXPECT_NE(Stored(data).find(R"("currencies":[0,0,0,0])"), std::string::npos) << number;
  }
}

// A real full disk and a real read-only folder, in a mount namespace of the test's own (where the
// system allows one): the save is loaded, the game plays on with its warning, nothing is moved
// aside, and saving resumes once it can.
TEST(SpineFaults, AFullDiskOrAReadOnlyFolderLoadsTheSaveAndSavingResumesOnceItCan) {
  SKIP_WITHOUT_PROCESSES("runs the game in a mount namespace");
  // Tries the call out first, since making a mount namespace usually takes rights that an ordinary
  // user lacks.
  if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace for this user";
  test::TempDir work("faults-mounts");
  fs::path data = work.path() / "data";
  fs::create_directories(data);
  test::WriteFile(work.path() / "earn.scn", "frames 5\ncurrency Coin 120 win\nwait 1.1\nquit\n");
  // The check for 120 proves that the save was loaded under the fault; the 5 coins earned after it
  // cannot be saved.
  test::WriteFile(work.path() / "play.scn", "frames 5\nexpect-state /currencies/0 120\ncurrency Coin 5 win\nwait 1.1\nquit\n");
  test::WriteFile(work.path() / "after.scn", "frames 5\nexpect-state /currencies/0 120\ncurrency Coin 1 win\nwait 1.1\nquit\n");
  // The command is put together here because the game has to start inside the namespace's own
  // shell script, between the mount steps.
  std::string bin = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '") + PINNET_BINARY + "' --headless --no-draw";
  std::string w = work.str(), d = data.string();
  ASSERT_EQ(std::system((bin + " --data-dir '" + d + "' --script '" + w + "/earn.scn' >/dev/null 2>&1").c_str()), 0);

  // The full disk is a 1 MB tmpfs mounted over the data folder. It hides the save, which is
  // therefore copied in before dd fills the rest; dd ends with an error when the space runs out,
  // and "|| true" keeps that from stopping the script. The read-only case binds the folder onto
  // itself first, so that only this mount is made read-only and a umount brings the writable
  // folder back.
  struct Case {
    const char* name;
    std::string setUp, undo;
  } cases[] = {
      {"full disk",
       "mount -t tmpfs -o size=1m tmpfs '" + d + "' && cp -a '" + w + "/save/.' '" + d + "/' && { dd if=/dev/zero of='" + d +
           "/fill' bs=4k 2>/dev/null || true; }",
       "rm '" + d + "/fill'"},
      {"read-only folder", "mount --bind '" + d + "' '" + d + "' && mount -o remount,bind,ro '" + d + "'", "umount '" + d + "'"},
  };
  // Kept aside before the first case, so that each case starts from the same 120 coins.
  fs::copy(data, work.path() / "save", fs::copy_options::recursive);
  for (const Case& c : cases) {
    fs::remove_all(data);
    fs::copy(work.path() / "save", data, fs::copy_options::recursive);
    // Runs the fault, the game under it, the undo and the game again. With "set -e" the first
    // failing step ends the script, so a final status of 0 covers both game runs. The folder is
    // copied out last because the tmpfs is gone once the namespace ends.
    std::string script = "set -e; " + c.setUp + "; " + bin + " --data-dir '" + d + "' --script '" + w + "/play.scn' > '" + w +
                         "/faulty.txt' 2>&1; ls '" + d + "' > '" + w + "/listing.txt'; " + c.undo + "; " + bin + " --data-dir '" + d +
                         "' --script '" + w + "/after.scn' > '" + w + "/after.txt' 2>&1; " + "cp -a '" + d + "/.' '" + w +
                         "/result/'";
    // Emptied for each case, so that the second cannot pass on files left by the first.
    fs::remove_all(work.path() / "result");
    fs::create_directories(work.path() / "result");
    // The script is wrapped in double quotes here, so it may use only single quotes inside. Its
    // mounts belong to the namespace and vanish with it, even when a step fails.
    int status = std::system(("unshare -m sh -c \"" + script + "\"").c_str());
    std::string faulty = test::ReadFile(work.path() / "faulty.txt");
    ASSERT_EQ(status, 0) << c.name << "\n" << faulty << test::ReadFile(work.path() / "after.txt");
    EXPECT_NE(faulty.find("cannot save the game right now"), std::string::npos) << c.name << "\n" << faulty;
    EXPECT_NE(faulty.find("toast: Progress cannot be saved right now"), std::string::npos) << c.name;
    EXPECT_EQ(faulty.find("starting a fresh game"), std::string::npos) << c.name << "\n" << faulty;
    // The folder was listed while the fault lasted: a store that cannot be written must not be
    // taken for a damaged one and moved aside.
    EXPECT_EQ(test::ReadFile(work.path() / "listing.txt").find("damaged"), std::string::npos) << c.name;
    test::TempDir copy("faults-mounts-result");
    fs::copy(work.path() / "result", copy.path(), fs::copy_options::recursive);
    // The 121 expected below is the saved 120 plus the 1 coin of the second run; 126 would mean
    // that the 5 unsaved coins had come back.
    std::string now = Stored(copy);
    // The faulty session's coins were never confirmed; the next session's are saved.
    EXPECT_NE(now.find(R"("currencies":[121,0,0,0])"), std::string::npos) << c.name << ": " << now;
    EXPECT_NE(test::ReadFile(work.path() / "after.txt").find("pinnet ends"), std::string::npos);
  }
}

}  // namespace
