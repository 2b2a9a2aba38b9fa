/*
 * Sets up the tile inventory's grid: the base class gets the tile kind and its rules, the
 * constructor body then builds the slots, and a factory hands the grid out as its base type.
 */
#include "GUI/TilesInventoryGrid.h"

#include "GUI/KindViews.h"

namespace game {

TilesInventoryGrid::TilesInventoryGrid()
    : InventoryGrid("TilesInventoryGrid", ItemKind::tiles,
                    GridRules{.kind_text = "tiles",
                              .refused_use = {},
                              .sell_by_weight_too = false,
                              .add_announces = true,
                              .empty_sale_sets_text = true}) {
  tiles_inventory_slots = build_slots<tiles_drag_and_drop>();
}

std::unique_ptr<InventoryGrid> make_tiles_grid() { return std::make_unique<TilesInventoryGrid>(); }

}  // namespace game
