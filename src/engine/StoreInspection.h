#pragma once
// `pinnet --get-key KEY`: prints a value stored in the data folder, looking in the game's store
// and then in the backup store, and changes nothing there: no folder or store is made, nothing is
// moved, locked files are only waited for.
#include <cstdio>
#include <string>

namespace engine {

// The whole value (NUL bytes included) and a line break on `out`. Returns 0 when printed, 1 when
// no store holds the key, 2 when a store could not be read (said on `err`).
int PrintStoredValue(const std::string& dataDir, const std::string& key, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace engine
