#include "GUI/PlantsInventoryGrid.h"

#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

PlantsInventoryGrid::PlantsInventoryGrid()
    : InventoryGrid(
          "PlantsInventoryGrid", ItemKind::plants,
          GridRules{
              .kind_text = "plants", .refused_use = {"HarvestCrops"}, .sell_by_weight_too = true}) {
  plants_inventory_slots = build_slots<plants_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> PlantsInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingPlants>(path);
}

}  // namespace game
