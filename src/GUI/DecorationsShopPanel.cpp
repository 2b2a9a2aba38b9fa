/*
 * Connects a decoration's shop card to the item router: the card keeps the typed item, and
 * router_add sends it with the card's quantity to the decoration inventory.
 */
#include "GUI/DecorationsShopPanel.h"

#include "GUI/KindViews.h"
#include "OthersFunction/AddItemFunction.h"

namespace game {

DecorationsShopPanel::DecorationsShopPanel(std::string name,
                                           std::shared_ptr<PlacingDecoration> stats,
                                           std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), decorationspurchase(std::move(stats)) {}

void DecorationsShopPanel::router_add(AddItemFunction& router) {
  router.decorations_add_item(decorationspurchase, quantity);
}

std::unique_ptr<ShopCard> make_decorations_card(std::string name,
                                                std::shared_ptr<ItemDefinition> item,
                                                std::int64_t quantity) {
  // The cast is unchecked, so `item` must be a PlacingDecoration or null; a null passes through as
  // null.
  return std::make_unique<DecorationsShopPanel>(
      std::move(name), std::static_pointer_cast<PlacingDecoration>(std::move(item)), quantity);
}

}  // namespace game
