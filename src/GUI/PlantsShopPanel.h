#pragma once

#include "CustomResourceScripts/PlacingPlants.h"
#include "GUI/ShopCard.h"

namespace game {

// A shop card for a seed or the plant slasher; it goes into the plant inventory, counted in pieces.
class PlantsShopPanel final : public ShopCard {
 public:
  // `stats` may be null (the card then sells nothing).
  PlantsShopPanel(std::string name, std::shared_ptr<PlacingPlants> stats, std::int64_t quantity);

  std::shared_ptr<PlacingPlants> plantspurchase;

  void purchase_plants_tile() { purchase(); }

  std::shared_ptr<ItemDefinition> stats() const override { return plantspurchase; }
  void _on_buy_button_pressed() override { purchase_plants_tile(); }
  std::string class_name() const override { return "PlantsShopPanel"; }

 protected:
  ItemKind receiving_kind() const override { return ItemKind::plants; }
  void router_add(AddItemFunction& router) override;
  std::string facts() const override;
};

}  // namespace game
