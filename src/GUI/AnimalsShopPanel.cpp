#include "GUI/AnimalsShopPanel.h"

#include "GUI/AnimalsInventoryGrid.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/core/SceneTree.h"

namespace game {

AnimalsShopPanel::AnimalsShopPanel(std::string name, std::shared_ptr<PlacingAnimal> stats,
                                   std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), animalspurchase(std::move(stats)) {}

AnimalsInventoryGrid* AnimalsShopPanel::grid() const {
  return tree()->find_as<AnimalsInventoryGrid>("AnimalsInventoryGrid");
}

InventoryGrid* AnimalsShopPanel::receiving_grid() const { return grid(); }

bool AnimalsShopPanel::stack_bundle() {
  AnimalsInventoryGrid* g = grid();
  return g != nullptr && g->stack_animals_purchase(animalspurchase, quantity);
}

bool AnimalsShopPanel::router_has_empty_slot(AddItemFunction& router) {
  return router.animals_inventory_has_empty_slot();
}

void AnimalsShopPanel::router_add(AddItemFunction& router) {
  router.animals_add_item(animalspurchase, quantity);
}

}  // namespace game
