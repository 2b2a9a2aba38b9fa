/*
 * Fills in the animal version of a shop card: the text about what the animal produces, the route
 * of a purchase into the animal inventory, and a factory that works from a general item.
 */
#include "GUI/AnimalsShopPanel.h"

#include "Animals/AnimalNeeds.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GUI/DurationText.h"
#include "GUI/KindViews.h"
#include "OthersFunction/AddItemFunction.h"

namespace game {

AnimalsShopPanel::AnimalsShopPanel(std::string name, std::shared_ptr<PlacingAnimal> stats,
                                   std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), animalspurchase(std::move(stats)) {}

std::string AnimalsShopPanel::facts() const {
  // An animal: what it gives, how often, and from what age.
  if (!animalspurchase || !animalspurchase->producing_normal_scene) return ShopCard::facts();
  // Default needs, not values read from this animal: the interval and starting age shown are the
  // same on every animal card, and only the produce name differs.
  const AnimalNeeds needs;
  return animalspurchase->producing_normal_scene->name + " every " +
         duration_text(needs.production_interval) + "\nfrom day " +
         std::to_string(AnimalNeeds::production_day_age);
}

void AnimalsShopPanel::router_add(AddItemFunction& router) {
  router.animals_add_item(animalspurchase, quantity);
}

std::unique_ptr<ShopCard> make_animals_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                            std::int64_t quantity) {
  // The cast is unchecked, so the caller must pass a PlacingAnimal; a null item stays null.
  return std::make_unique<AnimalsShopPanel>(
      std::move(name), std::static_pointer_cast<PlacingAnimal>(std::move(item)), quantity);
}

}  // namespace game
