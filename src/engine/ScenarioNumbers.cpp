/*
 * Turns the words of a scenario command into numbers, accepting a word only when all of it parses.
 */
#include "engine/Scenario.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/FloatText.h"

namespace engine {

namespace {
// A leading '+' is allowed before a digit or a point; from_chars takes only a '-'.
std::string_view Unsigned(const std::string& text) {
  std::string_view v = text;
  // In "+-5" the plus stays, so parsing fails instead of giving -5.
  if (v.size() > 1 && v[0] == '+' && (std::isdigit(static_cast<unsigned char>(v[1])) || v[1] == '.')) v.remove_prefix(1);
  return v;
}
}  // namespace

std::optional<double> Scenario::Number(const std::string& text) {
  std::string_view v = Unsigned(text);
  double value = 0;
  auto [end, error] = ReadFloat(v.data(), v.data() + v.size(), value);
  // Comparing `end` refuses trailing text such as "2.5x", and isfinite refuses infinities and NaN.
  if (v.empty() || error != std::errc() || end != v.data() + v.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int64_t> Scenario::WholeNumber(const std::string& text, int64_t min, int64_t max) {
  std::string_view v = Unsigned(text);
  int64_t value = 0;
  auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  // Text too large for int64_t already sets `error`; min and max are both allowed values.
  if (v.empty() || error != std::errc() || end != v.data() + v.size() || value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace engine
