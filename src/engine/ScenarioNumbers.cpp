#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/Scenario.h"

namespace engine {

std::optional<double> Scenario::Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (!end || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int64_t> Scenario::WholeNumber(const std::string& text, int64_t min, int64_t max) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (!end || *end != '\0' || errno == ERANGE || value < min || value > max) return std::nullopt;
  return static_cast<int64_t>(value);
}

}  // namespace engine
