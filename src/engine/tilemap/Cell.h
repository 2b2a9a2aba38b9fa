#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// One cell of a tile grid: column x, row y; either may be negative.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Cell&) const = default;
  // Row-major order (y, then x), the order in which layers list their cells.
  constexpr bool operator<(const Cell& o) const { return y != o.y ? y < o.y : x < o.x; }
  constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
};

struct CellHash {
  std::size_t operator()(Cell c) const noexcept {
    return std::hash<long long>()((static_cast<long long>(c.x) << 32) ^ static_cast<unsigned>(c.y));
  }
};

}  // namespace engine
