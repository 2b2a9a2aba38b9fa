#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GlobalAccess/ItemKind.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

class AddItemFunction;

// One offer of the shop: an item definition in a fixed bundle for a fixed price, with its
// picture, name label, what the player needs to decide ("FactsLabel": a seed's time to ripen and
// crop weight, an animal's produce and how often), how many the player holds ("HeldLabel"), "$:"
// cost label and buy button. A purchase takes the price from the
// level's wallet "CoinWalletInGame", saves the game, then puts the bundle into the receiving
// inventory grid; when the grid has no room for the bundle it takes nothing. The five variants,
// one per kind, name the grid and the router calls. Lives inside the shop layer of a level.
class ShopCard : public engine::Control {
 public:
  static constexpr engine::Vec2 card_size{180.0f, 310.0f};

  // The bundle: pieces put into the inventory per purchase.
  std::int64_t quantity;
  // The price is the definition's `cost` times this, for the whole bundle.
  double cost_multiplier = 1.0;

  // The definition on sale, or null for a card whose entry could not be loaded.
  virtual std::shared_ptr<ItemDefinition> stats() const = 0;
  // The buy button's handler (press-down): runs the variant's purchase.
  virtual void _on_buy_button_pressed() = 0;

  engine::TextureRect& picture() const { return *picture_; }
  engine::Label& name_label() const { return *name_label_; }
  engine::Label& cost_label() const { return *cost_label_; }
  engine::Label& facts_label() const { return *facts_label_; }
  engine::Label& held_label() const { return *held_label_; }
  engine::Button& buy_button() const { return *buy_button_; }

  // "<name without spaces>Card" ("MudTilesCard").
  static std::string card_name(const std::string& item_name);

  // Sets the picture and the texts from the definition, once.
  void ready() override;
  // Keeps the held count up to date while the card shows.
  void process(double dt) override;
  // A completed tap on the picture buys as the buy button does; a drag from it scrolls the list.
  bool gui_input(const engine::InputEvent& event) override;
  bool yields_drag() const override { return true; }
  void pointer_cancelled() override { picture_pressed_ = false; }
  std::string class_name() const override { return "ShopCard"; }

 protected:
  // `name`: the node name (see card_name). `quantity_in_name`: the name label also shows the
  // bundle (" X 10"). `reports_failures`: refusals print their console line.
  ShopCard(std::string name, std::int64_t quantity, bool quantity_in_name, bool reports_failures);

  // The purchase every variant runs: sound, price test, room test, payment and save, then the
  // inventory's stack operation or the router's add into an empty slot.
  void purchase();

  // The kind of the receiving inventory.
  virtual ItemKind receiving_kind() const = 0;
  // What the player needs to decide on the item; by default the first line of its description.
  virtual std::string facts() const;
  // The router's add into the receiving inventory; it adds only while that one has an empty slot.
  virtual void router_add(AddItemFunction& router) = 0;

 private:
  bool quantity_in_name_;
  bool reports_failures_;
  engine::TextureRect* frame_;
  engine::TextureRect* picture_;
  engine::Label* name_label_;
  engine::Label* cost_label_;
  engine::Label* facts_label_;
  engine::Label* held_label_;
  std::int64_t held_shown_ = -1;
  engine::Button* buy_button_;
  engine::Connection buy_tie_;
  bool picture_pressed_ = false;
};

}  // namespace game
