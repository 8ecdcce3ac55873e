#include "engine/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/Log.h"

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
  return store;
}

bool Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    Log::Error(std::string("prefs: ") + sql + ": " + (err ? err : sqlite3_errstr(rc)));
    sqlite3_free(err);
    return false;
  }
  return true;
}
}  // namespace

KeyValueStore& Prefs() { return *Current(); }
void SetPrefs(std::unique_ptr<KeyValueStore> store) {
  Current() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& file) : file_(file) {
  if (Open()) return;
  // Damaged or unreadable: keep the old file for inspection and start a fresh one.
  if (MoveAside("it cannot be opened") && Open()) return;
  Log::Error("prefs: cannot create " + file_ + "; progress will not be kept this session");
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

void SqliteKeyValueStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteKeyValueStore::Open() {
  Close();
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error("prefs: cannot open " + file_ + ": " + sqlite3_errstr(rc));
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // quick_check reads every page: a damaged file is caught now, not when the save is needed.
  bool healthy = true;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK) {
    if (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* r = sqlite3_column_text(st, 0);
      healthy = r && std::string(reinterpret_cast<const char*>(r)) == "ok";
    } else {
      healthy = false;
    }
  } else {
    healthy = false;
  }
  sqlite3_finalize(st);
  if (!healthy || !Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
      !Exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)")) {
    Log::Error("prefs: " + file_ + " is damaged");
    Close();
    return false;
  }
  return true;
}

bool SqliteKeyValueStore::MoveAside(const std::string& why) {
  Close();
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(file_, ec)) return true;
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string aside = file_ + ".damaged-" + std::to_string(stamp);
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Error("prefs: cannot move " + file_ + " aside: " + ec.message());
    return false;
  }
  for (const char* side : {"-wal", "-shm"}) {
    if (fs::exists(file_ + side, ec)) fs::rename(file_ + side, aside + side, ec);
  }
  Log::Warning("prefs: " + file_ + " was moved to " + aside + " because " + why + "; a fresh store was made");
  return true;
}

std::optional<std::string> SqliteKeyValueStore::Get(const std::string& key) {
  if (!db_) return std::nullopt;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK) {
    Log::Error(std::string("prefs: read failed: ") + sqlite3_errmsg(db_));
    return std::nullopt;
  }
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<std::string> result;
  int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    const void* blob = sqlite3_column_blob(st, 0);
    int n = sqlite3_column_bytes(st, 0);
    result = std::string(static_cast<const char*>(blob ? blob : ""), static_cast<size_t>(n));
  } else if (rc != SQLITE_DONE) {
    Log::Error("prefs: read of '" + key + "' failed: " + sqlite3_errmsg(db_));
  }
  sqlite3_finalize(st);
  return result;
}

bool SqliteKeyValueStore::HasKey(const std::string& key) { return Get(key).has_value(); }

std::string SqliteKeyValueStore::GetString(const std::string& key, const std::string& fallback) {
  auto v = Get(key);
  return v ? *v : fallback;
}

bool SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
  if (!db_) return false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         -1, &st, nullptr) != SQLITE_OK) {
    Log::Error(std::string("prefs: write failed: ") + sqlite3_errmsg(db_));
    return false;
  }
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    Log::Error("prefs: write of '" + key + "' failed: " + sqlite3_errmsg(db_));
    return false;
  }
  return true;  // autocommit with synchronous=FULL: on disk now
}

bool SqliteKeyValueStore::DeleteKey(const std::string& key) {
  if (!db_) return false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE && sqlite3_changes(db_) > 0;
}

}  // namespace engine
