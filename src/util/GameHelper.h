#pragma once
// The game clock, delayed tasks and cached waits, and the text helpers.
//
// The game clock is UTC seconds plus the device time zone's standard (non-daylight) offset, so a
// game day begins at every multiple of 86400 and midnight never moves with summer time.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "config/Enums.h"
#include "engine/Routine.h"

namespace pinnet {

// One argument of CreateText, already in its text form. Numbers are written with a dot as the
// decimal separator and no grouping; floats in their shortest form that reads back the same.
class TextArg {
 public:
  TextArg(std::string_view s) : text_(s) {}
  TextArg(const std::string& s) : text_(s) {}
  TextArg(const char* s) : text_(s ? s : "") {}
  TextArg(char c) : text_(buffer_, 1) { buffer_[0] = c; }
  TextArg(bool b) : text_(b ? "true" : "false") {}
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>)
  TextArg(I value) : isInteger_(true), integer_(static_cast<int64_t>(value)) {
    auto r = std::to_chars(buffer_, buffer_ + sizeof buffer_, value);
    text_ = std::string_view(buffer_, static_cast<size_t>(r.ptr - buffer_));
  }
  TextArg(float value);
  TextArg(double value);
  // Enumerations with declared names are written by name ("Coin"), others as their number.
  template <class E>
    requires std::is_enum_v<E>
  TextArg(E value) {
    if constexpr (requires { EnumTraits<E>::entries; }) {
      text_ = EnumName(value);
      if (!text_.empty()) return;
    }
    auto n = static_cast<int64_t>(value);
    isInteger_ = true;
    integer_ = n;
    auto r = std::to_chars(buffer_, buffer_ + sizeof buffer_, n);
    text_ = std::string_view(buffer_, static_cast<size_t>(r.ptr - buffer_));
  }
  // The text points into the argument itself.
  TextArg(const TextArg&) = delete;
  TextArg& operator=(const TextArg&) = delete;

  std::string_view text() const { return text_; }
  bool isInteger() const { return isInteger_; }
  int64_t integer() const { return integer_; }

 private:
  char buffer_[48];
  std::string_view text_;
  bool isInteger_ = false;
  int64_t integer_ = 0;
};

class GameHelper {
 public:
  // Seconds since 1970-01-01 00:00 UTC plus the standard time-zone offset, with fractions.
  static double Now();
  // Now() truncated to a whole second, as saved times are kept (saturates at the 32-bit limits).
  static int32_t NowSeconds();

  // Waits `seconds` (real time when `unscaledTime`, else game time, which stands still while
  // the time scale is 0), then runs `task` if it is set.
  static engine::Routine DoTask(float seconds, bool unscaledTime, std::function<void()> task);

  // One shared wait object per distinct duration, so waiting allocates nothing after first use.
  static const engine::Seconds& GetWaitForSeconds(float seconds);
  static const engine::RealSeconds& GetWaitForSecondsRealtime(float seconds);

  // Composite formatting: "{n}" is replaced by the text of args[n]; "{n:00}" writes an integer
  // with at least as many digits as there are zeros; "{{" and "}}" are literal braces. A
  // placeholder without its argument is kept as it stands, so the fault shows on screen.
  template <class... Args>
  static std::string CreateText(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return CreateTextFrom(format, {});
    } else {
      const TextArg list[] = {TextArg(args)...};
      return CreateTextFrom(format, std::span<const TextArg>(list, sizeof...(Args)));
    }
  }
  static std::string CreateTextFrom(std::string_view format, std::span<const TextArg> args);

  // A space before every upper-case letter but the first character: "RedCarpet" -> "Red Carpet".
  static std::string NicifyName(std::string_view input);

  // Time left as two-digit hours, minutes and seconds joined by colons: 3600 -> "01:00:00".
  // Hours run past a day (90000 -> "25:00:00"), so a long wait never reads as a short one;
  // nothing left (or less) reads "00:00:00".
  static std::string CountdownText(int64_t seconds);
};

}  // namespace pinnet
