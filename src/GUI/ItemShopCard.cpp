#include "GUI/ItemShopCard.h"

#include "GUI/KindViews.h"
#include "OthersFunction/AddItemFunction.h"

namespace game {

void ItemShopCard::router_add(AddItemFunction& router) {
  router.add_item(item_->inventory_kind(), item_, quantity);
}

std::unique_ptr<ShopCard> make_plain_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                          std::int64_t quantity) {
  return std::make_unique<ItemShopCard>(std::move(name), std::move(item), quantity);
}

}  // namespace game
