/*
 * Sends each log line to the newest live Capture, to standard error unless quiet mode is on, and
 * to the log file if one is open. Info, Warning and Error pass through Write, which holds one
 * mutex across the three outputs so that concurrent lines do not interleave.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_quiet = false;
Capture* g_capture = nullptr;

const char* Prefix(Level level) {
  switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Write(Level level, std::string_view line) {
  std::lock_guard lock(g_mutex);
  // Stored without the level prefix, so a search for "error: " does not match on the level.
  if (g_capture) g_capture->lines_.emplace_back(line);
  if (!g_quiet) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (g_file) {
    std::fprintf(g_file, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    // Flushed per line, so that the text has left the process's buffer if it crashes next.
    std::fflush(g_file);
  }
}

void Info(std::string_view line) { Write(Level::Info, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }

void SetFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetQuiet(bool quiet) { g_quiet = quiet; }

Capture::Capture() {
  std::lock_guard lock(g_mutex);
  previous_ = g_capture;
  g_capture = this;
}

Capture::~Capture() {
  std::lock_guard lock(g_mutex);
  // Captures nest like a stack, so they must be destroyed in reverse order of construction.
  g_capture = previous_;
}

bool Capture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine::Log
