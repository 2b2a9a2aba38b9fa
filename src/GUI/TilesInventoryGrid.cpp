#include "GUI/TilesInventoryGrid.h"

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

TilesInventoryGrid::TilesInventoryGrid()
    : InventoryGrid("TilesInventoryGrid",
                    GridRules{"tiles", {}, "", {}, false, false, false, true, true},
                    GridStore{&Inventorymanager::shared_tile_inventory,
                              &Inventorymanager::save_shared_tile_inventory, ""}) {
  tiles_inventory_slots = build_slots<tiles_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> TilesInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingObjectTiles>(path);
}

}  // namespace game
