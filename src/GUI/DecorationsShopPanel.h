#pragma once

#include "CustomResourceScripts/PlacingDecoration.h"
#include "GUI/ShopCard.h"

namespace game {

// A shop card for a decoration or the hammer; it goes into the decoration inventory.
class DecorationsShopPanel final : public ShopCard {
 public:
  // `stats` may be null (the card then sells nothing).
  DecorationsShopPanel(std::string name, std::shared_ptr<PlacingDecoration> stats,
                       std::int64_t quantity);

  std::shared_ptr<PlacingDecoration> decorationspurchase;

  void purchase_decorations_tile() { purchase(); }

  std::shared_ptr<ItemDefinition> stats() const override { return decorationspurchase; }
  void _on_buy_button_pressed() override { purchase_decorations_tile(); }
  std::string class_name() const override { return "DecorationsShopPanel"; }

 protected:
  ItemKind receiving_kind() const override { return ItemKind::decorations; }
  void router_add(AddItemFunction& router) override;
};

}  // namespace game
