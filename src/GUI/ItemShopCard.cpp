/*
 * Passes the router the item's own kind, the shared item and quantity.
 */
#include "GUI/ItemShopCard.h"

#include "OthersFunction/AddItemFunction.h"

namespace game {

void ItemShopCard::router_add(AddItemFunction& router) {
  router.add_item(item_->inventory_kind(), item_, quantity);
}

}  // namespace game
