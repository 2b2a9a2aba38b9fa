/*
 * Sets up the inventory grid for feed and produce: the base class gets the rules, with "Resources
 * Food" refused for use and add_announces off, then the slots are built with their own type.
 */
#include "GUI/ResourcesInventoryGrid.h"

#include "GUI/KindViews.h"

namespace game {

ResourcesInventoryGrid::ResourcesInventoryGrid()
    : InventoryGrid("ResourcesInventoryGrid", ItemKind::resources,
                    GridRules{.kind_text = "resources",
                              .refused_use = {"Resources Food"},
                              .sell_by_weight_too = true,
                              .add_announces = false}) {
  resources_inventory_slots = build_slots<resources_inventory_drag_and_drop>();
}

std::unique_ptr<InventoryGrid> make_resources_grid() {
  return std::make_unique<ResourcesInventoryGrid>();
}

}  // namespace game
