#pragma once

// A farm on the small test map with its interface, and the player's four file-writing actions
// on it: buying a mud tile, selling one, painting one and breaking one. Shared by the tests of
// refused writes and the kill harness.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/InventorySlot.h"
#include "GUI/ShopCard.h"
#include "GUI/ShopLayer.h"
#include "GUI/TilesInventoryGrid.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

namespace test {

class FarmActions {
 public:
  static constexpr const char* farm = "farm-1";
  static constexpr const char* card_name = "MudTilesCard";
  // The test map is 6 x 4 cells; row 3 and (0, 0) are its own terrain.
  static constexpr int columns = 6;
  static constexpr int rows = 3;

  explicit FarmActions(const std::filesystem::path& dir) : game_(dir) {
    game_.game().get_global().farm_id = farm;
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    EXPECT_TRUE(data) << error;
    game_.tree().change_screen(game::map_level::create(*data, game_.renderer()));
    game_.frames(1);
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

  void buy() {
    game_.find<game::ShopLayer>("ShopLayer")->card(card_name)->_on_buy_button_pressed();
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
  // Breaks the first cell the player painted; false when there is none.
  bool break_one() {
    const auto& painted = placer().occupied_cells;
    if (painted.empty()) return false;
    point_at(painted.front().x, painted.front().y);
    placer().remove_block();
    return true;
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
  void point_at(int x, int y) {
    game_.tree().dispatch_input(engine::InputEvent::make_pointer(
        engine::PointerEvent::Type::Motion, {x * 32.0f + 16.0f, y * 32.0f + 16.0f}));
  }

  TestGame game_;
};

}  // namespace test
