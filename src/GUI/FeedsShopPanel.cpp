#include "GUI/FeedsShopPanel.h"

#include "OthersFunction/AddItemFunction.h"

namespace game {

FeedsShopPanel::FeedsShopPanel(std::string name, std::shared_ptr<ResourcesProduce> stats,
                               std::int64_t quantity)
    : ShopCard(std::move(name), quantity, true, true), foodspurchase(std::move(stats)) {}

void FeedsShopPanel::router_add(AddItemFunction& router) {
  router.resources_add_item(foodspurchase, quantity);
}

}  // namespace game
