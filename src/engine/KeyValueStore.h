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
  virtual ~KeyValueStore() = default;
  virtual bool HasKey(const std::string& key) = 0;
  // The stored value, or `fallback` when there is none.
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") = 0;
  // Returns once the value is durable (false when it could not be written).
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual bool DeleteKey(const std::string& key) = 0;
};

// In memory, for unit tests.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  bool HasKey(const std::string& key) override { return values_.count(key) > 0; }
  std::string GetString(const std::string& key, const std::string& fallback = "") override {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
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
// synchronous commits. A file that cannot be opened or is damaged is moved aside, never deleted.
class SqliteKeyValueStore : public KeyValueStore {
 public:
  // Opens or creates the file; check ok().
  explicit SqliteKeyValueStore(const std::string& file);
  ~SqliteKeyValueStore() override;
  bool ok() const { return db_ != nullptr; }
  const std::string& file() const { return file_; }

  bool HasKey(const std::string& key) override;
  std::string GetString(const std::string& key, const std::string& fallback = "") override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool DeleteKey(const std::string& key) override;

 private:
  bool Open();
  void Close();
  bool MoveAside(const std::string& why);
  std::optional<std::string> Get(const std::string& key);
  std::string file_;
  sqlite3* db_ = nullptr;
};

// The store the game uses (set by the app; an in-memory one until then).
KeyValueStore& Prefs();
void SetPrefs(std::unique_ptr<KeyValueStore> store);

}  // namespace engine
