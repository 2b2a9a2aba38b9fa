#include "engine/core/RealText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool equals_folded(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

// "nan", or "nan(chars)" with letters, digits and '_' between the brackets.
bool is_nan_text(std::string_view t) {
  if (t.size() < 3 || !equals_folded(t.substr(0, 3), "nan")) return false;
  if (t.size() == 3) return true;
  if (t[3] != '(' || t.back() != ')') return false;
  for (const char c : t.substr(4, t.size() - 5))
    if (!is_digit(c) && c != '_' && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
      return false;
  return true;
}

// True when the text is exactly a decimal number of the grammar above.
bool is_decimal(std::string_view t) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < t.size() && is_digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t first = i;
    while (i < t.size() && is_digit(t[i])) ++i;
    if (i == first) return false;
  }
  return i == t.size();
}

}  // namespace

std::optional<double> read_real(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::string_view body = negative ? text.substr(1) : text;
  if (equals_folded(body, "inf") || equals_folded(body, "infinity"))
    return negative ? -HUGE_VAL : HUGE_VAL;
  if (is_nan_text(body)) return negative ? -std::nan("") : std::nan("");
  if (!is_decimal(body)) return std::nullopt;
  const std::string copy(text);
  errno = 0;
  const double value = std::strtod(copy.c_str(), nullptr);
  // strtod also flags subnormal results; only a lost number is out of range.
  if (errno == ERANGE && (std::isinf(value) || value == 0.0)) return std::nullopt;
  return value;
}

std::string write_real(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The fewest significant digits that read back as the same double.
  char sci[40];
  int precision = 0;
  for (; precision < 17; ++precision) {
    std::snprintf(sci, sizeof sci, "%.*e", precision, value);
    if (std::strtod(sci, nullptr) == value) break;
  }
  std::snprintf(sci, sizeof sci, "%.*e", precision, value);
  // sci is [-]D[.DDD]e(+|-)XX: take its digits and exponent to lay out the fixed form.
  const std::string_view s(sci);
  const std::size_t e = s.find('e');
  const bool negative = s.starts_with('-');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (s[i] != '.') digits += s[i];
  const int exponent = std::atoi(sci + e + 1);
  const int count = static_cast<int>(digits.size());
  std::string fixed = negative ? "-" : "";
  if (exponent >= count - 1) {
    // A whole number: its exact digits, as close as a text of that length gets.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", value);
    fixed = whole;
  } else if (exponent < 0) {
    fixed += "0.";
    fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
    fixed += digits;
  } else {
    fixed += digits.substr(0, static_cast<std::size_t>(exponent) + 1);
    fixed += '.';
    fixed += digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  return fixed.size() <= s.size() ? fixed : std::string(s);
}

}  // namespace engine
