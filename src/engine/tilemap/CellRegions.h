#pragma once

#include <unordered_set>
#include <vector>

#include "engine/tilemap/Cell.h"

namespace engine {

using CellSet = std::unordered_set<Cell, CellHash>;

// The 4-connected regions of `cells`, each in row-major order; regions ordered by first cell.
std::vector<std::vector<Cell>> connected_regions(const CellSet& cells);

// The closed outlines of one 4-connected region, as loops of grid corners (corner (x, y) is the
// top-left corner of cell (x, y)). Each loop runs clockwise on screen (y down) around solid
// cells, so outer outlines and hole outlines wind oppositely and the solid side is always on the
// right. Straight runs are merged, so every corner of a loop is a turn. Each loop borders one
// connected piece of the empty space around or inside the region, so no loop visits a corner
// twice, even where the region touches itself at a corner.
std::vector<std::vector<Cell>> outline_loops(const std::vector<Cell>& region);

}  // namespace engine
