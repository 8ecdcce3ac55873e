#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine::detail {

void AssertFailed(const char* file, int line, std::string_view message) {
  // The reason for an abort is never kept quiet.
  Log::SetQuiet(false);
  Log::Error(std::string(file) + ":" + std::to_string(line) + ": " + std::string(message));
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
