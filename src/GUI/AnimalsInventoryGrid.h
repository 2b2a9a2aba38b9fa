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
  engine::Signal<int>& animals_inventory_index = inventory_index;

  void animals_add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity) {
    add_item(stats, quantity, false);
  }
  bool stack_animals_purchase(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity) {
    return stack_purchase(stats, quantity, false);
  }

  // The grid fill from the store's list; runs once, when the grid enters the level.
  void load_animal_inventory();
  void save_animal_inventory();
  void save_inventory() override { save_animal_inventory(); }

  void ready() override;
  std::string class_name() const override { return "AnimalsInventoryGrid"; }

 protected:
  std::shared_ptr<ItemDefinition> load_of_kind(std::string_view path) override;
};

}  // namespace game
