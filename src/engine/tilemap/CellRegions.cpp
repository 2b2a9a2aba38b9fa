/*
 * Turns a set of grid cells into shapes that can be outlined. connected_regions floods the set
 * into groups of cells joined by their sides, and outline_loops takes one such group and chains
 * its exposed cell sides into closed loops of corners. Both depend on the step order in `sides`,
 * and both work on integer grid positions, so scaling to pixels is left to the caller.
 */
#include "engine/tilemap/CellRegions.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {
namespace {

// Up, right, down, left: outline_loops picks these by index, so the order must match its four edge
// cases.
constexpr std::array<Cell, 4> sides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

struct Edge {
  Cell from;
  Cell to;
  bool used = false;
};

Cell direction(const Edge& e) { return {e.to.x - e.from.x, e.to.y - e.from.y}; }

}  // namespace

std::vector<std::vector<Cell>> connected_regions(const CellSet& cells) {
  // A hash set has no fixed order; starting from sorted cells makes the order of the regions
  // repeatable.
  std::vector<Cell> sorted(cells.begin(), cells.end());
  std::sort(sorted.begin(), sorted.end());
  CellSet seen;
  std::vector<std::vector<Cell>> regions;
  for (const Cell start : sorted) {
    if (seen.contains(start)) continue;
    std::vector<Cell> region;
    std::vector<Cell> stack{start};
    seen.insert(start);
    while (!stack.empty()) {
      const Cell c = stack.back();
      stack.pop_back();
      region.push_back(c);
      for (const Cell d : sides) {
        const Cell n = c + d;
        // Cells are marked when pushed, not when popped, so a cell reached from two sides is
        // stacked once.
        if (cells.contains(n) && seen.insert(n).second) stack.push_back(n);
      }
    }
    std::sort(region.begin(), region.end());
    regions.push_back(std::move(region));
  }
  return regions;
}

std::vector<std::vector<Cell>> outline_loops(const std::vector<Cell>& region) {
  const CellSet solid(region.begin(), region.end());
  // One directed edge per side that faces a cell outside the region, clockwise on screen.
  std::vector<Edge> edges;
  for (const Cell c : region) {
    // A lone cell (0, 0) gives (0,0)-(1,0)-(1,1)-(0,1) and back, each edge starting where the one
    // before ended.
    if (!solid.contains(c + sides[0])) edges.push_back({{c.x, c.y}, {c.x + 1, c.y}});
    if (!solid.contains(c + sides[1])) edges.push_back({{c.x + 1, c.y}, {c.x + 1, c.y + 1}});
    if (!solid.contains(c + sides[2])) edges.push_back({{c.x + 1, c.y + 1}, {c.x, c.y + 1}});
    if (!solid.contains(c + sides[3])) edges.push_back({{c.x, c.y + 1}, {c.x, c.y}});
  }
  std::unordered_multimap<Cell, std::size_t, CellHash> leaving;
  leaving.reserve(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) leaving.emplace(edges[i].from, i);

  // At a corner where two edges leave, turning left follows the empty side round, so each loop
  // borders one connected piece of empty space and never comes back to the same corner.
  auto next_edge = [&](const Edge& at) -> std::size_t {
    const Cell d = direction(at);
    // Left turn, straight on, right turn: heading right, d is (1, 0) and the first choice is (0,
    // -1), up on screen.
    const std::array<Cell, 3> preference{{{d.y, -d.x}, d, {-d.y, d.x}}};
    const auto [lo, hi] = leaving.equal_range(at.to);
    for (const Cell want : preference)
      for (auto it = lo; it != hi; ++it)
        if (!edges[it->second].used && direction(edges[it->second]) == want) return it->second;
    // One past the last edge means no unused edge leaves here, which ends the walk once the loop
    // has closed.
    return edges.size();
  };

  std::vector<std::vector<Cell>> loops;
  for (std::size_t first = 0; first < edges.size(); ++first) {
    if (edges[first].used) continue;
    std::vector<Cell> corners;
    std::size_t at = first;
    while (at < edges.size() && !edges[at].used) {
      edges[at].used = true;
      corners.push_back(edges[at].from);
      at = next_edge(edges[at]);
    }
    // Keep only the corners where the outline turns.
    std::vector<Cell> turns;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Adding n before subtracting keeps the index from going below zero, so corner 0 is compared
      // with the last one.
      const Cell prev = corners[(i + n - 1) % n];
      const Cell cur = corners[i];
      const Cell next = corners[(i + 1) % n];
      const Cell d1{cur.x - prev.x, cur.y - prev.y};
      const Cell d2{next.x - cur.x, next.y - cur.y};
      if (!(d1 == d2)) turns.push_back(cur);
    }
    loops.push_back(std::move(turns));
  }
  return loops;
}

}  // namespace engine
