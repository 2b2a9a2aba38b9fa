#include "GUI/PlantsShopPanel.h"

#include "GUI/PlantsInventoryGrid.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/core/SceneTree.h"

namespace game {

PlantsShopPanel::PlantsShopPanel(std::string name, std::shared_ptr<PlacingPlants> stats,
                                 std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), plantspurchase(std::move(stats)) {}

PlantsInventoryGrid* PlantsShopPanel::grid() const {
  return tree()->find_as<PlantsInventoryGrid>("PlantsInventoryGrid");
}

InventoryGrid* PlantsShopPanel::receiving_grid() const { return grid(); }

bool PlantsShopPanel::stack_bundle() {
  PlantsInventoryGrid* g = grid();
  return g != nullptr && g->stack_plants_purchase(plantspurchase, quantity);
}

bool PlantsShopPanel::router_has_empty_slot(AddItemFunction& router) {
  return router.plants_inventory_has_empty_slot();
}

void PlantsShopPanel::router_add(AddItemFunction& router) {
  router.plants_add_item(plantspurchase, quantity);
}

}  // namespace game
