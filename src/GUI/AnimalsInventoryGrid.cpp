#include "GUI/AnimalsInventoryGrid.h"

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

AnimalsInventoryGrid::AnimalsInventoryGrid()
    : InventoryGrid("AnimalsInventoryGrid",
                    GridRules{"animals", {}, "", {}, false, false, false, true, true}) {
  animals_inventory_slots = build_slots<animals_drag_and_drop>();
}

void AnimalsInventoryGrid::ready() {
  InventoryGrid::ready();
  load_animal_inventory();
}

void AnimalsInventoryGrid::load_animal_inventory() {
  fill_from(Game::of(*this).inventorymanager().shared_animal_inventory,
            "Error: Resource path for PlacingAnimal not found: ");
}

void AnimalsInventoryGrid::save_animal_inventory() {
  Inventorymanager& store = Game::of(*this).inventorymanager();
  store.shared_animal_inventory = get_inventory_data();
  store.save_shared_animal_inventory();
}

std::shared_ptr<ItemDefinition> AnimalsInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingAnimal>(path);
}

}  // namespace game
