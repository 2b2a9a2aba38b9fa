/*
 * Draws small cell patterns as text and checks how the tile map code groups cells into regions and
 * traces their outlines. Loops are judged by signed area and corner count, which tell a solid's
 * outer edge from a hole without fixing the corner at which a loop starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/tilemap/CellRegions.h"

using engine::Cell;

namespace {

// Each '#' becomes the cell {column, row}. Cells come out row by row from the left, and rows may
// differ in length since each ends at its own terminator.
std::vector<Cell> cells_of(const std::vector<const char*>& rows) {
  std::vector<Cell> out;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; rows[static_cast<std::size_t>(y)][x] != '\0'; ++x)
      if (rows[static_cast<std::size_t>(y)][x] == '#') out.push_back({x, y});
  return out;
}

// Twice the signed area (shoelace); positive for clockwise-on-screen loops.
long twice_area(const std::vector<Cell>& loop) {
  // The unit square (0,0), (1,0), (1,1), (0,1) adds 0, 1, 1 and 0, giving 2 for an area of 1.
  // Walked the other way round it gives -2.
  long sum = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Cell a = loop[i];
    // The remainder joins the last corner to the first and so closes the loop.
    const Cell b = loop[(i + 1) % loop.size()];
    sum += static_cast<long>(a.x) * b.y - static_cast<long>(b.x) * a.y;
  }
  return sum;
}

}  // namespace

TEST(CellRegions, RegionsAreFourConnected) {
  const auto cells = cells_of({"##..#", "#...#", "...#."});
  const auto regions = engine::connected_regions(engine::CellSet(cells.begin(), cells.end()));
  // The third region is the lone cell (3, 2), which meets (4, 1) only at a corner.
  ASSERT_EQ(regions.size(), 3u) << "a diagonal touch does not connect";
  EXPECT_EQ(regions[0], (std::vector<Cell>{{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(regions[1], (std::vector<Cell>{{4, 0}, {4, 1}}));
}

TEST(CellRegions, OutlinesWindAroundTheSolidAndKeepPinchedLoopsApart) {
  struct Case {
    const char* name;
    std::vector<const char*> rows;
    std::vector<long> areas;  // twice the area of each loop, outer first
    std::vector<std::size_t> corners;
  };
  // The ring's outer loop encloses 9 cells, giving 18, and its hole gives -2; the sum 16 is twice
  // its 8 solid cells. For the pinched shape 16 - 2 = 14 matches its 7 cells in the same way.
  const std::vector<Case> cases{
      {"row", {"###"}, {6}, {4}},
      {"L", {"#.", "#.", "##"}, {8}, {6}},
      {"ring", {"###", "#.#", "###"}, {18, -2}, {4, 4}},
      // The hole touches the outside at one corner: two simple loops meeting there.
      {"pinched hole", {"###", "#.#", "##."}, {16, -2}, {6, 4}},
  };
  for (const Case& c : cases) {
    const auto region = cells_of(c.rows);
    auto loops = engine::outline_loops(region);
    // Sorting by falling area puts the outer loop first and holes, being negative, last, so the
    // test does not depend on the order in which loops are returned.
    std::sort(loops.begin(), loops.end(),
              [](const auto& a, const auto& b) { return twice_area(a) > twice_area(b); });
    ASSERT_EQ(loops.size(), c.areas.size()) << c.name;
    for (std::size_t i = 0; i < loops.size(); ++i) {
      EXPECT_EQ(twice_area(loops[i]), c.areas[i]) << c.name << " loop " << i;
      EXPECT_EQ(loops[i].size(), c.corners[i]) << c.name << " loop " << i;
      // A set drops repeated corners, so it is smaller than the loop if a corner is visited twice.
      const std::set<Cell> distinct(loops[i].begin(), loops[i].end());
      EXPECT_EQ(distinct.size(), loops[i].size())
          << c.name << ": a loop never visits a corner twice";
    }
  }
}
