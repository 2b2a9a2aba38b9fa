#include "GUI/FeedsShopPanel.h"

#include "GUI/ResourcesInventoryGrid.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/core/SceneTree.h"

namespace game {

FeedsShopPanel::FeedsShopPanel(std::string name, std::shared_ptr<ResourcesProduce> stats,
                               std::int64_t quantity)
    : ShopCard(std::move(name), quantity, true, true), foodspurchase(std::move(stats)) {}

ResourcesInventoryGrid* FeedsShopPanel::grid() const {
  return tree()->find_as<ResourcesInventoryGrid>("ResourcesInventoryGrid");
}

InventoryGrid* FeedsShopPanel::receiving_grid() const { return grid(); }

bool FeedsShopPanel::stack_bundle() {
  ResourcesInventoryGrid* g = grid();
  return g != nullptr && g->stack_resources_purchase(foodspurchase, quantity);
}

bool FeedsShopPanel::router_has_empty_slot(AddItemFunction& router) {
  return router.resources_inventory_has_empty_slot();
}

void FeedsShopPanel::router_add(AddItemFunction& router) {
  router.resources_add_item(foodspurchase, quantity);
}

}  // namespace game
