#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace game {

// A cell of the farm's tile grid: cell (0, 0) has its top-left corner at the origin, x to the
// right, y downwards.
struct CellPos {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const CellPos&) const = default;

  // The form saved records keep under "position": "(12, -3)".
  std::string text() const;

  // Reads a cell text leniently and never fails: the text between the first "(" and the last ")"
  // (either end may be missing) split at each ", "; the first two parts give x and y, each read
  // as a whole number that skips non-digits, turns negative on a "-" before its digits, stops at
  // the first "." and is 0 without digits (so "4, 5" is (4, 5) and "7.9" reads as 7). Numbers
  // beyond the range of int are clamped.
  static CellPos from_text(std::string_view text);
};

// A CellPos in a JSON record is its text.
void to_json(nlohmann::json& j, const CellPos& cell);

}  // namespace game
