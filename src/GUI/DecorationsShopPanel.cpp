#include "GUI/DecorationsShopPanel.h"

#include "OthersFunction/AddItemFunction.h"

namespace game {

DecorationsShopPanel::DecorationsShopPanel(std::string name,
                                           std::shared_ptr<PlacingDecoration> stats,
                                           std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), decorationspurchase(std::move(stats)) {}

void DecorationsShopPanel::router_add(AddItemFunction& router) {
  router.decorations_add_item(decorationspurchase, quantity);
}

}  // namespace game
