#pragma once

// A farm on the small test map with its interface, and the player's file-writing actions on it:
// buying any of the shop's offers, selling a mud tile, painting and breaking one, planting and
// clearing a seed, putting down a chicken and its feed, setting and hammering away a fence, and
// leaving the farm for the main menu's farm list and entering it again.
// Shared by the tests of refused writes and the kill harness.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GUI/InventorySlot.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopCard.h"
#include "GUI/ShopLayer.h"
#include "GUI/TilesInventoryGrid.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/LoadingPanel.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/SaveFileEntry.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/DecorationPlacing.h"
#include "OthersFunction/FeedsPlacing.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "OthersFunction/PlantsPlacing.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

namespace test {

class FarmActions {
 public:
  static constexpr const char* farm = "farm-1";
  static constexpr const char* card_name = "MudTilesCard";
  static constexpr const char* seed = "Catalog/Plants/LettuceSeed.json";
  static constexpr const char* chicken = "Catalog/Animals/Chicken.json";
  static constexpr const char* feed = "Catalog/Feed/CoopsFeed.json";
  static constexpr const char* fence = "Catalog/Decorations/WoodenFence.json";
  // The test map is 6 x 4 cells; row 3 and (0, 0) are its own terrain.
  static constexpr int columns = 6;
  static constexpr int rows = 3;

  explicit FarmActions(const std::filesystem::path& dir) : game_(dir) { enter(); }

  // Enters the test farm, as a start does, or again after the farm list.
  void enter() {
    game_.game().get_global().farm_id = farm;
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    EXPECT_TRUE(data) << error;
    game_.tree().change_screen(game::map_level::create(*data, game_.renderer()));
    game_.frames(1);
  }
  // Leaves the farm for the main menu's farm list, as the settings' Farm list button does.
  game::AddFarmSlot& leave_for_farm_list() {
    level().settings_layer()._on_farm_list_button_pressed();
    game_.frames(1);
    return dynamic_cast<game::MainMenu&>(*game_.tree().current_screen()).farm_slot();
  }
  // On the farm list: a new farm on `map`, named, paid for; its level starts loading.
  void create_farm(game::AddFarmSlot& list,
                   const std::string& map = game::AddFarmSlot::maps.front().level) {
    list.show_create_view();
    list.choose_map(map);
    list.name_entry().set_text("Second Acre");
    list.create_farm();
  }
  // Frames until the farm list's level fails to load (its read is waited for on the first).
  void until_load_fails(game::AddFarmSlot& list) {
    for (int i = 0; i < 60 && !list.loading_panel().has_failed(); ++i) game_.frames(1);
  }
  // On the farm list: deletes the first farm listed, confirmed; false when none is.
  bool delete_farm() {
    for (const auto& c : game_.find("FarmListContent")->children())
      if (auto* entry = dynamic_cast<game::SaveFileEntry*>(c.get());
          entry && !entry->is_queued_for_deletion() && !entry->farm_id().empty()) {
        entry->confirm_delete();
        return true;
      }
    return false;
  }

  TestGame& game() { return game_; }
  game::InGameCoinWallet& wallet() {
    return *game_.find<game::InGameCoinWallet>("CoinWalletInGame");
  }
  game::TilesInventoryGrid& tiles() {
    return *game_.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  }
  game::BlockTilesPlacing& placer() {
    return *game_.find<game::BlockTilesPlacing>("BlockTilesPlacing");
  }
  engine::TileMap& map() { return *game_.find<engine::TileMap>("TileMapLevel"); }

  // The mud tiles held, 0 when the slot is empty.
  std::int64_t held() {
    for (const auto& r : tiles().get_inventory_data())
      if (r.name == "Mud Tiles") return r.quantity;
    return 0;
  }
  std::size_t blocks() { return game_.game().saveloadmanager().get_saved_blocks_data(farm).size(); }

  // One of the shop's offers, by its card ("LettuceSeedCard").
  void buy(const char* card = card_name) {
    game_.find<game::ShopLayer>("ShopLayer")->card(card)->_on_buy_button_pressed();
  }
  void sell() {
    for (std::size_t i = 0; i < tiles().slots().size(); ++i)
      if (tiles().slots()[i]->stats()) tiles().selling_item_confirm(static_cast<int>(i), 1);
  }
  // Paints the first cell free of terrain and of the player's tiles (the map's own wall
  // background may be painted over); false when there is none or no tile to paint.
  bool paint() {
    const auto& slots = tiles().slots();
    const auto slot = std::find_if(slots.begin(), slots.end(), [](const auto* s) {
      return s->stats() && s->stats()->name == "Mud Tiles";
    });
    if (slot == slots.end()) return false;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x) {
        const game::CellPos cell{x, y};
        if (map().has_tile(0, {x, y}) ||
            std::count(placer().occupied_cells.begin(), placer().occupied_cells.end(), cell) != 0)
          continue;
        point_at(x, y);
        placer().place_block(dynamic_cast<game::PlacingObjectTiles&>(*(*slot)->stats()));
        return true;
      }
    return false;
  }
  // Breaks the first cell the player painted with nothing standing on it; false when there is
  // none.
  bool break_one() {
    const auto cell = bare_painted_cell();
    if (!cell) return false;
    point_at(cell->x, cell->y);
    placer().remove_block();
    return true;
  }

  // The cells the save holds a painted block of.
  std::vector<game::CellPos> painted() {
    std::vector<game::CellPos> cells;
    for (const auto& r : game_.game().saveloadmanager().get_saved_blocks_data(farm))
      cells.push_back(game::CellPos::from_text(r.value("position", "")));
    return cells;
  }
  // A painted cell without a plant or a decoration.
  std::optional<game::CellPos> bare_painted_cell() {
    for (const game::CellPos& cell : painted())
      if (!holds(level().plants_placing().occupied_cells, cell) &&
          !holds(level().decorations_placing().occupied_cells, cell))
        return cell;
    return std::nullopt;
  }
  // A cell of the open sky: no terrain, no block, no animal or feed put down there.
  std::optional<game::CellPos> open_cell() {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x)
        if (!map().has_tile(0, {x, y}) && !map().has_tile(1, {x, y}) &&
            !holds(placer().occupied_cells, {x, y}))
          return game::CellPos{x, y};
    return std::nullopt;
  }

  // Each puts one piece held onto a free cell of its kind (or takes one thing away), as a tap
  // in use mode does; false when there is no such cell or thing.
  bool plant() {
    return place_on(bare_painted_cell(), [&] {
      level().plants_placing().plant_just_planted = false;
      level().plants_placing().place_plants(item<game::PlacingPlants>(seed));
    });
  }
  bool clear_plant() {
    const auto& planted = level().plants_placing().occupied_cells;
    return place_on(planted.empty() ? std::nullopt : std::optional(planted.front()), [&] {
      level().plants_placing().plant_just_removed = false;
      level().plants_placing().remove_plants();
    });
  }
  bool put_chicken() {
    return place_on(open_cell(), [&] {
      level().animals_placing().animal_just_placed = false;
      level().animals_placing().place_animals(item<game::PlacingAnimal>(chicken));
    });
  }
  bool put_feed() {
    return place_on(open_cell(), [&] {
      level().feeds_placing().food_just_placed = false;
      level().feeds_placing().place_foods(item<game::ResourcesProduce>(feed));
    });
  }
  bool set_fence() {
    return place_on(bare_painted_cell(), [&] {
      level().decorations_placing().decorations_just_placed = false;
      level().decorations_placing().place_decorations(item<game::PlacingDecoration>(fence));
    });
  }
  bool hammer_fence() {
    const auto& set = level().decorations_placing().occupied_cells;
    return place_on(set.empty() ? std::nullopt : std::optional(set.front()), [&] {
      level().decorations_placing().decorations_just_removed = false;
      level().decorations_placing().remove_decorations();
    });
  }

  // Everything a player could see or a later start could read.
  struct State {
    double coins;
    std::vector<std::string> labels;
    std::vector<game::InventoryRecord> slots;
    std::vector<std::string> slot_texts;
    nlohmann::json blocks;
    std::vector<int> cells;
    std::vector<game::CellPos> occupied;
    std::map<std::string, std::string> files;
    bool operator==(const State&) const = default;
  };
  State state() {
    State s{wallet().currentcoins(), {}, tiles().get_inventory_data(), {}, {}, {},
            placer().occupied_cells, {}};
    s.labels.push_back(game_.find<game::ShopLayer>("ShopLayer")->coin_label().text());
    s.labels.push_back(std::to_string(game_.game().get_global().coinscurrency));
    for (const auto* slot : tiles().slots()) s.slot_texts.push_back(slot->quantity_label->text());
    s.blocks = game_.game().saveloadmanager().get_saved_blocks_data(farm);
    for (int layer = 0; layer < 2; ++layer)
      for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) s.cells.push_back(map().tile(layer, {x, y}));
    for (const auto& e : std::filesystem::directory_iterator(game_.game().data_dir()))
      if (e.is_regular_file())
        s.files[e.path().filename().string()] = engine::read_file(e.path()).value_or("?");
    return s;
  }

 private:
  game::FarmLevelContext& level() { return game::map_level::of(*game_.tree().current_screen()); }
  // The shared definition, whose quantity the grids' stacks keep.
  template <class Kind>
  std::shared_ptr<Kind> item(const char* path) {
    return game_.game().registry().load_as<Kind>(path);
  }
  static bool holds(const std::vector<game::CellPos>& cells, const game::CellPos& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
  }
  template <class Tap>
  bool place_on(const std::optional<game::CellPos>& cell, Tap tap) {
    if (!cell) return false;
    point_at(cell->x, cell->y);
    tap();
    return true;
  }
  void point_at(int x, int y) {
    game_.tree().dispatch_input(engine::InputEvent::make_pointer(
        engine::PointerEvent::Type::Motion, {x * 32.0f + 16.0f, y * 32.0f + 16.0f}));
  }

  TestGame game_;
};

}  // namespace test
