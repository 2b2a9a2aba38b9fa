#pragma once

#include "GUI/InventoryGrid.h"
#include "GUI/plants_drag_and_drop.h"

namespace game {

// The plant inventory: seeds, the plant slasher, and harvested crops held by weight in grams under
// the weight cap.
class PlantsInventoryGrid final : public InventoryGrid {
 public:
  PlantsInventoryGrid();

  // The slots in grid order (owned by the grid's layout).
  std::vector<plants_drag_and_drop*> plants_inventory_slots;
  engine::Signal<int>& plants_inventory_index = inventory_index;

  void plants_add_item(const std::shared_ptr<ItemDefinition>& stats,
                       std::int64_t quantity_or_weight, bool is_crop = false) {
    add_item(stats, quantity_or_weight, is_crop);
  }
  bool stack_plants_purchase(const std::shared_ptr<ItemDefinition>& stats,
                             std::int64_t quantity_or_weight, bool is_crop = false) {
    return stack_purchase(stats, quantity_or_weight, is_crop);
  }

  void load_plant_inventory() { load_inventory(); }
  void save_current_plant_inventory() { save_inventory(); }

  std::string class_name() const override { return "PlantsInventoryGrid"; }
};

}  // namespace game
