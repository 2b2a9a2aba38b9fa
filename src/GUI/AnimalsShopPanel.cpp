#include "GUI/AnimalsShopPanel.h"

#include "OthersFunction/AddItemFunction.h"

namespace game {

AnimalsShopPanel::AnimalsShopPanel(std::string name, std::shared_ptr<PlacingAnimal> stats,
                                   std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), animalspurchase(std::move(stats)) {}

void AnimalsShopPanel::router_add(AddItemFunction& router) {
  router.animals_add_item(animalspurchase, quantity);
}

}  // namespace game
