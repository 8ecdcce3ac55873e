#pragma once
// Stand-in until the widgets issue brings the toast view (fade in, stay, fade out): it writes the
// message to the log, so refusals are visible in log.txt and in tests.
#include <string_view>

namespace pinnet {

class Toast {
 public:
  static void Show(std::string_view message);
  static void Show(std::string_view message, float duration);
};

}  // namespace pinnet
