/*
 * Reads JSON text into nlohmann values, writes them back, and narrows JSON numbers to int or
 * 32-bit unsigned. Text passes a nesting scan before the parser sees it, and the parser's
 * exceptions become an empty result. The checked int conversion builds on the plain one and turns
 * its empty result into an exception.
 */
#include "engine/io/JsonText.h"

#include <climits>
#include <cmath>

namespace engine {
namespace {

// Counts open brackets outside strings; a backslash covers just the next character, so an escaped
// quote does not end the string. Mismatched brackets are left for the parser to reject.
bool nesting_within(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

std::optional<nlohmann::json> parse_json(std::string_view text, JsonError* error) {
  if (!nesting_within(text, max_json_depth)) {
    if (error != nullptr)
      *error = {0, "nested more than " + std::to_string(max_json_depth) + " levels deep"};
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    if (error != nullptr) *error = {e.id, e.what()};
    return std::nullopt;
  }
}

std::string dump_json(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<int> json_int(const nlohmann::json& value) {
  // Unsigned is tested first because nlohmann's is_number_integer is true for unsigned values too,
  // and one above INT64_MAX would turn negative when read as int64.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  if (value.is_number_integer()) {
    const auto i = value.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return static_cast<int>(i);
  }
  if (!value.is_number_float()) return std::nullopt;
  // Cutting before the range test lets 2147483647.5 through as 2147483647; the negated test below
  // also refuses NaN.
  const double d = std::trunc(value.get<double>());
  if (!(d >= static_cast<double>(INT_MIN) && d <= static_cast<double>(INT_MAX)))
    return std::nullopt;
  return static_cast<int>(d);
}

int json_int_checked(const nlohmann::json& value) {
  if (!value.is_number()) throw nlohmann::json::type_error::create(302, "number expected", &value);
  const auto whole = json_int(value);
  if (!whole) throw nlohmann::json::out_of_range::create(406, "number out of range", &value);
  return *whole;
}

std::uint32_t json_uint32_checked(const nlohmann::json& value) {
  if (!value.is_number()) throw nlohmann::json::type_error::create(302, "number expected", &value);
  // The range test sees the fraction uncut, so -0.5 is refused here although json_int gives 0,
  // while 7.9 passes and becomes 7.
  const double d = value.is_number_float() ? value.get<double>() : 0.0;
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= UINT32_MAX
                    : value.is_number_integer()
                        ? value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= UINT32_MAX
                        : d >= 0.0 && d <= static_cast<double>(UINT32_MAX);
  if (!fits) throw nlohmann::json::out_of_range::create(406, "number out of range", &value);
  return value.is_number_float() ? static_cast<std::uint32_t>(d)
                                 : static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

}  // namespace engine
