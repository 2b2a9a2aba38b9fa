#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonError {
  // The parser's error code (nlohmann's exception id, 101 for a syntax error); 0 when the text
  // was refused for nesting deeper than max_json_depth.
  int code = 0;
  std::string message;
};

// Deeper nesting is refused: writing such a value back would recurse once per level.
inline constexpr int max_json_depth = 256;

// Parses a whole JSON text; none (with `error` set when given) when it does not parse.
std::optional<nlohmann::json> parse_json(std::string_view text, JsonError* error = nullptr);

// The compact form (no blanks, keys in alphabetical order); bytes that are not UTF-8 in texts
// are written as U+FFFD rather than failing.
std::string dump_json(const nlohmann::json& value);

// A number read from a file as an int, its fraction cut toward zero; none when it is not a
// number or its whole part does not fit an int (a bare cast of 1e300 is undefined).
std::optional<int> json_int(const nlohmann::json& value);
// The same for parsers that catch nlohmann's exceptions: throws its type_error (302) for a value
// that is no number and its out_of_range (406) for one that does not fit.
int json_int_checked(const nlohmann::json& value);
// A whole number from 0 to 2^32 - 1 (Tiled's tile ids with their flag bits), checked alike.
std::uint32_t json_uint32_checked(const nlohmann::json& value);

}  // namespace engine
