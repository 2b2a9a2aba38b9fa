#pragma once

#include "GUI/InventoryGrid.h"
#include "GUI/decorations_drag_and_drop.h"

namespace game {

// The decoration inventory: lights, fences, furniture and the hammer that removes decorations.
class DecorationsInventoryGrid final : public InventoryGrid {
 public:
  DecorationsInventoryGrid();

  // The slots in grid order (owned by the grid's layout).
  std::vector<decorations_drag_and_drop*> decorations_inventory_slots;
  engine::Signal<int>& decorations_inventory_index = inventory_index;

  void decorations_add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity) {
    add_item(stats, quantity, false);
  }
  bool stack_decorations_purchase(const std::shared_ptr<ItemDefinition>& stats,
                                  std::int64_t quantity) {
    return stack_purchase(stats, quantity, false);
  }

  void load_decoration_inventory() { load_inventory(); }
  void save_decoration_inventory() { save_inventory(); }

  std::string class_name() const override { return "DecorationsInventoryGrid"; }
};

}  // namespace game
