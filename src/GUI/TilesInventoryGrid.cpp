#include "GUI/TilesInventoryGrid.h"

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

TilesInventoryGrid::TilesInventoryGrid()
    : InventoryGrid("TilesInventoryGrid", ItemKind::tiles,
                    GridRules{.kind_text = "tiles",
                              .refused_use = {},
                              .sell_by_weight_too = false,
                              .add_announces = true,
                              .empty_sale_sets_text = true}) {
  tiles_inventory_slots = build_slots<tiles_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> TilesInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingObjectTiles>(path);
}

}  // namespace game
