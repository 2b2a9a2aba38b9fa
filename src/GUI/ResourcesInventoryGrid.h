#pragma once

#include "GUI/InventoryGrid.h"
#include "GUI/resources_inventory_drag_and_drop.h"

namespace game {

// The feed and produce inventory: every stack counted; produce counts against the weight cap with
// the weight stored with the item.
class ResourcesInventoryGrid final : public InventoryGrid {
 public:
  ResourcesInventoryGrid();

  // The slots in grid order (owned by the grid's layout).
  std::vector<resources_inventory_drag_and_drop*> resources_inventory_slots;
  engine::Signal<int>& resources_inventory_index = inventory_index;

  // Every stack is counted: `is_crop` is taken as no.
  void resources_add_item(const std::shared_ptr<ItemDefinition>& stats,
                          std::int64_t quantity_or_weight, bool /*is_crop*/ = false) {
    add_item(stats, quantity_or_weight, false);
  }
  bool stack_resources_purchase(const std::shared_ptr<ItemDefinition>& stats,
                                std::int64_t quantity_or_weight, bool /*is_crop*/ = false) {
    return stack_purchase(stats, quantity_or_weight, false);
  }

  void load_resource_inventory() { load_inventory(); }
  void save_current_resource_inventory() { save_inventory(); }

  std::string class_name() const override { return "ResourcesInventoryGrid"; }
};

}  // namespace game
