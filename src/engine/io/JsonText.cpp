#include "engine/io/JsonText.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace engine {
namespace {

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

namespace {

using Serializer = nlohmann::detail::serializer<nlohmann::json>;

// Printable ASCII with nothing to escape is written as it is; anything else goes through the
// library's own escaping and UTF-8 check, so the text is the same as the library's dump.
bool plain_ascii(std::string_view text) {
  // No early exit: the loop then runs on whole words at a time.
  unsigned bad = 0;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    bad |= static_cast<unsigned>(u < 0x20) | static_cast<unsigned>(u >= 0x7f) |
           static_cast<unsigned>(u == '"') | static_cast<unsigned>(u == '\\');
  }
  return bad == 0;
}

void write_string(const std::string& text, std::string& out, Serializer& leaf) {
  if (!plain_ascii(text)) {
    leaf.dump(nlohmann::json(text), false, false, 0);
    return;
  }
  const std::size_t at = out.size();
  out.resize(at + text.size() + 2);
  out[at] = '"';
  text.copy(out.data() + at + 1, text.size());
  out[at + text.size() + 1] = '"';
}

template <typename Number>
void write_integer(Number number, std::string& out) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

void write_value(const nlohmann::json& value, std::string& out, Serializer& leaf) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.get_ref<const nlohmann::json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        write_string(key, out, leaf);
        out += ':';
        write_value(item, out, leaf);
      }
      out += '}';
      return;
    }
    case Type::array: {
      out += '[';
      bool first = true;
      for (const auto& item : value.get_ref<const nlohmann::json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        write_value(item, out, leaf);
      }
      out += ']';
      return;
    }
    case Type::string:
      write_string(value.get_ref<const std::string&>(), out, leaf);
      return;
    case Type::number_integer:
      write_integer(value.get<std::int64_t>(), out);
      return;
    case Type::number_unsigned:
      write_integer(value.get<std::uint64_t>(), out);
      return;
    case Type::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Type::null:
      out += "null";
      return;
    default:
      leaf.dump(value, false, false, 0);
      return;
  }
}

}  // namespace

std::string dump_json(const nlohmann::json& value) {
  std::string out;
  Serializer leaf(nlohmann::detail::output_adapter<char>(out), ' ',
                  nlohmann::json::error_handler_t::replace);
  write_value(value, out, leaf);
  return out;
}

std::optional<int> json_int(const nlohmann::json& value) {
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
