/*
 * Looks a key up in two store files in a fixed order and prints the first value found; a read
 * failure is only remembered until both files have been tried.
 */
#include "engine/StoreInspection.h"

#include <filesystem>

#include "engine/KeyValueStore.h"

namespace engine {

int PrintStoredValue(const std::string& dataDir, const std::string& key, std::FILE* out, std::FILE* err) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dataDir, ec)) {
    std::fprintf(err, "no data folder at %s\n", dataDir.c_str());
    return 1;
  }
  bool unreadable = false;
  for (const char* name : {kPrefsFile, kBackupFile}) {
    std::string file = dataDir + "/" + name;
    // Skipped before opening, so a missing file counts as not holding the key rather than as
    // unreadable.
    if (!std::filesystem::exists(file, ec)) continue;
    SqliteKeyValueStore::Options options;
    options.inspectOnly = true;
    options.openAttempts = 1;
    SqliteKeyValueStore store(file, options);
    std::string value;
    switch (store.Find(key, value)) {
      case KeyValueStore::Lookup::Found:
        std::fwrite(value.data(), 1, value.size(), out);
        std::fputc('\n', out);
        std::fflush(out);
        return 0;
      case KeyValueStore::Lookup::Absent:
        break;
      case KeyValueStore::Lookup::Failed:
        std::fprintf(err, "cannot read %s: %s\n", file.c_str(), store.LastError().c_str());
        // The loop goes on: a value in the second file still gives 0, and 2 is returned only when
        // nothing was found.
        unreadable = true;
        break;
    }
  }
  if (unreadable) return 2;
  std::fprintf(err, "no value stored under '%s' in %s\n", key.c_str(), dataDir.c_str());
  return 1;
}

}  // namespace engine
