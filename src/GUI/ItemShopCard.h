#pragma once

#include "GUI/ShopCard.h"

namespace game {

// A shop card that needs nothing of its own kind: the item goes into its kind's inventory,
// counted in pieces, with the first line of its description as its facts.
class ItemShopCard final : public ShopCard {
 public:
  // `item` may be null (the card then sells nothing).
  ItemShopCard(std::string name, std::shared_ptr<ItemDefinition> item, std::int64_t quantity)
      : ShopCard(std::move(name), quantity, false, true), item_(std::move(item)) {}

  std::shared_ptr<ItemDefinition> stats() const override { return item_; }
  void _on_buy_button_pressed() override { purchase(); }

 protected:
  // Asked only of a card that sells something.
  ItemKind receiving_kind() const override { return item_->inventory_kind(); }
  void router_add(AddItemFunction& router) override;

 private:
  std::shared_ptr<ItemDefinition> item_;
};

}  // namespace game
