#include "GUI/BlockTilesPanel.h"

#include "OthersFunction/AddItemFunction.h"

namespace game {

BlockTilesPanel::BlockTilesPanel(std::string name, std::shared_ptr<PlacingObjectTiles> stats,
                                 std::int64_t quantity)
    : ShopCard(std::move(name), quantity, true, false), blocktilespurchase(std::move(stats)) {}

void BlockTilesPanel::router_add(AddItemFunction& router) {
  router.block_tiles_add_item(blocktilespurchase, quantity);
}

}  // namespace game
