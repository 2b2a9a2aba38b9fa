#pragma once

#include <vector>

#include "GlobalAccess/ItemKind.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TabContainer.h"
#include "engine/ui/TextureRect.h"

namespace game {

class AnimalsInventoryGrid;
class CancleFunctionContainer;
class DecorationsInventoryGrid;
class InventoryGrid;
class ItemInfoTipsBoard;
class MenuShade;
class PlantsInventoryGrid;
class ResourcesInventoryGrid;
class SellingPopDialog;
class TilesInventoryGrid;

// The farm level's inventory screen: a shade, the panel with a tab and grid for each kind, the
// wallet display, the item tips board, the selling dialog and the cancel control of use mode.
// Created hidden; the selection wheel's Inventory option shows it.
class InventoryLayer final : public engine::CanvasLayer {
 public:
  InventoryLayer();

  engine::TabContainer& tabs() const { return *tabs_; }
  engine::Label& coin_label() const { return *coin_label_; }
  // The grid of a kind, and every grid in the kinds' order.
  InventoryGrid& grid(ItemKind kind) const { return *grids_.at(static_cast<std::size_t>(kind)); }
  const std::vector<InventoryGrid*>& grids() const { return grids_; }
  TilesInventoryGrid& tiles_grid() const;
  PlantsInventoryGrid& plants_grid() const;
  AnimalsInventoryGrid& animals_grid() const;
  ResourcesInventoryGrid& resources_grid() const;
  DecorationsInventoryGrid& decorations_grid() const;
  // True while any grid is in use mode: a tap on an animal then belongs to the placer (a fence
  // set beside a chicken too).
  bool use_mode_holds_animals() const;
  // Any of the grids switched use mode on.
  engine::Signal<> use_mode_started;
  ItemInfoTipsBoard& tips_board() const { return *tips_board_; }
  CancleFunctionContainer& cancel_control() const { return *cancel_control_; }
  SellingPopDialog& selling_dialog() const { return *selling_dialog_; }
  // The shade around the panel; hidden with the panels in use mode, when the farm shows.
  const MenuShade& backdrop() const { return *backdrop_; }

  // Shows or hides the panel, its shade, the wallet and the tips board: use mode puts them away
  // so the farm can be tapped, and brings them back when it ends.
  void show_panels(bool on);
  // False in use mode, while the farm takes the taps.
  bool panels_shown() const;

  // Loads the pictures and hands the wallet label to the level's coin wallet.
  void ready() override;
  // Esc is the Close button of the shown grid while the panel is up; the selling dialog and the
  // cancel control of use mode take it themselves while they show.
  bool unhandled_input(const engine::InputEvent& event) override;
  std::string class_name() const override { return "InventoryLayer"; }

 private:
  MenuShade* backdrop_;
  engine::Panel* wallet_;
  engine::TextureRect* coin_icon_;
  engine::Panel* panel_;
  engine::TabContainer* tabs_;
  engine::Label* coin_label_;
  std::vector<InventoryGrid*> grids_;
  ItemInfoTipsBoard* tips_board_;
  CancleFunctionContainer* cancel_control_;
  SellingPopDialog* selling_dialog_;
  engine::Connection tab_pressed_;
  std::vector<engine::Connection> grid_ties_;
  engine::Connection tab_changed_;
};

}  // namespace game
