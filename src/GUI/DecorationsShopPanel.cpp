#include "GUI/DecorationsShopPanel.h"

#include "GUI/DecorationsInventoryGrid.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/core/SceneTree.h"

namespace game {

DecorationsShopPanel::DecorationsShopPanel(std::string name,
                                           std::shared_ptr<PlacingDecoration> stats,
                                           std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), decorationspurchase(std::move(stats)) {}

DecorationsInventoryGrid* DecorationsShopPanel::grid() const {
  return tree()->find_as<DecorationsInventoryGrid>("DecorationsInventoryGrid");
}

InventoryGrid* DecorationsShopPanel::receiving_grid() const { return grid(); }

bool DecorationsShopPanel::stack_bundle() {
  DecorationsInventoryGrid* g = grid();
  return g != nullptr && g->stack_decorations_purchase(decorationspurchase, quantity);
}

bool DecorationsShopPanel::router_has_empty_slot(AddItemFunction& router) {
  return router.decorations_inventory_has_empty_slot();
}

void DecorationsShopPanel::router_add(AddItemFunction& router) {
  router.decorations_add_item(decorationspurchase, quantity);
}

}  // namespace game
