// The portable float text path (the web build's) against the standard library's charconv: the
// same characters for every number written, the same value, end and error for every text read.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/FloatText.h"

#if defined(__cpp_lib_to_chars)

namespace {

using engine::FloatFormat;

// The reference text. A negative precision means the fewest digits that read back as the same
// value, and precision matters only for Fixed.
template <class F>
std::string Standard(F value, FloatFormat format, int precision) {
  // Fixed notation sets the size: the largest double has 309 digits before the point, and the
  // smallest ones run to more than 300 decimals.
  char buffer[512];
  std::to_chars_result r;
  if (format == FloatFormat::Fixed && precision >= 0) r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  else if (format == FloatFormat::Fixed) r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  else r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

template <class F>
std::string Portable(F value, FloatFormat format, int precision) {
  char buffer[512];
  auto w = engine::Portable::WriteFloat(buffer, buffer + sizeof buffer, value, format, precision);
  // A null end means the text did not fit. The marker equals no number's text, so it counts as a
  // mismatch.
  return w.end ? std::string(buffer, w.end) : "<too small>";
}

template <class F>
std::vector<F> Samples() {
  using L = std::numeric_limits<F>;
  // Includes values next to a limit: 16777217 is 2^24 + 1 and 9007199254740993 is 2^53 + 1, the
  // first whole numbers that a float and a double cannot hold.
  std::vector<F> values = {0, -F(0), 1, -1, F(0.1), F(0.5), F(1) / 3, F(2) / 3, F(123.456), F(1e-4), F(9.999e-5), F(1e15),
                           F(1e16), F(1e22), F(1e23), F(4503599627370496.5), F(9007199254740993.0), F(16777217), F(0.3),
                           F(86400.25), L::max(), L::lowest(), L::min(), L::denorm_min(), L::epsilon(), L::infinity(),
                           -L::infinity(), L::quiet_NaN()};
  for (int e = -60; e <= 80; ++e) values.push_back(std::ldexp(F(1), e));  // powers of two, where rounding is lopsided
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> play(0, 100000);
  // The range starts low enough to give subnormal numbers. At the top, the factor of at most 1.5
  // times 2^(max_exponent - 1) still stays finite.
  std::uniform_int_distribution<int> exponent(L::min_exponent - 2, L::max_exponent - 1);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(static_cast<F>(std::round(play(gen) * 100) / 100));  // amounts with cents
    values.push_back(std::ldexp(static_cast<F>(play(gen) / 100000 + 0.5), exponent(gen)));
  }
  return values;
}

template <class F>
void ExpectSameWriting() {
  // Shared by both loops. The first ten mismatches are printed and the rest only counted, so a
  // broken writer does not flood the log. Comparing text also tells -0 from 0 and lets NaN match
  // itself.
  int mismatches = 0;
  for (F v : Samples<F>()) {
    for (FloatFormat format : {FloatFormat::Shortest, FloatFormat::Fixed}) {
      std::string want = Standard(v, format, -1), got = Portable(v, format, -1);
      if (want != got && ++mismatches <= 10) ADD_FAILURE() << "writing " << want << " (format " << static_cast<int>(format) << ") gave " << got;
    }
    for (int precision : {0, 2, 6}) {
      std::string want = Standard(v, FloatFormat::Fixed, precision), got = Portable(v, FloatFormat::Fixed, precision);
      if (want != got && ++mismatches <= 10) ADD_FAILURE() << "writing " << want << " with " << precision << " decimals gave " << got;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FloatText, PortableWritingMatchesTheStandardLibrary) {
  ExpectSameWriting<double>();
  ExpectSameWriting<float>();
}

TEST(FloatText, PortableReadingMatchesTheStandardLibrary) {
  // Many of these stop early or fail: "12abc" ends after two characters, "1e+" after one, and a
  // leading plus or space is refused.
  const char* texts[] = {"0", "-0", "1", "-1.5", "3.14159", ".5", "5.", "-.25e2", "1e5", "1E-5", "1e", "1e+", "2e+3x", "12abc",
                         "0x1p3", "+1", " 1", "", "-", ".", "e5", "inf", "-INF", "infinity", "infinit", "nan", "NaN(123)",
                         "nan(", "1e400", "-1e400", "1e-400", "4.9e-324", "2.2250738585072011e-308", "3.4e38", "3.5e38",
                         "1e-46", "123456789012345678901234567890", "0.1000000000000000055511151231257827"};
  for (const char* text : texts) {
    const char* end = text + std::strlen(text);
    // Both start at 42 because from_chars leaves its target alone on failure; comparing the values
    // then checks that the portable reader does too.
    double standard = 42, portable = 42;
    auto s = std::from_chars(text, end, standard);
    auto p = engine::Portable::ReadFloat(text, end, portable);
    EXPECT_EQ(p.end - text, s.ptr - text) << text;
    EXPECT_EQ(p.error, s.ec) << text;
    // NaN never equals itself, so for it only the end and the error are compared.
    if (!std::isnan(standard)) {
      EXPECT_EQ(portable, standard) << text;
    }
    // Floats are read on their own because their limits differ: "3.5e38" is an ordinary double but
    // too large for a float.
    float standardF = 42, portableF = 42;
    auto sf = std::from_chars(text, end, standardF);
    auto pf = engine::Portable::ReadFloat(text, end, portableF);
    EXPECT_EQ(pf.end - text, sf.ptr - text) << text << " as float";
    EXPECT_EQ(pf.error, sf.ec) << text << " as float";
    if (!std::isnan(standardF)) {
      EXPECT_EQ(portableF, standardF) << text << " as float";
    }
  }
}

TEST(FloatText, TooSmallABufferWritesNothing) {
  char buffer[4];
  // "123.25" needs six characters and the buffer has four. "12.5" below fills it exactly, so no
  // room is needed for a terminator.
  EXPECT_EQ(engine::WriteFloat(buffer, buffer + sizeof buffer, 123.25).end, nullptr);
  EXPECT_EQ(engine::Portable::WriteFloat(buffer, buffer + sizeof buffer, 123.25, FloatFormat::Shortest, -1).end, nullptr);
  EXPECT_NE(engine::Portable::WriteFloat(buffer, buffer + sizeof buffer, 12.5, FloatFormat::Shortest, -1).end, nullptr);
}

}  // namespace

#else

// Takes the place of the comparisons, so that such a build reports a skip with its reason.
TEST(FloatText, PortableMatchesTheStandardLibrary) {
  GTEST_SKIP() << "this standard library has no floating-point charconv to compare with";
}

#endif
