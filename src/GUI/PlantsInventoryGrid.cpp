#include "GUI/PlantsInventoryGrid.h"

#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

PlantsInventoryGrid::PlantsInventoryGrid()
    : InventoryGrid("PlantsInventoryGrid",
                    GridRules{"plants",
                              {"HarvestCrops"},
                              "HarvestCrops",
                              {"HarvestCrops"},
                              true,
                              true,
                              true,
                              true,
                              false},
                    GridStore{&Inventorymanager::shared_plant_inventory,
                              &Inventorymanager::save_shared_plant_inventory,
                              "Error: Resource path for PlacingPlants not found: "}) {
  plants_inventory_slots = build_slots<plants_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> PlantsInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingPlants>(path);
}

}  // namespace game
