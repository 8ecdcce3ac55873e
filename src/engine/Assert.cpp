#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine::detail {

void AssertFailed(const char* file, int line, std::string_view message) {
  std::string text = std::string(file) + ":" + std::to_string(line) + ": " + std::string(message);
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  // Into the log file as well; standard error has the line already.
  Log::SetQuiet(true);
  Log::Error(text);
  std::abort();
}

}  // namespace engine::detail
