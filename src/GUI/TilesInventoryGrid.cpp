#include "GUI/TilesInventoryGrid.h"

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

}  // namespace game
