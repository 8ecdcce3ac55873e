#pragma once
// Floating-point numbers to text and back, exactly as std::to_chars and std::from_chars do it
// (shortest digits that read back the same, the "C" locale, no leading '+' or spaces). Where the
// standard library has no floating-point charconv (the web build's), the same results come from
// printf and strtod; the Portable functions are that path, built everywhere so tests compare it
// with the standard one.
#include <string_view>
#include <system_error>

namespace engine {

enum class FloatFormat {
  Shortest,  // fixed or scientific, whichever is shorter (fixed on a tie)
  Fixed,     // plain decimals
};

struct FloatWritten {
  char* end = nullptr;  // past the last character written; none when the buffer was too small
};
struct FloatRead {
  const char* end = nullptr;  // past the number read; the start when there was none
  std::errc error{};          // invalid_argument: no number; result_out_of_range: too big or too small
};

// precision < 0: the shortest digits that read back the same; otherwise that many decimals
// (Fixed only).
FloatWritten WriteFloat(char* first, char* last, double value, FloatFormat format = FloatFormat::Shortest, int precision = -1);
FloatWritten WriteFloat(char* first, char* last, float value, FloatFormat format = FloatFormat::Shortest, int precision = -1);
FloatRead ReadFloat(const char* first, const char* last, double& value);
FloatRead ReadFloat(const char* first, const char* last, float& value);

namespace Portable {
FloatWritten WriteFloat(char* first, char* last, double value, FloatFormat format, int precision);
FloatWritten WriteFloat(char* first, char* last, float value, FloatFormat format, int precision);
FloatRead ReadFloat(const char* first, const char* last, double& value);
FloatRead ReadFloat(const char* first, const char* last, float& value);
}  // namespace Portable

}  // namespace engine
