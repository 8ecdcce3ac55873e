/*
 * Provides the game clock, delayed tasks and text formatting. DoTask waits on shared wait objects
 * looked up by duration. CreateText turns its arguments into text first, and CreateTextFrom then
 * copies them into the format through a shared builder string. The wait maps and the builder live
 * in one static Caches object, which a world reset hook empties.
 */
#include "util/GameHelper.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/FloatText.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace pinnet {

namespace {

template <class F>
std::string_view WriteFloat(char* buffer, size_t size, F value) {
  // NaN and infinity fail the range test below and so take the Shortest form.
  F magnitude = std::fabs(value);
  // Plain decimals for the amounts a player sees; exponents only for the extremes.
  bool plain = value == 0 || (magnitude >= F(1e-4) && magnitude < F(1e15));
  auto w = engine::WriteFloat(buffer, buffer + size, value, plain ? engine::FloatFormat::Fixed : engine::FloatFormat::Shortest);
  if (!w.end) return "?";
  return std::string_view(buffer, static_cast<size_t>(w.end - buffer));
}

struct Caches {
  std::string builder;
  std::unordered_map<float, engine::Seconds> waitForSeconds;
  std::unordered_map<float, engine::RealSeconds> waitForSecondsRealtime;
};

Caches& C() {
  static Caches caches;
  static bool hooked = [] {
    engine::World::AddResetHook("GameHelper", [] {
      Caches& c = caches;
      c.waitForSeconds.clear();
      c.waitForSecondsRealtime.clear();
      c.builder.clear();
      c.builder.shrink_to_fit();
    });
    return true;
  }();
  (void)hooked;
  return caches;
}

}  // namespace

// Stays a float on the way to the writer: 0.1f reads back from "0.1", while the same value as a
// double would need 0.10000000149011612.
TextArg::TextArg(float value) { text_ = WriteFloat(buffer_, sizeof buffer_, value); }
TextArg::TextArg(double value) { text_ = WriteFloat(buffer_, sizeof buffer_, value); }

double GameHelper::Now() {
  engine::DeviceClock& clock = engine::DeviceClock::Current();
  return clock.UtcSeconds() + clock.StandardOffsetSeconds();
}

int32_t GameHelper::NowSeconds() {
  double now = std::trunc(Now());
  // Written as a negated comparison so that NaN ends here too; converting NaN or an out-of-range
  // double to int32_t is undefined.
  if (!(now > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (now >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(now);
}

engine::Routine GameHelper::DoTask(float seconds, bool unscaledTime, std::function<void()> task) {
  if (unscaledTime) co_await GetWaitForSecondsRealtime(seconds);
  else co_await GetWaitForSeconds(seconds);
  if (task) task();
}

// The reference points into the map. An unordered_map doesn't move its elements when it grows, so
// references given out earlier stay valid until the reset hook clears the map.
const engine::Seconds& GameHelper::GetWaitForSeconds(float seconds) {
  auto& map = C().waitForSeconds;
  auto it = map.find(seconds);
  if (it == map.end()) it = map.emplace(seconds, engine::Seconds(seconds)).first;
  return it->second;
}

const engine::RealSeconds& GameHelper::GetWaitForSecondsRealtime(float seconds) {
  auto& map = C().waitForSecondsRealtime;
  auto it = map.find(seconds);
  if (it == map.end()) it = map.emplace(seconds, engine::RealSeconds(seconds)).first;
  return it->second;
}

std::string GameHelper::CreateTextFrom(std::string_view format, std::span<const TextArg> args) {
  std::string& out = C().builder;
  out.clear();
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // A single closing brace outside a placeholder is copied as it is; a doubled one becomes one.
    if (c == '}' ) {
      out += '}';
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // {index} or {index:spec}
    size_t close = format.find('}', i + 1);
    // An opening brace that is never closed: the rest of the format is copied unchanged.
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    std::string_view inner = format.substr(i + 1, close - i - 1);
    // "{1:00}" splits into number "1" and spec "00"; without a colon the spec is empty.
    std::string_view number = inner.substr(0, inner.find(':'));
    std::string_view spec = number.size() < inner.size() ? inner.substr(number.size() + 1) : std::string_view{};
    size_t index = 0;
    auto parsed = std::from_chars(number.data(), number.data() + number.size(), index);
    // The index must be digits from end to end, so "{1x}", "{-1}" and "{}" are copied through like
    // an index past the last argument.
    if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() || index >= args.size()) {
      out.append(format.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    const TextArg& arg = args[index];
    // Only a spec made wholly of zeros counts as a width; with another spec the argument's plain
    // text is written.
    size_t zeros = spec.find_first_not_of('0') == std::string_view::npos ? spec.size() : 0;
    if (zeros > 0 && arg.isInteger()) {
      int64_t v = arg.integer();
      std::string_view digits = arg.text();
      // The sign goes out before the padding and doesn't count towards the width: -5 with "00"
      // becomes "-05".
      if (v < 0) {
        out += '-';
        digits.remove_prefix(1);
      }
      if (digits.size() < zeros) out.append(zeros - digits.size(), '0');
      out.append(digits);
    } else {
      out.append(arg.text());
    }
    i = close + 1;
  }
  return std::string(out);
}

std::string GameHelper::NicifyName(std::string_view input) {
  std::string out;
  out.reserve(input.size() + input.size() / 2);
  for (size_t i = 0; i < input.size(); ++i) {
    char c = input[i];
    // Each capital is split off by itself, so "TNTBox" becomes "T N T Box".
    if (i > 0 && c >= 'A' && c <= 'Z') out += ' ';
    out += c;
  }
  return out;
}

std::string GameHelper::CountdownText(int64_t seconds) {
  int64_t left = seconds > 0 ? seconds : 0;
  // 3725 seconds: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
  return CreateText("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace pinnet
