#pragma once
// The persistent store of strings behind the saved game.
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class KeyValueStore {
 public:
  // A read tells a stored value, a key that holds none and a store that cannot be read apart.
  enum class Lookup { Found, Absent, Failed };

  virtual ~KeyValueStore() = default;
  virtual Lookup Find(const std::string& key, std::string& value) = 0;
  // Returns once the value is durable (false when it could not be written; LastError says why).
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual bool DeleteKey(const std::string& key) = 0;
  // Whether writes can be tried at all right now (false for a store opened only for reading).
  virtual bool Writable() const { return true; }
  // Why the last failed read or write failed.
  virtual std::string LastError() const { return {}; }

  // Shorthands over Find for callers to whom a failed read is as good as no value.
  bool HasKey(const std::string& key);
  // The stored value, or `fallback` when there is none.
  std::string GetString(const std::string& key, const std::string& fallback = "");
};

// In memory, for unit tests.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  Lookup Find(const std::string& key, std::string& value) override {
    auto it = values_.find(key);
    if (it == values_.end()) return Lookup::Absent;
    value = it->second;
    return Lookup::Found;
  }
  bool SetString(const std::string& key, const std::string& value) override {
    values_[key] = value;
    ++writes_;
    return true;
  }
  bool DeleteKey(const std::string& key) override { return values_.erase(key) > 0; }
  int writes() const { return writes_; }

 private:
  std::map<std::string, std::string> values_;
  int writes_ = 0;
};

// An SQLite file: table kv(key TEXT PRIMARY KEY, value TEXT NOT NULL), WAL journal, full
// synchronous commits.
//
// Only a file that SQLite reports as damaged is moved aside (never deleted), and every value
// that can still be read from it is carried over into the fresh one. A file locked by another
// process is waited for and tried again. A file that cannot be opened for writing (a full disk,
// a read-only folder) is opened for reading; writes then fail until they work again, and each
// write tries to reopen it for writing first.
class SqliteKeyValueStore : public KeyValueStore {
 public:
  struct Options {
    bool inspectOnly = false;  // for reading only: never creates, writes, moves or waits long
    int busyTimeoutMs = 2000;  // how long one attempt waits for another process's lock
    int openAttempts = 5;      // attempts while the file stays locked
    const char* vfs = nullptr;  // the SQLite file layer (tests put faults into one)
  };
  enum class State {
    Writable,  // open for reading and writing
    ReadOnly,  // open for reading only
    Closed,    // cannot be opened right now; each use tries again
  };

  // Opens or creates the file; check state().
  explicit SqliteKeyValueStore(const std::string& file);
  SqliteKeyValueStore(const std::string& file, Options options);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  State state() const { return state_; }
  bool ok() const { return state_ == State::Writable; }
  const std::string& file() const { return file_; }
  // Where a damaged file was moved at opening ("" when none was).
  const std::string& movedAside() const { return movedAside_; }

  Lookup Find(const std::string& key, std::string& value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool DeleteKey(const std::string& key) override;
  bool Writable() const override { return state_ == State::Writable; }
  std::string LastError() const override { return lastError_; }

 private:
  void OpenAtStart();
  int TryOpenForWriting();
  int TryOpenForReading();
  bool Reopen(bool forWriting);
  void Close();
  bool MoveAsideAndSalvage();
  bool Fail(const std::string& what, int rc);
  std::string file_;
  Options options_;
  sqlite3* db_ = nullptr;
  State state_ = State::Closed;
  std::string movedAside_;
  std::string lastError_;
};

// The data folder's two stores: the game's values, and a second file for copies that damage to
// the first cannot reach.
constexpr const char* kPrefsFile = "prefs.sqlite3";
constexpr const char* kBackupFile = "backup.sqlite3";
void OpenDataStores(const std::string& dataDir);
void CloseDataStores();

// The stores the game uses (set by the app; in-memory ones until then).
KeyValueStore& Prefs();
void SetPrefs(std::unique_ptr<KeyValueStore> store);
KeyValueStore& BackupPrefs();
void SetBackupPrefs(std::unique_ptr<KeyValueStore> store);

}  // namespace engine
