#include "GUI/AnimalsInventoryGrid.h"

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

AnimalsInventoryGrid::AnimalsInventoryGrid()
    : InventoryGrid("AnimalsInventoryGrid",
                    GridRules{"animals", {}, "", {}, false, false, false, true, true},
                    GridStore{&Inventorymanager::shared_animal_inventory,
                              &Inventorymanager::save_shared_animal_inventory,
                              "Error: Resource path for PlacingAnimal not found: "}) {
  animals_inventory_slots = build_slots<animals_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> AnimalsInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingAnimal>(path);
}

}  // namespace game
