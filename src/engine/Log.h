#pragma once
// Plain log lines to standard error and, once a data folder is known, to log.txt in it.
#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(Level level, std::string_view line);

// Opens (appends to) the log file; an empty path closes it.
void SetFile(const std::string& path);
// Quiet mode keeps lines off standard error (tests that provoke errors on purpose).
void SetQuiet(bool quiet);

// Collects every line written while it lives (for tests).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Write(Level, std::string_view);
  std::vector<std::string> lines_;
  Capture* previous_ = nullptr;
};

}  // namespace engine::Log
