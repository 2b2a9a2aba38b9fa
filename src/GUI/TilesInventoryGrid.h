#pragma once

#include "GUI/InventoryGrid.h"
#include "GUI/tiles_drag_and_drop.h"

namespace game {

// The tile inventory: mud and wall-background tiles and the pickaxe.
class TilesInventoryGrid final : public InventoryGrid {
 public:
  TilesInventoryGrid();

  // The slots in grid order (owned by the grid's layout).
  std::vector<tiles_drag_and_drop*> tiles_inventory_slots;
  engine::Signal<int>& tiles_inventory_index = inventory_index;

  void tiles_add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity) {
    add_item(stats, quantity, false);
  }
  bool stack_tiles_purchase(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity) {
    return stack_purchase(stats, quantity, false);
  }

  void load_tile_inventory() { load_inventory(); }
  void save_tile_inventory() { save_inventory(); }

  std::string class_name() const override { return "TilesInventoryGrid"; }
};

}  // namespace game
