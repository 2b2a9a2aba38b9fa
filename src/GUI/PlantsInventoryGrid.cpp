/*
 * Sets up the inventory grid for plants: the base class gets the rules, with HarvestCrops refused
 * for use, then the slots are built with their own type.
 */
#include "GUI/PlantsInventoryGrid.h"

#include "GUI/KindViews.h"

namespace game {

PlantsInventoryGrid::PlantsInventoryGrid()
    : InventoryGrid(
          "PlantsInventoryGrid", ItemKind::plants,
          GridRules{
              .kind_text = "plants", .refused_use = {"HarvestCrops"}, .sell_by_weight_too = true}) {
  plants_inventory_slots = build_slots<plants_drag_and_drop>();
}

std::unique_ptr<InventoryGrid> make_plants_grid() {
  return std::make_unique<PlantsInventoryGrid>();
}

}  // namespace game
