/*
 * Checks write_real and read_real against std::to_chars and std::from_chars as the reference. One
 * test writes each sample value, compares the text and reads it back to the same double; the other
 * gives both readers a table of well-formed and malformed texts and expects them to agree on
 * acceptance and on value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/RealText.h"

using engine::read_real;
using engine::write_real;

namespace {

// The desktop's C++ library has the floating-point charconv: the helpers must agree with it.
std::string to_chars_text(double v) {
  // to_chars writes no terminating zero, so the string is built from the range up to the returned
  // pointer. The shortest form of a double fits well within 64 characters.
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return {buf, end};
}

std::vector<double> sample_values() {
  std::vector<double> values{0.0,
                             -0.0,
                             0.1,
                             0.25,
                             1.0,
                             100.0,
                             1e21,
                             1e22,
                             1e23,
                             123456789012345678.0,
                             1780315200.25,
                             45.5,
                             -2.5e-7,
                             1e-5,
                             0.0001,
                             5e-324,
                             1.7976931348623157e308,
                             2.2250738585072014e-308,
                             1.0 / 3.0,
                             9007199254740993.0};
  // The fixed seed repeats the same values on every run. Raw bit patterns spread over the whole
  // exponent range, while the second draw gives short decimals: 12345 becomes 123.45.
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    // A NaN is unequal even to itself and would fail the round-trip comparison.
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(static_cast<double>(random() % 100000) / 100.0);
  }
  return values;
}

TEST(RealText, WritesWhatToCharsWritesAndReadsItBack) {
  for (const double v : sample_values()) {
    const std::string text = write_real(v);
    ASSERT_EQ(text, to_chars_text(v)) << v;
    const auto back = read_real(text);
    ASSERT_TRUE(back) << text;
    // -0.0 compares equal to 0.0, so the value check below cannot notice a lost minus sign.
    ASSERT_EQ(std::signbit(*back), std::signbit(v)) << text;
    ASSERT_EQ(*back, v) << text;
  }
  EXPECT_EQ(write_real(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(write_real(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(write_real(std::nan("")), "nan");
}

TEST(RealText, ReadsTheWholeTextOrNothingLikeFromChars) {
  const char* const texts[] = {"0",      "-1.5", "1e3",   "1E-3",     ".5",  "5.",    "-.5e+2",
                               "007",    "inf",  "-INF",  "Infinity", "nan", "1e400", "1e-400",
                               "4e-320", "",     "-",     "+1",       " 1",  "1 ",    "1e",
                               "1e+",    ".",    "0x10",  "1,5",      "e5",  "--1",   "1.2.3",
                               "nan(1)", "nan(", "nan()", "1_0"};
  for (const char* t : texts) {
    const std::string text(t);
    double expected = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // Both conditions count: "1e" parses as 1 but stops before the "e", while "1e400" is consumed
    // to its end with a range error.
    const bool whole = ec == std::errc() && ptr == text.data() + text.size();
    const auto got = read_real(text);
    ASSERT_EQ(got.has_value(), whole) << '"' << text << '"';
    if (!whole) continue;
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(*got)) << text;
    } else {
      EXPECT_EQ(*got, expected) << text;
    }
  }
}

}  // namespace
