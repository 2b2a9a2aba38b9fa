/*
 * Connects a feed's shop card to the item router: router_add sends the feed with the card's
 * quantity to the resource inventory, not to one of its own.
 */
#include "GUI/FeedsShopPanel.h"

#include "GUI/KindViews.h"
#include "OthersFunction/AddItemFunction.h"

namespace game {

FeedsShopPanel::FeedsShopPanel(std::string name, std::shared_ptr<ResourcesProduce> stats,
                               std::int64_t quantity)
    : ShopCard(std::move(name), quantity, true, true), foodspurchase(std::move(stats)) {}

void FeedsShopPanel::router_add(AddItemFunction& router) {
  router.resources_add_item(foodspurchase, quantity);
}

std::unique_ptr<ShopCard> make_feeds_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                          std::int64_t quantity) {
  // The cast is unchecked, so `item` must be a ResourcesProduce or null.
  return std::make_unique<FeedsShopPanel>(
      std::move(name), std::static_pointer_cast<ResourcesProduce>(std::move(item)), quantity);
}

}  // namespace game
