/*
 * Sets up the decoration inventory as an InventoryGrid with its own rules and slot type, and
 * offers a factory that returns it as the base type.
 */
#include "GUI/DecorationsInventoryGrid.h"

#include "GUI/KindViews.h"

namespace game {

DecorationsInventoryGrid::DecorationsInventoryGrid()
    : InventoryGrid("DecorationsInventoryGrid", ItemKind::decorations,
                    GridRules{.kind_text = "decorations",
                              .refused_use = {},
                              .sell_by_weight_too = false,
                              .add_announces = true,
                              .empty_sale_sets_text = true}) {
  // Keeps typed pointers to the new slots; the grid's layout owns them, so nothing here deletes
  // them.
  decorations_inventory_slots = build_slots<decorations_drag_and_drop>();
}

std::unique_ptr<InventoryGrid> make_decorations_grid() {
  return std::make_unique<DecorationsInventoryGrid>();
}

}  // namespace game
