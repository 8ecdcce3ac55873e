/*
 * Shortens a balance for a counter by picking the largest step that fits and cutting digits with
 * integer division, so nothing is ever rounded up.
 */
#include "rewards/BalanceText.h"

#include <iterator>

namespace pinnet {

std::string BalanceText(int64_t value) {
  constexpr int64_t kWholeUpTo = 99999;
  if (value < 0) return "-" + BalanceText(-value);
  if (value <= kWholeUpTo) return std::to_string(value);
  static constexpr struct {
    int64_t scale;
    const char* suffix;
  } kSteps[] = {{1000, "K"}, {1000000, "M"}, {1000000000, "B"}};
  const auto* step = &kSteps[0];
  while (step + 1 != std::end(kSteps) && value >= step[1].scale) ++step;
  // Three significant digits of value / scale, truncated: 1234567 -> 123 hundredths of a million.
  int64_t whole = value / step->scale;
  int decimals = whole < 10 ? 2 : whole < 100 ? 1 : 0;
  int64_t unit = step->scale;
  // For 1234567 the step is a million and whole is 1, so two decimals: unit becomes 10000, digits
  // 123, and the point goes in at position 1, giving 1.23M.
  for (int i = 0; i < decimals; ++i) unit /= 10;
  int64_t digits = value / unit;
  std::string text = std::to_string(digits);
  if (decimals > 0) text.insert(text.size() - static_cast<size_t>(decimals), ".");
  return text + step->suffix;
}

}  // namespace pinnet
