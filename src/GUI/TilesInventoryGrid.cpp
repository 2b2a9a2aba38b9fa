#include "GUI/TilesInventoryGrid.h"

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

TilesInventoryGrid::TilesInventoryGrid()
    : InventoryGrid("TilesInventoryGrid",
                    GridRules{"tiles", {}, "", {}, false, false, false, true, true}) {
  tiles_inventory_slots = build_slots<tiles_drag_and_drop>();
}

void TilesInventoryGrid::ready() {
  InventoryGrid::ready();
  load_tile_inventory();
}

void TilesInventoryGrid::load_tile_inventory() {
  fill_from(Game::of(*this).inventorymanager().shared_tile_inventory, "");
}

void TilesInventoryGrid::save_tile_inventory() {
  Inventorymanager& store = Game::of(*this).inventorymanager();
  store.shared_tile_inventory = get_inventory_data();
  store.save_shared_tile_inventory();
}

std::shared_ptr<ItemDefinition> TilesInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingObjectTiles>(path);
}

}  // namespace game
