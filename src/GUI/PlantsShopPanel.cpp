/*
 * Fills in the shop card for plants: the facts text is worked out from the seed's stages and its
 * crop, and a purchase is routed to the plant inventory.
 */
#include "GUI/PlantsShopPanel.h"

#include <numeric>

#include "GUI/DurationText.h"
#include "GUI/KindViews.h"
#include "OthersFunction/AddItemFunction.h"
#include "Plants/PlantsAbstract.h"

namespace game {

PlantsShopPanel::PlantsShopPanel(std::string name, std::shared_ptr<PlacingPlants> stats,
                                 std::int64_t quantity)
    : ShopCard(std::move(name), quantity, false, true), plantspurchase(std::move(stats)) {}

std::string PlantsShopPanel::facts() const {
  // A seed: how long it takes to ripen and what its crop weighs.
  if (!plantspurchase || !plantspurchase->harvested_item_scene) return ShopCard::facts();
  const PlacingPlants& crop = *plantspurchase->harvested_item_scene;
  const auto times = PlantsAbstract::stage_times(*plantspurchase);
  // The last stage's time is left out of the sum: stages of 10, 20, 30 and 5 would give 60. The
  // 64-bit start value keeps the sum in 64 bits.
  const std::int64_t ripens = std::accumulate(times.begin(), times.end() - 1, std::int64_t{0});
  return "Ripe in " + duration_text(static_cast<double>(ripens)) + ",\n" +
         std::to_string(crop.min_weight) + "-" + std::to_string(crop.max_weight) + " g";
}

void PlantsShopPanel::router_add(AddItemFunction& router) {
  router.plants_add_item(plantspurchase, quantity);
}

// The cast is unchecked, so `item` must be a PlacingPlants or null.
std::unique_ptr<ShopCard> make_plants_card(std::string name, std::shared_ptr<ItemDefinition> item,
                                           std::int64_t quantity) {
  return std::make_unique<PlantsShopPanel>(
      std::move(name), std::static_pointer_cast<PlacingPlants>(std::move(item)), quantity);
}

}  // namespace game
