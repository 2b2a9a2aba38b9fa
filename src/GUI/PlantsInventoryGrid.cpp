#include "GUI/PlantsInventoryGrid.h"

#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

PlantsInventoryGrid::PlantsInventoryGrid()
    : InventoryGrid("PlantsInventoryGrid", GridRules{"plants",
                                                     {"HarvestCrops"},
                                                     "HarvestCrops",
                                                     {"HarvestCrops"},
                                                     true,
                                                     true,
                                                     true,
                                                     true,
                                                     false}) {
  plants_inventory_slots = build_slots<plants_drag_and_drop>();
}

void PlantsInventoryGrid::ready() {
  InventoryGrid::ready();
  load_plant_inventory();
}

void PlantsInventoryGrid::load_plant_inventory() {
  fill_from(Game::of(*this).inventorymanager().shared_plant_inventory,
            "Error: Resource path for PlacingPlants not found: ");
}

void PlantsInventoryGrid::save_current_plant_inventory() {
  Inventorymanager& store = Game::of(*this).inventorymanager();
  store.shared_plant_inventory = get_inventory_data();
  store.save_shared_plant_inventory();
}

std::shared_ptr<ItemDefinition> PlantsInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingPlants>(path);
}

}  // namespace game
