/*
 * Builds and runs the farm screen, which switches between a list of saved farms and a form for
 * buying a new one. The constructor builds both views and ties the buttons; ready() then fills in
 * the textures and the list. Either route into a farm, create_farm or enter_farm, sets the shared
 * globals and starts the loading panel, while on_loading_failed tries to undo a fresh purchase and
 * returns to the list. The chosen map lives in those globals rather than here, so show_map_choice
 * must follow a change to them for the buttons to match.
 */
#include "MainMenu/AddFarmSlot.h"

#include "GUI/Theme.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/DeletedSaveFilePop.h"
#include "MainMenu/FarmIdentifier.h"
#include "MainMenu/LoadingPanel.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/MapListButton.h"
#include "MainMenu/SaveFileEntry.h"
#include "Music/MenuSoundFX.h"
#include "OthersFunction/CoinWallets.h"
#include "engine/core/SceneTree.h"
#include "engine/io/DeviceId.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

namespace game {
namespace {

constexpr engine::Rect board_rect{20, 165, 600, 760};
// Row pitch: the entry height plus a gap of 12, the same 12 that display_saved_games takes off
// after the last row.
constexpr float entry_step = SaveFileEntry::size.y + 12.0f;
constexpr engine::Vec2 postcard{260, 170};

// A text field of a record, or `fallback` when it is missing or not a text.
std::string text_of(const nlohmann::json& record, const char* key,
                    const std::string& fallback = {}) {
  // An absent key and a value of another type both take the fallback, which keeps
  // get<std::string>() from throwing; a present but empty text is returned as it is.
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

engine::Label& heading(engine::Node& parent, const char* name, const char* text, float y) {
  auto& label =
      parent.add<engine::Label>(name, text, engine::Rect{40, y, 560, 56}, 44, theme::text_dark);
  label.set_bold(true);
  label.set_align(engine::HAlign::Center);
  return label;
}

}  // namespace

AddFarmSlot::AddFarmSlot() : engine::Control("AddFarmSlot", {640, 1424}) {
  set_mouse_filter(MouseFilter::Pass);
  build_list_view();
  build_create_view();
  build_top_bar();
  loading_ = &add<LoadingPanel>();
  pop_ = &add<DeletedSaveFilePop>();

  tie_map_buttons();
  ties_[0] = create_button_->pressed.connect([this] { create_farm(); });
  ties_[1] = back_to_menu_button_->pressed.connect([this] { back_to_menu(); });
  ties_[2] = new_farm_button_->pressed.connect([this] { show_create_view(); });
  ties_[3] = back_to_list_button_->pressed.connect([this] { back_to_list(); });
  ties_[4] = loading_->loading_failed.connect([this] { on_loading_failed(); });
  cost_label_->set_text("Cost: " + CoinWalletBase::coin_text(creation_cost));
}

// Gives the widgets the textures they were built without, then sets the starting state: list
// shown, loading panel and popup hidden.
void AddFarmSlot::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  back_to_menu_button_->set_icon(r.texture("UI/Icons/Back.svg"));
  back_to_list_button_->set_icon(r.texture("UI/Icons/FarmList.svg"));
  list_board_->set_texture(r.texture("UI/Panels/Board.svg"));
  new_farm_button_->set_icon(r.texture("UI/Icons/Plus.svg"));
  create_board_->set_texture(r.texture("UI/Panels/Board.svg"));
  name_entry_->set_frame_texture(r.texture("UI/Panels/TextField.svg"));
  cost_coin_->set_texture(r.texture("UI/Icons/Coin.svg"));
  create_button_->set_icon(r.texture("UI/Icons/Check.svg"));

  display_saved_games();
  show_list_view();
  loading_->hide();
  pop_->hide();
}

// Both back buttons occupy the same rectangle, so only one may be visible at a time;
// show_list_view and show_create_view swap them.
void AddFarmSlot::build_top_bar() {
  top_bar_ = &add<engine::Node>("TopBar");
  back_to_menu_button_ =
      &top_bar_->add<engine::Button>("BackToMenuButton", "", engine::Rect{24, 40, 96, 96});
  back_to_menu_button_->set_style(theme::wood_button());
  back_to_list_button_ =
      &top_bar_->add<engine::Button>("BackToListButton", "", engine::Rect{24, 40, 96, 96});
  back_to_list_button_->set_style(theme::wood_button());
  // Subtracting the wallet's own width keeps its right edge at x = 616, whatever that width is.
  wallet_ = &top_bar_->add<CoinWallets>(engine::Vec2{616 - CoinWallets::size.x, 50});
}

void AddFarmSlot::build_list_view() {
  list_view_ = &add<engine::Control>("FarmListView", engine::Vec2{640, 1424});
  list_view_->set_mouse_filter(MouseFilter::Ignore);
  list_board_ = &list_view_->add<engine::TextureRect>("Board", nullptr, board_rect,
                                                      engine::TextureRect::Stretch::Scale);
  list_board_->set_mouse_filter(MouseFilter::Ignore);
  heading(*list_view_, "TitleLabel", "My Farms", board_rect.y + 30);
  auto& scroll =
      list_view_->add<engine::ScrollContainer>("FarmList", engine::Rect{46, 262, 556, 646});
  list_content_ =
      &scroll.add<engine::Control>("FarmListContent", engine::Vec2{SaveFileEntry::size.x, 0});
  list_content_->set_mouse_filter(MouseFilter::Pass);
  empty_label_ =
      &list_view_->add<engine::Label>("EmptyLabel", "No farms yet.\nTap New Farm to start one!",
                                      engine::Rect{60, 420, 520, 120}, 32, theme::wood_dark);
  empty_label_->set_align(engine::HAlign::Center);
  new_farm_button_ = &list_view_->add<engine::Button>("NewFarmButton", "New Farm",
                                                      engine::Rect{150, 960, 340, 112});
  new_farm_button_->set_style(theme::green_button(40));
}

void AddFarmSlot::build_create_view() {
  create_view_ = &add<engine::Control>("CreateView", engine::Vec2{640, 1424});
  create_view_->set_mouse_filter(MouseFilter::Ignore);
  create_board_ = &create_view_->add<engine::TextureRect>("Board", nullptr, board_rect,
                                                          engine::TextureRect::Stretch::Scale);
  create_board_->set_mouse_filter(MouseFilter::Ignore);
  heading(*create_view_, "TitleLabel", "New Farm", board_rect.y + 26);

  auto& name_label = create_view_->add<engine::Label>(
      "NameLabel", "Farm name", engine::Rect{100, 250, 440, 36}, 28, theme::wood_dark);
  name_label.set_bold(true);
  name_entry_ =
      &create_view_->add<engine::LineEdit>("FarmNameEntry", engine::Rect{100, 288, 440, 72});
  name_entry_->set_placeholder("Name your farm");
  name_entry_->set_max_length(name_length);

  auto& map_label = create_view_->add<engine::Label>(
      "MapLabel", "Choose a map", engine::Rect{40, 376, 560, 36}, 28, theme::wood_dark);
  map_label.set_bold(true);
  map_label.set_align(engine::HAlign::Center);
  map_area_ = &create_view_->add<engine::Control>("MapArea", engine::Vec2{560, 440});
  map_area_->set_position({50, 418});
  map_area_->set_mouse_filter(MouseFilter::Ignore);
  for (std::size_t i = 0; i < maps.size(); ++i) {
    // Lays the cards out in two columns and two rows: index 3 gets x = 260 + 20 = 280 and y = 170
    // + 50 = 220. Every index from 2 up takes the second row, so the grid has room for four maps;
    // a fifth would land on the third.
    const float x = (i % 2 == 0) ? 0.0f : postcard.x + 20.0f;
    const float y = (i / 2 == 0) ? 0.0f : postcard.y + 50.0f;
    auto& cell = map_area_->add<engine::Control>(std::string(maps[i].button) + "Cell",
                                                 engine::Vec2{postcard.x, postcard.y + 44});
    cell.set_position({x, y});
    cell.set_mouse_filter(MouseFilter::Ignore);
    cell.add<MapListButton>(maps[i].button, maps[i].type, maps[i].level,
                            engine::Rect{0, 0, postcard.x, postcard.y});
    auto& caption = cell.add<engine::Label>("MapName", maps[i].type,
                                            engine::Rect{0, postcard.y + 6, postcard.x, 36}, 26,
                                            theme::text_dark);
    caption.set_bold(true);
    caption.set_align(engine::HAlign::Center);
  }

  cost_coin_ =
      &create_view_->add<engine::TextureRect>("CostCoin", nullptr, engine::Rect{214, 856, 44, 44});
  cost_coin_->set_mouse_filter(MouseFilter::Ignore);
  cost_label_ = &create_view_->add<engine::Label>("CostLabel", "", engine::Rect{266, 856, 240, 44},
                                                  32, theme::text_dark);
  cost_label_->set_bold(true);
  cost_label_->set_vcenter(true);
  create_button_ = &create_view_->add<engine::Button>("CreateButton", "Create",
                                                      engine::Rect{150, 960, 340, 112});
  create_button_->set_style(theme::green_button(40));
}

void AddFarmSlot::display_saved_games() {
  for (const auto& child : list_content_->children()) child->queue_free();
  Game& game = Game::of(*this);
  const Saveloadmanager& store = game.saveloadmanager();
  float y = 0.0f;
  int shown = 0;
  for (const Saveloadmanager::FarmListing& farm : store.listed_farms()) {
    auto& entry = list_content_->add<SaveFileEntry>("SaveFileEntry" + std::to_string(shown++));
    entry.set_position({0, y});
    entry.set_farm_data(farm.farm_id, farm.farm_name, farm.create_time);
    y += entry_step;
  }
  // Takes off the gap after the last row: two farms of height h give 2 * (h + 12) - 12 = 2h + 12.
  // With no farms y is 0, and the max keeps the height from becoming -12.
  list_content_->set_size({SaveFileEntry::size.x, std::max(0.0f, y - 12.0f)});
  empty_label_->set_visible(shown == 0);
}

// Searches the cells for MapListButton children, passing over the captions, and renews their ties.
// back_to_menu and back_to_list call this again, so the old ties are cleared first instead of
// piling up beside the new ones.
void AddFarmSlot::tie_map_buttons() {
  map_ties_.clear();
  for (const auto& cell : map_area_->children())
    for (const auto& child : cell->children())
      if (auto* button = dynamic_cast<MapListButton*>(child.get()))
        map_ties_.push_back(button->map_level_selected.connect(
            [this](const std::string& level) { choose_map(level); }));
}

void AddFarmSlot::show_map_choice() {
  const auto& chosen = Game::of(*this).get_global().selected_map;
  for (const auto& cell : map_area_->children())
    for (const auto& child : cell->children())
      if (auto* button = dynamic_cast<MapListButton*>(child.get()))
        button->set_selected(chosen.has_value() && *chosen == button->level());
}

// Also brings back the top bar, which create_farm and enter_farm hide before loading.
void AddFarmSlot::show_list_view() {
  create_view_->hide();
  back_to_list_button_->hide();
  list_view_->show();
  back_to_menu_button_->show();
  top_bar_->show();
}

void AddFarmSlot::choose_map(const std::string& level) {
  play_selection();
  Game::of(*this).get_global().selected_map = level;
  show_map_choice();
}

void AddFarmSlot::show_create_view() {
  play_pressed2();
  create_view_->show();
  back_to_list_button_->show();
  list_view_->hide();
  back_to_menu_button_->hide();
  // A farm just left through the farm list keeps its map chosen.
  show_map_choice();
}

// Checks the form, pays for the farm and records it in one transaction, and starts loading only
// once that is committed.
void AddFarmSlot::create_farm() {
  play_pressed();
  Game& game = Game::of(*this);
  GetGlobal& globals = game.get_global();
  globals.farm_name = name_entry_->text();
  // Each refusal says what is missing.
  const char* missing = !globals.selected_map       ? "Choose a map for the farm first"
                        : globals.farm_name.empty() ? "Give the farm a name first"
                        : wallet_->currentcoins() < creation_cost ? "Insufficient funds!"
                                                                  : nullptr;
  // The chain names only the first thing missing, in the order map, name, coins; a balance equal
  // to the cost is enough.
  if (missing != nullptr) {
    game.toast().show_message(missing);
    return;
  }

  FileTransaction transaction(game);
  wallet_->keep_in(transaction);
  // The lambda copies the old id and date by value, so it must be registered before they are
  // overwritten below; otherwise a refusal would restore the new farm's id and date.
  transaction.on_refused([&globals, id = globals.farm_id, date = globals.create_time] {
    globals.farm_id = id;
    globals.create_time = date;
  });
  wallet_->set_currentcoins(wallet_->currentcoins() - creation_cost);
  const std::string device = engine::device_id(
      game.data_dir(), game.random(), static_cast<long>(game.clock().unix_time()), game.console());
  globals.farm_id =
      new_farm_id(device, game.clock().ticks_ms(), game.saveloadmanager().save_data());
  globals.create_time = game.clock().local_datetime().date_text();
  // The balance after the cost and the FarmRecord reach the disk in one save, so that no crash
  // during the load keeps the coins without the farm; the record is written again once the level
  // has loaded.
  game.saveloadmanager().save_farm_data(globals.farm_id, globals.farm_name,
                                        nlohmann::json::object(), globals.create_time);
  if (!transaction.commit()) return;
  // Set only after the commit, so a refused purchase leaves no new refund behind.
  // on_loading_failed uses the amount to tell a farm just bought from an existing one.
  pending_refund_ = creation_cost;

  name_entry_->release_focus();
  loading_->show();
  create_view_->hide();
  top_bar_->hide();
  loading_->start_loading(globals.farm_id, globals.create_time);
}

void AddFarmSlot::enter_farm(const std::string& farm_id, const std::string& create_time) {
  play_pressed2();
  GetGlobal& globals = Game::of(*this).get_global();
  const nlohmann::json record = Game::of(*this).saveloadmanager().get_farm_data(farm_id);
  // Leaves before any global or view has changed, so the list stays up when there is no record to
  // open.
  if (!record.is_object() || record.empty()) return;
  globals.farm_id = text_of(record, "farm_id");
  globals.farm_name = text_of(record, "farm_name", Saveloadmanager::unnamed_farm);
  const std::string map = text_of(record, "selected_map_path");
  if (!map.empty()) globals.selected_map = map;
  // Clears a refund left from an earlier purchase. Without this, a failed load of an existing farm
  // would pay coins back and delete that farm.
  pending_refund_ = 0.0;

  top_bar_->hide();
  list_view_->hide();
  loading_->show();
  loading_->start_loading(farm_id, create_time);
}

void AddFarmSlot::on_loading_failed() {
  if (pending_refund_ > 0.0) {
    // The coins come back and the farm goes, together; refused, the farm stays bought.
    Game& game = Game::of(*this);
    FileTransaction transaction(game);
    wallet_->keep_in(transaction);
    wallet_->add_coins(pending_refund_);
    // The farm id is read from the globals here, before the delayed step below resets them.
    game.saveloadmanager().delete_farm_data(game.get_global().farm_id);
    // Cleared once the refund is committed, so a second failure cannot pay the same coins again.
    if (transaction.commit()) pending_refund_ = 0.0;
  }
  // The panel stays up during the pause, and go_back does nothing while it is visible.
  // show_map_choice comes after reset_globals so that the marks follow the globals as the reset
  // left them.
  tree()->after(
      failure_pause,
      [this] {
        loading_->hide();
        Game::of(*this).get_global().reset_globals();
        name_entry_->clear();
        show_list_view();
        show_map_choice();
      },
      this);
}

// Resets the globals and the typed name before the signal goes out, so its listeners find them
// already reset.
void AddFarmSlot::back_to_menu() {
  play_pressed2();
  Game::of(*this).get_global().reset_globals();
  name_entry_->release_focus();
  name_entry_->clear();
  addfarm_back_to_menu.emit();
  tie_map_buttons();
  show_map_choice();
}

// Abandons the form: the typed name is cleared and the globals are reset before the list is shown,
// and the map marks are redrawn last to match.
void AddFarmSlot::back_to_list() {
  play_pressed2();
  Game::of(*this).get_global().reset_globals();
  name_entry_->release_focus();
  name_entry_->clear();
  show_list_view();
  tie_map_buttons();
  show_map_choice();
}

// The order of the checks matters: loading blocks going back, an open popup is declined, the
// create view returns to the list, and the list leaves for the menu. If the popup were tested
// after the views, going back would change the screen and leave the popup open.
void AddFarmSlot::go_back() {
  if (loading_->visible()) return;
  if (pop_->visible()) {
    pop_->decline();
  } else if (create_view_->visible()) {
    back_to_list();
  } else {
    back_to_menu();
  }
}

// Like the two helpers below, plays through the MainMenu above this node and stays silent when
// there is none.
void AddFarmSlot::play_pressed() {
  if (auto* menu = ancestor<MainMenu>()) menu->menu_sound().Play_Button_Pressed();
}

void AddFarmSlot::play_pressed2() {
  if (auto* menu = ancestor<MainMenu>()) menu->menu_sound().Play_Button_Pressed2();
}

void AddFarmSlot::play_selection() {
  if (auto* menu = ancestor<MainMenu>()) menu->menu_sound().Play_Button_Selection();
}

}  // namespace game
