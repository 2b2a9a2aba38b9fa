#pragma once

#include "CustomResourceScripts/PlacingAnimal.h"
#include "GUI/ShopCard.h"

namespace game {

// A shop card for an animal; it goes into the animal inventory.
class AnimalsShopPanel final : public ShopCard {
 public:
  // `stats` may be null (the card then sells nothing).
  AnimalsShopPanel(std::string name, std::shared_ptr<PlacingAnimal> stats, std::int64_t quantity);

  std::shared_ptr<PlacingAnimal> animalspurchase;

  void purchase_animals() { purchase(); }

  std::shared_ptr<ItemDefinition> stats() const override { return animalspurchase; }
  void _on_buy_button_pressed() override { purchase_animals(); }
  std::string class_name() const override { return "AnimalsShopPanel"; }

 protected:
  ItemKind receiving_kind() const override { return ItemKind::animals; }
  void router_add(AddItemFunction& router) override;
  std::string facts() const override;
};

}  // namespace game
