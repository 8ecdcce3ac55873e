/*
 * Converts floating-point numbers to text and back through one of two implementations, chosen at
 * compile time. Where the library defines __cpp_lib_to_chars the public functions go to thin
 * wrappers over charconv, elsewhere to Portable, which is compiled either way. To write, Portable
 * asks snprintf for more and more digits until they parse back to the same value, then lays them
 * out as fixed or scientific text. To read, it measures the number itself and gives the C parser
 * just that stretch. The C functions follow the numeric locale in force, so Portable needs one
 * whose decimal point is '.'.
 */
#include "engine/FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace engine {

namespace Portable {

namespace {

// A float goes through strtof, because parsing as double and then narrowing would round twice.
template <class F>
F Parse(const char* text, char** end) {
  if constexpr (std::is_same_v<F, float>) return std::strtof(text, end);
  else return std::strtod(text, end);
}

// Writes all or nothing, with no terminating zero; text that does not fit gives a null end.
FloatWritten Copy(char* first, char* last, std::string_view text) {
  if (text.size() > static_cast<size_t>(last - first)) return {};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size()};
}

// The shortest decimal digits that read back as the same number: value = d.ddd x 10^exponent.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// Digits and exponent of printf's "%.*e" text.
Digits Split(const char* text) {
  // "1.25e-03" becomes digits "125" and exponent -3.
  Digits d;
  const char* e = std::strchr(text, 'e');
  for (const char* c = text; c < e; ++c)
    if (*c != '.') d.digits += *c;
  d.exponent = std::atoi(e + 1);
  return d;
}

// Rebuilds the number as a whole number with an exponent: digits "125" and exponent -3 give
// "125e-5", which is 0.00125.
template <class F>
bool ReadsBack(const Digits& d, F magnitude) {
  std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  return Parse<F>(text.c_str(), nullptr) == magnitude;
}

// The same number of digits one step up or down in the last place (9.99 up is 10.0, 1.00 down 9.99).
Digits Step(Digits d, int by) {
  // Adding -1 cast to unsigned wraps round and so subtracts one. At most 17 digits come in, which
  // fit in 64 bits.
  uint64_t n = std::stoull(d.digits) + static_cast<uint64_t>(by);
  const size_t width = d.digits.size();
  std::string text = std::to_string(n);
  if (text.size() > width) return {text.substr(0, width), d.exponent + 1};
  // The n == 0 case is a single "1" stepped down: it becomes "9" with the exponent one lower,
  // though "0" is no shorter than "1".
  if (text.size() < width || n == 0) return {std::string(width, '9'), d.exponent - 1};
  return {text, d.exponent};
}

// Stepping "19" up gives "20", whose zero carries nothing. One digit is kept, so zero stays "0".
Digits Trimmed(Digits d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

template <class F>
Digits Shortest(F magnitude) {
  char text[64];
  Digits d;
  // precision counts significant digits, while "%.*e" counts those after the point, hence the
  // minus one. The first count that works is the shortest.
  for (int precision = 1;; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(magnitude));
    d = Split(text);
    if (ReadsBack(d, magnitude)) break;
    // Just above a power of two the numbers that read back lie more on one side than the
    // other, so the nearest digits may miss where a neighbour of theirs does not.
    if (Digits up = Step(d, 1); ReadsBack(up, magnitude)) return Trimmed(up);
    if (Digits down = Step(d, -1); ReadsBack(down, magnitude)) return Trimmed(down);
    // max_digits10 digits (9 for float, 17 for double) are enough to identify a value, so the loop
    // ends here at the latest.
    if (precision >= std::numeric_limits<F>::max_digits10) break;
  }
  return Trimmed(d);
}

template <class F>
std::string FixedShortest(F magnitude) {
  // Whole numbers past the last exactly countable one are written with all their digits.
  if (magnitude >= std::ldexp(F(1), std::numeric_limits<F>::digits) && std::trunc(magnitude) == magnitude) {
    // The largest double has 309 digits before the point.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
    return text;
  }
  Digits d = Shortest(magnitude);
  const int n = static_cast<int>(d.digits.size());
  // The exponent is the place of the first digit. "15" with exponent 3 needs two zeros, "1500";
  // "125" with exponent 1 is split into "12.5"; "125" with exponent -3 gets two zeros after the
  // point, "0.00125".
  if (d.exponent >= n - 1) return d.digits + std::string(static_cast<size_t>(d.exponent - (n - 1)), '0');
  if (d.exponent >= 0) return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." + d.digits.substr(static_cast<size_t>(d.exponent + 1));
  return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
}

template <class F>
std::string ScientificShortest(F magnitude) {
  Digits d = Shortest(magnitude);
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  // The exponent has a sign and at least two digits, as in "1e-05".
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

template <class F>
FloatWritten Write(char* first, char* last, F value, FloatFormat format, int precision) {
  // signbit sees the sign of negative zero too, which a comparison with 0 would miss, so it is
  // written "-0". The digits are then made from the magnitude alone.
  const char* sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return Copy(first, last, std::string(sign) + "nan");
  if (std::isinf(value)) return Copy(first, last, std::string(sign) + "inf");
  F magnitude = std::fabs(value);
  std::string text;
  if (precision >= 0) {
    // 400 covers the 309 whole digits, the point and the terminator; the decimals come on top.
    std::string buffer(static_cast<size_t>(precision) + 400, '\0');
    int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, static_cast<double>(magnitude));
    text.assign(buffer.data(), static_cast<size_t>(n));
  } else if (format == FloatFormat::Fixed) {
    text = FixedShortest(magnitude);
  } else {
    std::string fixed = FixedShortest(magnitude), scientific = ScientificShortest(magnitude);
    // 10000 ties with "1e+04" at five characters and stays fixed; 100000 is longer than "1e+05"
    // and turns scientific.
    text = scientific.size() < fixed.size() ? scientific : fixed;
  }
  return Copy(first, last, sign + text);
}

// word must be in lower case; setting bit 0x20 folds the text's letters to match.
bool Alpha(const char* at, const char* last, const char* word) {
  for (; *word; ++word, ++at)
    if (at >= last || (*at | 0x20) != *word) return false;
  return true;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The length of the number std::from_chars would read at the start of [first, last), or 0.
size_t NumberLength(const char* first, const char* last) {
  // A leading space or '+' ends in length 0 here, though strtod would take both. "0x10" has length
  // 1, so it reads as 0 and not as hexadecimal.
  const char* p = first;
  if (p < last && *p == '-') ++p;
  // The long word is tried first, or "infinity" would stop after three letters.
  if (Alpha(p, last, "infinity")) return static_cast<size_t>(p + 8 - first);
  if (Alpha(p, last, "inf")) return static_cast<size_t>(p + 3 - first);
  if (Alpha(p, last, "nan")) {
    p += 3;
    const char* q = p;
    if (q < last && *q == '(') {
      ++q;
      while (q < last && (Digit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      // The bracket counts only when it is closed: "nan(12" has length 3.
      if (q < last && *q == ')') p = q + 1;
    }
    return static_cast<size_t>(p - first);
  }
  size_t digits = 0;
  while (p < last && Digit(*p)) ++p, ++digits;
  if (p < last && *p == '.') {
    ++p;
    while (p < last && Digit(*p)) ++p, ++digits;
  }
  // Digits on either side of the point will do, so ".5" and "5." are numbers and "." is not.
  if (digits == 0) return 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    // Without a digit the 'e' is not part of the number: "2em" has length 1.
    if (q < last && Digit(*q)) {
      while (q < last && Digit(*q)) ++q;
      p = q;
    }
  }
  return static_cast<size_t>(p - first);
}

template <class F>
FloatRead Read(const char* first, const char* last, F& value) {
  size_t length = NumberLength(first, last);
  if (length == 0) return {first, std::errc::invalid_argument};
  // The copy gives the C parser a terminator, which the caller's range need not have.
  std::string text(first, length);
  errno = 0;
  F parsed = Parse<F>(text.c_str(), nullptr);
  // Some libraries also set ERANGE for tiny results that are still valid, so only infinity or zero
  // counts as out of range. value is then left as it was.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {first + length, std::errc::result_out_of_range};
  value = parsed;
  return {first + length, std::errc()};
}

}  // namespace

FloatWritten WriteFloat(char* first, char* last, double value, FloatFormat format, int precision) {
  return Write(first, last, value, format, precision);
}
// Kept apart from double: 0.1f widened would need "0.10000000149011612" to read back, not "0.1".
FloatWritten WriteFloat(char* first, char* last, float value, FloatFormat format, int precision) {
  return Write(first, last, value, format, precision);
}
FloatRead ReadFloat(const char* first, const char* last, double& value) { return Read(first, last, value); }
FloatRead ReadFloat(const char* first, const char* last, float& value) { return Read(first, last, value); }

}  // namespace Portable

#if defined(__cpp_lib_to_chars)
namespace Standard {
namespace {
template <class F>
FloatWritten WriteFloat(char* first, char* last, F value, FloatFormat format, int precision) {
  std::to_chars_result r;
  // A negative precision must not reach to_chars, which would treat it as 6 decimals; the overload
  // without one gives the shortest digits.
  if (format == FloatFormat::Fixed && precision >= 0) r = std::to_chars(first, last, value, std::chars_format::fixed, precision);
  else if (format == FloatFormat::Fixed) r = std::to_chars(first, last, value, std::chars_format::fixed);
  else r = std::to_chars(first, last, value);
  if (r.ec != std::errc()) return {};
  return {r.ptr};
}
template <class F>
FloatRead ReadFloat(const char* first, const char* last, F& value) {
  auto r = std::from_chars(first, last, value);
  return {r.ptr, r.ec};
}
}  // namespace
}  // namespace Standard
namespace Chosen = Standard;
#else
namespace Chosen = Portable;
#endif

FloatWritten WriteFloat(char* first, char* last, double value, FloatFormat format, int precision) {
  return Chosen::WriteFloat(first, last, value, format, precision);
}
FloatWritten WriteFloat(char* first, char* last, float value, FloatFormat format, int precision) {
  return Chosen::WriteFloat(first, last, value, format, precision);
}
FloatRead ReadFloat(const char* first, const char* last, double& value) { return Chosen::ReadFloat(first, last, value); }
FloatRead ReadFloat(const char* first, const char* last, float& value) { return Chosen::ReadFloat(first, last, value); }

}  // namespace engine
