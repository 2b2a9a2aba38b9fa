#include "GUI/PlantsInventoryGrid.h"

namespace game {

PlantsInventoryGrid::PlantsInventoryGrid()
    : InventoryGrid(
          "PlantsInventoryGrid", ItemKind::plants,
          GridRules{
              .kind_text = "plants", .refused_use = {"HarvestCrops"}, .sell_by_weight_too = true}) {
  plants_inventory_slots = build_slots<plants_drag_and_drop>();
}

}  // namespace game
