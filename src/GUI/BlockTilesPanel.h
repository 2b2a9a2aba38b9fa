#pragma once

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/ShopCard.h"

namespace game {

// A shop card for block tiles or the pickaxe; it goes into the tile inventory. Its refusals print
// nothing.
class BlockTilesPanel final : public ShopCard {
 public:
  // `stats` may be null (the card then sells nothing).
  BlockTilesPanel(std::string name, std::shared_ptr<PlacingObjectTiles> stats,
                  std::int64_t quantity);

  std::shared_ptr<PlacingObjectTiles> blocktilespurchase;

  void purchase_block_tile() { purchase(); }

  std::shared_ptr<ItemDefinition> stats() const override { return blocktilespurchase; }
  void _on_buy_button_pressed() override { purchase_block_tile(); }
  std::string class_name() const override { return "BlockTilesPanel"; }

 protected:
  ItemKind receiving_kind() const override { return ItemKind::tiles; }
  void router_add(AddItemFunction& router) override;
};

}  // namespace game
