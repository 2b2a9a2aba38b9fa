/*
 * Connects the shared shop card to block tiles: a purchase goes through the router into the tile
 * inventory, and the factory builds the card from a general item.
 */
#include "GUI/BlockTilesPanel.h"

#include "GUI/KindViews.h"
#include "OthersFunction/AddItemFunction.h"

namespace game {

BlockTilesPanel::BlockTilesPanel(std::string name, std::shared_ptr<PlacingObjectTiles> stats,
                                 std::int64_t quantity)
    : ShopCard(std::move(name), quantity, true, false), blocktilespurchase(std::move(stats)) {}

void BlockTilesPanel::router_add(AddItemFunction& router) {
  router.block_tiles_add_item(blocktilespurchase, quantity);
}

std::unique_ptr<ShopCard> make_tiles_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                          std::int64_t quantity) {
  // Unchecked cast: the item must be a PlacingObjectTiles or null, and its ownership moves into
  // the card.
  return std::make_unique<BlockTilesPanel>(
      std::move(name), std::static_pointer_cast<PlacingObjectTiles>(std::move(item)), quantity);
}

}  // namespace game
