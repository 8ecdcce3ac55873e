/*
 * Keeps strings by key in SQLite files and hands the program two process-wide stores, which are
 * in-memory ones until real ones are set. Constructing an SQLite store opens it at once: for
 * writing if possible, otherwise for reading, and a damaged file is replaced by a fresh one filled
 * with the rows still readable. Reads and writes go through Reopen when the connection they need
 * is absent, so a store that failed to open can recover later. The handle and the state change
 * together, and the text of the last failure is kept across closing so that callers can still ask
 * for it.
 */
#include "engine/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

namespace {
// A function-local static is built on first use, so Prefs() already has a store to return before
// OpenDataStores has run.
std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
  return store;
}
std::unique_ptr<KeyValueStore>& CurrentBackup() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
  return store;
}

// Extended result codes carry the primary code in their low byte. SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xFF = 5, which is SQLITE_BUSY.
int Primary(int rc) { return rc & 0xFF; }
bool IsBusy(int rc) { return Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED; }
bool IsDamaged(int rc) { return Primary(rc) == SQLITE_CORRUPT || Primary(rc) == SQLITE_NOTADB; }

// A file name as an SQLite URI path.
std::string UriPath(const std::string& file) {
  // In a URI, '?' starts the parameters, '#' the fragment and '%' an escape, so these are escaped
  // in the name: "a#1" becomes "file:a%231".
  std::string out = "file:";
  for (unsigned char c : file) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

std::string Column(sqlite3_stmt* st, int column) {
  const void* blob = sqlite3_column_blob(st, column);
  int n = sqlite3_column_bytes(st, column);
  return std::string(static_cast<const char*>(blob ? blob : ""), static_cast<size_t>(n));
}

// Every row of kv that can still be read from a damaged file, in key order until the first
// unreadable page.
Rows Salvage(const std::string& file, const char* vfs) {
  Rows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, vfs) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // Any result but a row ends the loop, an error included, so rows gathered before the
    // unreadable spot are kept. If the table cannot be read at all, the result is simply empty.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) rows.emplace_back(Column(st, 0), Column(st, 1));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}
}  // namespace

// A failed read answers false just as an absent key does; call Find where the difference matters.
bool KeyValueStore::HasKey(const std::string& key) {
  std::string value;
  return Find(key, value) == Lookup::Found;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
  std::string value;
  return Find(key, value) == Lookup::Found ? value : fallback;
}

KeyValueStore& Prefs() { return *Current(); }
void SetPrefs(std::unique_ptr<KeyValueStore> store) {
  // Null selects an empty in-memory store, so the pointer behind Prefs() is never null. The
  // previous store is destroyed here, so references obtained from Prefs() earlier must not be used
  // afterwards.
  Current() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}
KeyValueStore& BackupPrefs() { return *CurrentBackup(); }
void SetBackupPrefs(std::unique_ptr<KeyValueStore> store) {
  CurrentBackup() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

// Opening happens in the constructors and reports nothing here; a store that could not be opened
// is installed all the same and tries again when used.
void OpenDataStores(const std::string& dataDir) {
  SetPrefs(std::make_unique<SqliteKeyValueStore>(dataDir + "/" + kPrefsFile));
  SetBackupPrefs(std::make_unique<SqliteKeyValueStore>(dataDir + "/" + kBackupFile));
}

// Replacing the stores destroys the SQLite ones, which closes their files. Values set after this
// live in memory only.
void CloseDataStores() {
  SetPrefs(nullptr);
  SetBackupPrefs(nullptr);
}

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& file) : SqliteKeyValueStore(file, Options{}) {}

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& file, Options options) : file_(file), options_(options) {
  OpenAtStart();
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

// Leaves lastError_ alone, so a reason recorded before closing survives it.
void SqliteKeyValueStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  state_ = State::Closed;
}

// Must run before Close(), because the detailed message belongs to the open connection; without
// one only the generic text for rc is left. The result is false so that callers can return it
// directly.
bool SqliteKeyValueStore::Fail(const std::string& what, int rc) {
  lastError_ = file_ + ": " + what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  return false;
}

void SqliteKeyValueStore::OpenAtStart() {
  std::error_code ec;
  if (options_.inspectOnly && !std::filesystem::exists(file_, ec)) {
    lastError_ = file_ + ": no such file";
    return;
  }
  int rc = SQLITE_OK;
  // At least one attempt is made even if the option is zero or negative. With the defaults, a file
  // that stays locked costs about 5 x 2000 ms = 10 s.
  for (int attempt = 0; attempt < std::max(1, options_.openAttempts); ++attempt) {
    rc = options_.inspectOnly ? TryOpenForReading() : TryOpenForWriting();
    if (rc == SQLITE_OK) return;
    // Only a lock is likely to clear by waiting; other errors go straight to the handling below.
    if (!IsBusy(rc)) break;
    if (attempt == 0 && !options_.inspectOnly) Log::Warning("prefs: " + file_ + " is locked by another process; waiting for it");
  }
  if (options_.inspectOnly) return;  // lastError_ says why; nothing is touched
  if (IsDamaged(rc)) {
    if (MoveAsideAndSalvage()) return;
    Log::Error("prefs: cannot make a fresh " + file_ + " (" + lastError_ + "); progress will not be kept this session");
    return;
  }
  if (IsBusy(rc)) {
    Log::Error("prefs: " + file_ + " stayed locked by another process (" + lastError_ +
               "); it is left as it is and opened again when it is next needed");
    return;
  }
  // A full disk, a read-only folder, no permission: read what is there, write when it works again.
  std::string why = lastError_;
  if (TryOpenForReading() == SQLITE_OK) {
    lastError_ = why;  // what stands in the way of saving
    Log::Warning("prefs: " + file_ + " cannot be opened for writing (" + why +
                 "); it is read, and each save tries to open it for writing again");
  } else {
    Log::Error("prefs: " + file_ + " cannot be opened (" + why + "); it is left as it is and opened again when it is next needed");
  }
}

int SqliteKeyValueStore::TryOpenForWriting() {
  Close();
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, options_.vfs);
  if (rc != SQLITE_OK) {
    Fail("cannot open", rc);
    // SQLite usually hands back a handle even when opening fails, and it has to be closed too.
    Close();
    return rc;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  // quick_check reads every page: a damaged file is caught now, not when the save is needed.
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* r = sqlite3_column_text(st, 0);
      if (r && std::string(reinterpret_cast<const char*>(r)) == "ok") {
        rc = SQLITE_OK;
      } else {
        lastError_ = file_ + ": integrity check: " + (r ? reinterpret_cast<const char*>(r) : "no answer");
        // Reported as corruption so that OpenAtStart takes the path that moves the file aside.
        rc = SQLITE_CORRUPT;
      }
    } else {
      Fail("integrity check", rc);
    }
  } else {
    Fail("integrity check", rc);
  }
  // The check must be finished before the journal mode is set: SQLite refuses to switch into or
  // out of WAL while another statement is still reading.
  sqlite3_finalize(st);
  const std::string journal = std::string("PRAGMA journal_mode=") + Platform::StoreJournalMode();
  for (const char* sql : {journal.c_str(), "PRAGMA synchronous=FULL", "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)"}) {
    // Also skips all three statements when the check failed, so a damaged file is not altered
    // before it is moved aside.
    if (rc != SQLITE_OK) break;
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(sql, rc);
  }
  if (rc != SQLITE_OK) {
    Close();
    return rc;
  }
  state_ = State::Writable;
  return SQLITE_OK;
}

int SqliteKeyValueStore::TryOpenForReading() {
  // Without a write-ahead log there is nothing but the file to read: as an unchanging file, which
  // makes no lock files and works in a folder where none can be made. With one (a running game's
  // latest commits, or a killed one's) plainly, through the log.
  std::error_code ec;
  bool log = std::filesystem::exists(file_ + "-wal", ec);
  int rc = SQLITE_OK;
  // Tries both ways, the likelier first: without a log {true, false}, with one {false, true}.
  for (bool immutable : {!log, log}) {
    Close();
    std::string name = immutable ? UriPath(file_) + "?immutable=1" : file_;
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
    rc = sqlite3_open_v2(name.c_str(), &db_, flags, options_.vfs);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db_, 1);
      sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
      // Opening alone does not read the database, so this query proves that the file is readable
      // and has the kv table.
      rc = sqlite3_exec(db_, "SELECT count(*) FROM kv", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
      state_ = State::ReadOnly;
      return SQLITE_OK;
    }
    Fail("cannot open for reading", rc);
    if (IsBusy(rc) || IsDamaged(rc)) break;  // an unchanging view would not help
  }
  Close();
  return rc;
}

// A connection open for reading satisfies a read but not a write. An inspect-only store never
// tries to open for writing, whatever is asked.
bool SqliteKeyValueStore::Reopen(bool forWriting) {
  if (options_.inspectOnly) return db_ != nullptr || TryOpenForReading() == SQLITE_OK;
  if (state_ == State::Writable || (!forWriting && state_ == State::ReadOnly)) return true;
  // In the game loop: no long wait for a lock here, the next save tries again.
  int timeout = options_.busyTimeoutMs;
  // The open functions take the timeout from options_, so it is lowered there for the attempt and
  // restored below.
  options_.busyTimeoutMs = std::min(timeout, 100);
  bool open = TryOpenForWriting() == SQLITE_OK;
  if (!open) {
    std::string why = lastError_;
    // The failed attempt closed the connection, so reading is restored even when the caller wanted
    // to write; that caller still gets false.
    open = TryOpenForReading() == SQLITE_OK && !forWriting;
    lastError_ = why;
  }
  options_.busyTimeoutMs = timeout;
  // The connection was opened with the short timeout and gets the configured one back.
  if (db_) sqlite3_busy_timeout(db_, timeout);
  return open;
}

bool SqliteKeyValueStore::MoveAsideAndSalvage() {
  Close();
  namespace fs = std::filesystem;
  std::string why = lastError_;
  std::error_code ec;
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string aside = file_ + ".damaged-" + std::to_string(stamp);
  fs::rename(file_, aside, ec);
  if (ec) {
    lastError_ = "cannot move " + file_ + " aside: " + ec.message();
    return false;
  }
  // The log goes along under the matching name, so Salvage can read commits still in it and the
  // fresh file does not meet a log that is not its own.
  for (const char* side : {"-wal", "-shm"})
    if (fs::exists(file_ + side, ec)) fs::rename(file_ + side, aside + side, ec);
  movedAside_ = aside;
  Rows rows = Salvage(aside, options_.vfs);
  if (TryOpenForWriting() != SQLITE_OK) return false;
  size_t kept = 0;
  // One transaction makes the carried-over rows a single durable commit instead of one per row; if
  // the commit fails, none of them count as kept.
  if (!rows.empty() && sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // REPLACE lets a key that a damaged table yields twice overwrite itself instead of failing.
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &st, nullptr) == SQLITE_OK) {
      for (const auto& [key, value] : rows) {
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        kept += sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
      }
    }
    sqlite3_finalize(st);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      kept = 0;
    }
  }
  Log::Warning("prefs: " + file_ + " is damaged (" + why + "); it was moved to " + aside + " and a fresh store was made, with " +
               std::to_string(kept) + " value(s) that could still be read from it");
  // True means that a writable store exists, even if no value could be carried over.
  return true;
}

KeyValueStore::Lookup SqliteKeyValueStore::Find(const std::string& key, std::string& value) {
  // Any open connection will do for a read, so a read-only store is not reopened for writing here.
  if (!db_ && !Reopen(false)) return Lookup::Failed;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    // The comma expression records the message and then yields Lookup::Failed.
    return Fail("read of '" + key + "'", rc), Lookup::Failed;
  }
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  rc = sqlite3_step(st);
  Lookup result = Lookup::Failed;
  if (rc == SQLITE_ROW) {
    // The caller's string is changed only when the key is found.
    value = Column(st, 0);
    result = Lookup::Found;
  } else if (rc == SQLITE_DONE) {
    result = Lookup::Absent;
  } else {
    Fail("read of '" + key + "'", rc);
  }
  sqlite3_finalize(st);
  return result;
}

bool SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
  if (options_.inspectOnly) return lastError_ = file_ + ": opened for reading only", false;
  // A store that is read-only or closed tries to open for writing on each save, which is how
  // saving resumes once the obstacle is gone.
  if (!Reopen(true)) return false;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    return Fail("write of '" + key + "'", rc);
  }
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return Fail("write of '" + key + "'", rc);
  Platform::StoreChanged();
  return true;  // autocommit with synchronous=FULL: on disk now
}

bool SqliteKeyValueStore::DeleteKey(const std::string& key) {
  if (options_.inspectOnly || !Reopen(true)) return false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return false;
  }
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  // Deleting an absent key succeeds in SQL but changes no row; it answers false and StoreChanged
  // is not called.
  if (rc != SQLITE_DONE || sqlite3_changes(db_) == 0) return false;
  Platform::StoreChanged();
  return true;
}

}  // namespace engine
