/*
 * Converts a grid cell to the text kept in saved records and back. Reading cuts out the bracketed
 * part, splits it and passes each piece to a digit scanner that clamps to int, so a cell written
 * here reads back equal.
 */
#include "GameLevel/CellPos.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace game {
namespace {

int read_whole_number(std::string_view part) {
  bool negative = false;
  bool seen_digit = false;
  std::int64_t value = 0;
  for (const char c : part) {
    if (c == '.') break;
    if (c >= '0' && c <= '9') {
      seen_digit = true;
      // Saturate well before overflow; the clamp below brings it into range.
      if (value <= std::int64_t{INT_MAX} + 1) value = value * 10 + (c - '0');
    } else if (c == '-' && !seen_digit) {
      negative = true;
    }
  }
  // The magnitude can reach 2147483648, one more than INT_MAX, so the text of INT_MIN survives the
  // negation unclamped.
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

std::string CellPos::text() const {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on the chained operator+.
  std::string out = "(";
  out += std::to_string(x);
  out += ", ";
  out += std::to_string(y);
  out += ')';
  return out;
}

CellPos CellPos::from_text(std::string_view text) {
  const std::size_t open = text.find('(');
  const std::size_t close = text.rfind(')');
  const std::size_t begin = open == std::string_view::npos ? 0 : open + 1;
  const std::size_t end = close == std::string_view::npos ? text.size() : close;
  // A ")" ahead of the "(" puts end below begin, where the subtraction would wrap around; such
  // text counts as empty and gives (0, 0).
  const std::string_view inner = end > begin ? text.substr(begin, end - begin) : std::string_view{};

  CellPos cell;
  // The space belongs to the separator: "4,5" is not split, so x reads 45 and y stays 0.
  const std::size_t comma = inner.find(", ");
  cell.x = read_whole_number(inner.substr(0, comma));
  if (comma != std::string_view::npos) {
    const std::string_view rest = inner.substr(comma + 2);
    cell.y = read_whole_number(rest.substr(0, rest.find(", ")));
  }
  return cell;
}

void to_json(nlohmann::json& j, const CellPos& cell) { j = cell.text(); }

}  // namespace game
