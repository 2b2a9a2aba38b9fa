#pragma once

#include "CustomResourceScripts/ResourcesProduce.h"
#include "GUI/ShopCard.h"

namespace game {

// A shop card for a feed; it goes into the resource inventory, counted in pieces.
class FeedsShopPanel final : public ShopCard {
 public:
  // `stats` may be null (the card then sells nothing).
  FeedsShopPanel(std::string name, std::shared_ptr<ResourcesProduce> stats, std::int64_t quantity);

  std::shared_ptr<ResourcesProduce> foodspurchase;

  void purchase_foods() { purchase(); }

  std::shared_ptr<ItemDefinition> stats() const override { return foodspurchase; }
  void _on_buy_button_pressed() override { purchase_foods(); }
  std::string class_name() const override { return "FeedsShopPanel"; }

 protected:
  ItemKind receiving_kind() const override { return ItemKind::resources; }
  void router_add(AddItemFunction& router) override;
};

}  // namespace game
