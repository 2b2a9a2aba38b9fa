#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/TextureRect.h"

namespace game {

class CoinWallets;
class DeletedSaveFilePop;
class LoadingPanel;
class MapListButton;

// The farm-slot layer of the main menu: the list of saved farms (enter, delete), the create view
// (name, map, cost, Create), the top bar with the two back buttons and the coin wallet, the
// delete confirmation and the loading panel.
class AddFarmSlot final : public engine::Control {
 public:
  // A farm costs base x multiplier coins.
  static constexpr double creation_cost = 485.0 * 1.0;
  // Most code points a farm name holds.
  static constexpr std::size_t name_length = 24;
  // How long a failed load's message shows before the list comes back, in seconds.
  static constexpr double failure_pause = 2.5;

  struct MapChoice {
    const char* type;
    const char* level;
    const char* button;
  };
  static constexpr std::array<MapChoice, 4> maps{{
      {"Ocean View", "GameLevel/Levels/OceanView.tmj", "OceanViewButton"},
      {"Beach Villa", "GameLevel/Levels/BeachVilla.tmj", "BeachVillaButton"},
      {"Nature Field", "GameLevel/Levels/NatureField.tmj", "NatureFieldButton"},
      {"Mountain Green", "GameLevel/Levels/MountainGreen.tmj", "MountainGreenButton"},
  }};

  AddFarmSlot();

  void ready() override;
  std::string class_name() const override { return "AddFarmSlot"; }

  // The player left the farm list for the main menu.
  engine::Signal<> addfarm_back_to_menu;

  // Rebuilds the farm list from the save container; the old entries go at the end of the frame.
  void display_saved_games();

  // The layer's actions, as its buttons run them.
  void back_to_menu();
  void back_to_list();
  void show_create_view();
  void create_farm();
  void choose_map(const std::string& level);
  // Enters a saved farm with the date its entry shows.
  void enter_farm(const std::string& farm_id, const std::string& create_time);
  // Esc: closes the confirmation, leaves the create view for the list, or the list for the menu;
  // nothing while a farm loads.
  void go_back();

  // Play the menu sounds (nothing outside a main menu).
  void play_pressed();
  void play_pressed2();
  void play_selection();

  CoinWallets& coin_wallet() { return *wallet_; }
  DeletedSaveFilePop& deleted_save_file_pop() { return *pop_; }
  LoadingPanel& loading_panel() { return *loading_; }
  engine::LineEdit& name_entry() { return *name_entry_; }
  bool create_view_shown() const { return create_view_->visible(); }

 private:
  void build_top_bar();
  void build_list_view();
  void build_create_view();
  // Ties every map button under the map area.
  void tie_map_buttons();
  // The chosen map's button is highlighted, the others not.
  void show_map_choice();
  void show_list_view();
  void on_loading_failed();

  engine::Node* top_bar_ = nullptr;
  engine::Button* back_to_menu_button_ = nullptr;
  engine::Button* back_to_list_button_ = nullptr;
  CoinWallets* wallet_ = nullptr;
  engine::Control* list_view_ = nullptr;
  engine::TextureRect* list_board_ = nullptr;
  engine::Control* list_content_ = nullptr;
  engine::Label* empty_label_ = nullptr;
  engine::Button* new_farm_button_ = nullptr;
  engine::Control* create_view_ = nullptr;
  engine::TextureRect* create_board_ = nullptr;
  engine::TextureRect* cost_coin_ = nullptr;
  engine::LineEdit* name_entry_ = nullptr;
  engine::Control* map_area_ = nullptr;
  engine::Label* cost_label_ = nullptr;
  engine::Button* create_button_ = nullptr;
  LoadingPanel* loading_ = nullptr;
  DeletedSaveFilePop* pop_ = nullptr;
  // Coins to give back when the load of a farm just bought fails.
  double pending_refund_ = 0.0;

  std::vector<engine::Connection> map_ties_;
  std::array<engine::Connection, 5> ties_;
};

}  // namespace game
