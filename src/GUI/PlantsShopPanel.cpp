#include "GUI/PlantsShopPanel.h"

#include "OthersFunction/AddItemFunction.h"

namespace game {

PlantsShopPanel::PlantsShopPanel(std::string name, std::shared_ptr<PlacingPlants> stats,
                                 std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), plantspurchase(std::move(stats)) {}

void PlantsShopPanel::router_add(AddItemFunction& router) {
  router.plants_add_item(plantspurchase, quantity);
}

}  // namespace game
