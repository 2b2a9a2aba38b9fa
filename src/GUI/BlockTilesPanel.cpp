#include "GUI/BlockTilesPanel.h"

#include "GUI/TilesInventoryGrid.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/core/SceneTree.h"

namespace game {

BlockTilesPanel::BlockTilesPanel(std::string name, std::shared_ptr<PlacingObjectTiles> stats,
                                 std::int64_t quantity)
    : ShopCard(std::move(name), quantity, true, false), blocktilespurchase(std::move(stats)) {}

TilesInventoryGrid* BlockTilesPanel::grid() const {
  return tree()->find_as<TilesInventoryGrid>("TilesInventoryGrid");
}

InventoryGrid* BlockTilesPanel::receiving_grid() const { return grid(); }

bool BlockTilesPanel::stack_bundle() {
  TilesInventoryGrid* g = grid();
  return g != nullptr && g->stack_tiles_purchase(blocktilespurchase, quantity);
}

bool BlockTilesPanel::router_has_empty_slot(AddItemFunction& router) {
  return router.block_tiles_inventory_has_empty_slot();
}

void BlockTilesPanel::router_add(AddItemFunction& router) {
  router.block_tiles_add_item(blocktilespurchase, quantity);
}

}  // namespace game
