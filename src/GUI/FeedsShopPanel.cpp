#include "GUI/FeedsShopPanel.h"

#include "GUI/ResourcesInventoryGrid.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/core/SceneTree.h"

namespace game {

FeedsShopPanel::FeedsShopPanel(std::string name, std::shared_ptr<ResourcesProduce> stats,
                               std::int64_t quantity)
    : ShopCard(std::move(name), quantity, true, true), foodspurchase(std::move(stats)) {}

InventoryGrid* FeedsShopPanel::receiving_grid() const {
  return tree()->find_as<ResourcesInventoryGrid>("ResourcesInventoryGrid");
}

void FeedsShopPanel::router_add(AddItemFunction& router) {
  router.resources_add_item(foodspurchase, quantity);
}

}  // namespace game
