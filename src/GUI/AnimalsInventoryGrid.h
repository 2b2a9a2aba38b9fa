/*
 * Puts animal-specific names on the shared InventoryGrid: adding, stacking, loading and saving
 * forward straight to the base, so a change in behaviour belongs there.
 */
#pragma once

#include "GUI/InventoryGrid.h"
#include "GUI/animals_drag_and_drop.h"

namespace game {

// The animal inventory.
class AnimalsInventoryGrid final : public InventoryGrid {
 public:
  AnimalsInventoryGrid();

  // The slots in grid order (owned by the grid's layout).
  std::vector<animals_drag_and_drop*> animals_inventory_slots;
  // A reference to the base's signal, not a second one; a connection made through either name
  // hears the same emissions.
  engine::Signal<int>& animals_inventory_index = inventory_index;

  void animals_add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity) {
    add_item(stats, quantity, false);
  }
  bool stack_animals_purchase(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity) {
    return stack_purchase(stats, quantity, false);
  }

  void load_animal_inventory() { load_inventory(); }
  void save_animal_inventory() { save_inventory(); }

  std::string class_name() const override { return "AnimalsInventoryGrid"; }
};

}  // namespace game
