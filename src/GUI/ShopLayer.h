#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "GlobalAccess/ItemKind.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TabContainer.h"
#include "engine/ui/TextureRect.h"

namespace game {

class ShopCard;

// The farm level's shop: a tab of shop cards for each kind (tiles, plants, animals, feeds,
// decorations), the balance of the level's wallet and a close button back to the selection layer.
// Created hidden; the option board and the selection wheel show it. The cards are built from the
// catalog entries of `offers` on the frame the shop first shows (or when one is asked for), once.
class ShopLayer final : public engine::CanvasLayer {
 public:
  struct Offer {
    // The kind whose tab and card show it.
    ItemKind kind;
    // Load path of the catalog entry on sale.
    std::string_view path;
    // Pieces per purchase.
    std::int64_t quantity;
  };
  // Every item a player can buy, tools included, in tab order: each kind's offers. A bundle is
  // one piece: catalog costs are prices of one piece, and a bigger bundle at that price would
  // sell for more than it cost.
  static const std::vector<Offer> offers;

  ShopLayer();

  engine::TabContainer& tabs() const { return *tabs_; }
  engine::Label& coin_label() const { return *coin_label_; }
  engine::Button& close_button() const { return *close_; }
  // The card named `name` ("MudTilesCard"), or null; the cards are built first if need be.
  ShopCard* card(std::string_view name);

  // The close button's handler (press-down): back to the selection layer and its option board.
  void _on_close_button_pressed();

  void ready() override;
  // Builds the cards on the first frame the shop shows.
  void process(double dt) override;
  // Esc while the shop shows: the close button's action.
  bool unhandled_input(const engine::InputEvent& event) override;
  std::string class_name() const override { return "ShopLayer"; }

 private:
  void add_cards();
  void add_card(const Offer& offer);

  engine::Panel* board_;
  engine::TextureRect* coin_icon_;
  engine::Button* close_;
  engine::TabContainer* tabs_;
  engine::Label* coin_label_;
  // Each kind's page of cards, in the kinds' order.
  std::vector<engine::Control*> grids_;
  bool cards_added_ = false;
  engine::Connection close_tie_;
  engine::Connection tab_tie_;
};

}  // namespace game
