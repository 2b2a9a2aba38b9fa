/*
 * Checks placing and removing blocks on a farm, from the pointer's position to the painted tile,
 * the saved record and the inventory. The fixture opens a small level inside a whole test game;
 * place() moves the pointer to a cell and then asks the placer to place there. Each placement
 * shows in several places that have to agree: the tile map, the placer's lists of occupied and
 * freshly painted cells, the farm's records and the item's quantity. Calling enter() again stands
 * for leaving and coming back: the level is built anew and its blocks are restored from the
 * records, while the game around it stays.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/TilesInventoryGrid.h"
#include "GUI/Toast.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OtherObject/DecorationAbstract.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "TestGame.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

using engine::Cell;
using engine::Vec2;
using game::BlockTilesPlacing;
using game::CellPos;
using game::PlacingObjectTiles;

namespace {

constexpr const char* farm = "farm-7";
// Sets and terrains of the small test tile set: set 0 is "Mud" (tile id = joined sides), set 1
// holds "Plank" (tiles 16, 17) and "Brick" (tile 20).
constexpr int mud_set = 0;
constexpr int back_set = 1;

// A level built on the small test map: layer 0 holds its own terrain on row 3 and at (0, 0).
class BlockPlacing : public ::testing::Test {
 protected:
  // The farm id has to be set before enter(), because the blocks are saved and restored under it.
  void SetUp() override {
    t = std::make_unique<test::TestGame>(dir.path());
    t->game().get_global().farm_id = farm;
    enter();
  }

  // Builds the level from the map file and makes it the current screen. Whatever a test put into
  // the previous level is gone afterwards; records and inventory belong to the game and remain.
  void enter() {
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    ASSERT_TRUE(data) << error;
    t->tree().change_screen(game::map_level::create(*data, t->renderer()));
    t->frames(1);
  }

  // These look their node up on every call, since enter() replaces the level; a reference kept
  // across it would belong to the old one.
  BlockTilesPlacing& placer() { return *t->tree().find_as<BlockTilesPlacing>("BlockTilesPlacing"); }
  engine::TileMap& map() { return *t->tree().find_as<engine::TileMap>("TileMapLevel"); }
  game::PlantsPlacing& plants() { return *t->tree().find_as<game::PlantsPlacing>("PlantsPlacing"); }

  // Cells are 32 units wide and high, so cell (4, 1) has its centre at (144, 48).
  static Vec2 centre(Cell c) { return {c.x * 32.0f + 16.0f, c.y * 32.0f + 16.0f}; }
  // The placer is given no cell when it places or removes; it works where the last pointer motion
  // left it.
  void point_at(Vec2 p) {
    t->tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, p));
  }
  void point_at(Cell c) { point_at(centre(c)); }

  // Makes an item by itself, in no inventory. Blocks go on layer 1 unless told otherwise, above
  // the level's own terrain on layer 0.
  static std::shared_ptr<PlacingObjectTiles> item(std::string name, int set, int terrain,
                                                  int quantity = 5, int layer = 1) {
    auto tiles = std::make_shared<PlacingObjectTiles>();
    tiles->name = std::move(name);
    tiles->terrain_set_index = set;
    tiles->terrain_index = terrain;
    tiles->tile_layer_index = layer;
    tiles->quantity = quantity;
    return tiles;
  }
  void place(PlacingObjectTiles& tiles, Cell c) {
    point_at(c);
    placer().place_block(tiles);
  }

  nlohmann::json records() { return t->game().saveloadmanager().get_saved_blocks_data(farm); }
  bool logged(const std::string& line) { return t->console().has_line(line); }
  // The texts floating up as answers now.
  std::vector<std::string> answers() {
    std::vector<std::string> out;
    // Only visible nodes count, so a text that has vanished is no longer an answer.
    for (engine::Node* n : t->tree().visible_nodes_in_draw_order())
      if (n->class_name() == "FloatingText") out.push_back(n->shown_text().value_or(""));
    return out;
  }

  // Declared before the game so that it is destroyed after it: the game keeps its files in this
  // directory.
  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;
};

}  // namespace

// Each case sets up one obstacle and then expects that nothing has changed: quantity, both layers,
// the placer's lists and the records. What differs is the console line and the toast, and some
// refusals give only one of them or neither.
TEST_F(BlockPlacing, RefusalsChangeNothingAndSayWhy) {
  struct Case {
    const char* name;
    Cell cell;
    int quantity;
    int set;
    std::function<void()> setup;
    const char* line;  // null: no line
    // On screen; empty for none.
    std::string toast;
  };
  const Cell free_cell{4, 1};
  const std::vector<Case> cases{
      {"empty stack", free_cell, 0, mud_set, nullptr, nullptr, ""},
      {"animal 49 units away", free_cell, 5, mud_set,
       [&] {
         // One unit inside the limit: 49 from the cell's centre is refused, while the next test
         // places at 50.
         placer().add<game::AnimalAbstract>().set_position(centre(free_cell) + Vec2{49.0f, 0.0f});
       },
       "Cannot place block too close to an animal.", "Too close to an animal to place a block"},
      {"plant inside half its picture", free_cell, 5, mud_set,
       [&] {
         auto& plant = plants().add<game::PlantsAbstract>();
         plant.SpritePlants().set_texture(t->renderer().texture("Tiles/MudTiles.svg"));
         plant.SpritePlants().set_scale(0.5f);  // 32 x 32: refused closer than 16
         plant.set_position(centre(free_cell) + Vec2{0.0f, 15.0f});
       },
       "Cannot place block too close to a plant.", "Too close to a plant to place a block"},
      {"decoration inside half its first frame", free_cell, 5, mud_set,
       [&] {
         auto& lamp = placer().add<game::DecorationAbstract>();
         lamp.statsdecorations = std::make_shared<game::PlacingDecoration>();
         lamp.statsdecorations->AnimatedSpriteIcon = "Decorations/LampPost/LampPost.anim.json";
         lamp.set_position(centre(free_cell) +
                           Vec2{31.0f, 0.0f});  // 32 x 64: refused closer than 32
       },
       nullptr, "Too close to a decoration to place a block"},
      {"occupied cell", free_cell, 5, mud_set,
       [&] {
         placer().occupied_cells.push_back({4, 1});
       },
       nullptr, "This cell is already taken"},
      {"the level's own terrain",
       {2, 3},
       5,
       mud_set,
       nullptr,
       nullptr,
       "This cell is already taken"},
      {"a terrain the grid lacks", free_cell, 5, 7, nullptr,
       "Cannot place block: the tile grid has no layer 1 with terrain 0 of set 7.",
       "This block cannot be placed on this farm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the toast of the case before run out, so that the one read below can only come from
    // this case.
    t->seconds(game::Toast::shown_seconds);
    // A new level for each case, free of the animals, plants and occupied cells of the case
    // before.
    enter();
    if (c.setup) c.setup();
    // Only what the placement itself says counts (a bare animal reports its missing picture).
    t->console().clear_captured();
    auto mud = item("Mud Tiles", c.set, 0, c.quantity);
    // Taken after the setup, since one of the cases fills this list itself.
    const auto occupied_before = placer().occupied_cells;
    // Compared with itself later rather than with an empty cell, because the case at (2, 3) has
    // terrain here from the start.
    const int ground_tile = map().tile(0, c.cell);
    place(*mud, c.cell);

    EXPECT_EQ(mud->quantity, c.quantity);
    EXPECT_FALSE(map().has_tile(1, c.cell));
    EXPECT_EQ(map().tile(0, c.cell), ground_tile);
    EXPECT_EQ(placer().occupied_cells, occupied_before);
    EXPECT_TRUE(placer().dirt_tiles_by_type.empty());
    EXPECT_FALSE(placer().tiles_just_placed);
    EXPECT_TRUE(records().empty());
    if (c.line != nullptr) {
      // The whole captured list is compared, so an extra line fails the case as well as a missing
      // one.
      EXPECT_EQ(t->console().captured(), std::vector<std::string>{c.line});
    } else {
      EXPECT_TRUE(t->console().captured().empty());
    }
    EXPECT_EQ(t->game().toast().current(), c.toast);
    EXPECT_TRUE(answers().empty()) << "a refusal gets no answer of success";
  }
}

TEST_F(BlockPlacing, PlacingAtTheClearancesPaintsRecordsAndTakesOneFromTheInventory) {
  auto mud = item("Mud Tiles", mud_set, 0, 2);
  // The stack has to be in the inventory first, so that the placement can take one from there as
  // well as from the item.
  t->tree().find_as<game::TilesInventoryGrid>("TilesInventoryGrid")->tiles_add_item(mud, 2);
  const Cell cell{4, 1};
  // The nearest distances still allowed: 50 units for the animal, and 32 for the lamp, whose first
  // frame is 64 high.
  placer().add<game::AnimalAbstract>().set_position(centre(cell) + Vec2{50.0f, 0.0f});
  auto& lamp = placer().add<game::DecorationAbstract>();
  lamp.statsdecorations = std::make_shared<game::PlacingDecoration>();
  lamp.statsdecorations->AnimatedSpriteIcon = "Decorations/LampPost/LampPost.anim.json";
  lamp.set_position(centre(cell) - Vec2{32.0f, 0.0f});

  place(*mud, cell);
  // In the mud set the tile id tells the joined sides, so 0 is a block with no neighbour.
  EXPECT_EQ(map().tile(1, cell), 0);
  EXPECT_TRUE(map().tile_bool(1, cell, "can_place_plants"));
  EXPECT_TRUE(placer().tiles_just_placed);
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{4, 1}}));
  EXPECT_EQ(mud->quantity, 1);
  EXPECT_EQ(records(),
            nlohmann::json::parse(R"j([{"position":"(4, 1)","quantity":1,"terrain_index":0,
      "terrain_set_index":0,"tile_layer_index":1,"type":"Mud Tiles"}])j"));
  ASSERT_EQ(t->game().inventorymanager().shared_tile_inventory.size(), 1u);
  EXPECT_EQ(t->game().inventorymanager().shared_tile_inventory[0].quantity, 1);

  // The last one empties the stack; the file then holds no mud.
  place(*mud, {4, 2});
  EXPECT_EQ(mud->quantity, 0);
  EXPECT_TRUE(t->game().inventorymanager().shared_tile_inventory.empty());
  // Reads the inventory back from its file, which shows that the emptied stack was written and not
  // just dropped from memory.
  t->game().inventorymanager().load_shared_tile_inventory();
  EXPECT_TRUE(t->game().inventorymanager().shared_tile_inventory.empty());
  EXPECT_EQ(map().tile(1, {4, 1}), 4) << "joined to its new neighbour below";
}

TEST_F(BlockPlacing, ASecondItemOfTheSameSetRepaintsThisVisitsCellsAndEachRecordKeepsItsTerrain) {
  // Both items share a set and differ in the terrain: plank is 0 and brick is 1.
  auto plank = item("Plank Wall", back_set, 0);
  auto brick = item("Brick Wall", back_set, 1);
  place(*plank, {3, 0});
  place(*plank, {4, 0});
  EXPECT_EQ(map().tile(1, {3, 0}), 17);
  // Painting goes by set: the brick at (5, 0) also turns the planks at (3, 0) and (4, 0) to brick
  // on the map, though not in their records.
  place(*brick, {5, 0});
  for (const Cell c : {Cell{3, 0}, Cell{4, 0}, Cell{5, 0}})
    EXPECT_EQ(map().terrain(1, c)->terrain, 1)
        << "every cell of the set painted this visit is brick";

  // Coming back paints from the records, so (3, 0) and (4, 0) are plank again and only (5, 0) is
  // brick.
  enter();
  EXPECT_TRUE(logged("Number of saved blocks: 3"));
  EXPECT_TRUE(logged("Loading block at position: (4, 0)"));
  // This list holds just what was painted during the visit, so restored blocks are not in it.
  EXPECT_TRUE(placer().dirt_tiles_by_type.empty());
  EXPECT_EQ(map().terrain(1, {3, 0})->terrain, 0);
  EXPECT_EQ(map().terrain(1, {4, 0})->terrain, 0);
  EXPECT_EQ(map().terrain(1, {5, 0})->terrain, 1);
  EXPECT_EQ(map().tile(1, {3, 0}), 17) << "the restored planks join each other";
}

TEST_F(BlockPlacing, AfterReentryANewTileRepaintsOnlyThisVisitAndRestoredNeighboursJoinIt) {
  auto mud = item("Mud Tiles", mud_set, 0);
  place(*mud, {3, 1});
  enter();
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{3, 1}}));
  EXPECT_EQ(placer().environment_cells.size(), 7u)
      << "restored blocks are never the level's terrain";
  place(*mud, {4, 1});
  // (3, 1) is missing because it was restored, not placed in this visit; a further mud block would
  // not repaint it as one of its own.
  EXPECT_EQ(placer().dirt_tiles_by_type.at(mud_set), (std::vector<CellPos>{{4, 1}}));
  // Restored or not, the neighbours join: 2 is joined on the right and 8 on the left.
  EXPECT_EQ(map().tile(1, {3, 1}), 2);
  EXPECT_EQ(map().tile(1, {4, 1}), 8);
}

TEST_F(BlockPlacing, ThePickaxeSparesPlantsAndTerrainAndClearsTheRest) {
  auto mud = item("Mud Tiles", mud_set, 0);
  place(*mud, {3, 1});
  place(*mud, {4, 1});
  t->console().clear_captured();

  // Entering the cell in the plants' list is enough to stand for a plant; no plant node is needed.
  plants().occupied_cells.push_back({3, 1});
  point_at(Cell{3, 1});
  placer().remove_block();
  EXPECT_TRUE(map().has_tile(1, {3, 1})) << "a tile carrying a plant stays";
  EXPECT_FALSE(placer().tiles_just_removed);

  plants().occupied_cells.clear();
  // The pointer has not moved, so this tries the same cell again, now without the plant.
  placer().remove_block();
  EXPECT_FALSE(map().has_tile(1, {3, 1}));
  EXPECT_EQ(map().tile(1, {4, 1}), 0) << "the neighbour no longer joins the cleared cell";
  EXPECT_TRUE(placer().tiles_just_removed);
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{4, 1}}));
  // The cell has to leave this list too, or the next mud block of the visit would paint it again.
  EXPECT_EQ(placer().dirt_tiles_by_type.at(mud_set), (std::vector<CellPos>{{4, 1}}));
  EXPECT_TRUE(logged("Block removed at position: (3, 1)"));
  // Two placements and one removal, all still floating since no time has passed; the refused
  // attempt has added nothing.
  EXPECT_EQ(answers(), (std::vector<std::string>{"+1", "+1", "-1"}));
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0]["position"], "(4, 1)");

  t->console().clear_captured();
  // On both cells the pickaxe does nothing and says nothing.
  for (const Cell c : {Cell{5, 1}, Cell{2, 3}}) {  // a free cell, then the level's own terrain
    point_at(c);
    placer().remove_block();
  }
  // 10 is 2 + 8, joined on the right and the left along row 3.
  EXPECT_EQ(map().tile(0, {2, 3}), 10);
  EXPECT_TRUE(t->console().captured().empty());

  // Where an animal was put down: the cell leaves the list, both layers are cleared there and
  // no record changes.
  placer().occupied_cells.push_back({5, 2});
  map().paint_terrain(0, std::vector<Cell>{{5, 2}}, mud_set, 0);
  point_at(Cell{5, 2});
  placer().remove_block();
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{4, 1}}));
  EXPECT_FALSE(map().has_tile(0, {5, 2}));
  EXPECT_EQ(records().size(), 1u);
}

TEST_F(BlockPlacing, RecordsOffTheLevelOrWithIndicesBeyondAnIntArePassedOverAndStayInTheSave) {
  // The first three lie outside the level. The next three have a layer, set or terrain index that
  // an int cannot hold, such as 3000000000 against a largest value of 2147483647. Then comes an
  // index given as text. Only the last is good: 1.0 is a whole number and counts as layer 1.
  const nlohmann::json crafted = nlohmann::json::parse(R"j([
    {"position":"(20000000, 3)","terrain_index":0,"terrain_set_index":0,"tile_layer_index":1},
    {"position":"(-1, 2)","terrain_index":0,"terrain_set_index":0,"tile_layer_index":1},
    {"position":"(4, 45)","terrain_index":0,"terrain_set_index":0,"tile_layer_index":1},
    {"position":"(3, 1)","terrain_index":0,"terrain_set_index":0,"tile_layer_index":1e300},
    {"position":"(3, 2)","terrain_index":0,"terrain_set_index":3000000000,"tile_layer_index":1},
    {"position":"(4, 2)","terrain_index":-1e19,"terrain_set_index":0,"tile_layer_index":1},
    {"position":"(5, 1)","terrain_index":0,"terrain_set_index":0,"tile_layer_index":"1"},
    {"position":"(4, 1)","terrain_index":0,"terrain_set_index":0,"tile_layer_index":1.0}
  ])j");
  for (const auto& record : crafted) t->game().saveloadmanager().save_block_data(farm, record);
  // A fresh start reads them from the sealed file.
  t.reset();
  t = std::make_unique<test::TestGame>(dir.path());
  // The id lived in the game just destroyed, so the new one needs it before the level is entered.
  t->game().get_global().farm_id = farm;
  enter();

  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{4, 1}}));
  EXPECT_EQ(map().tile(1, {4, 1}), 0);
  // The cells of the four records whose position is good but whose index is not.
  for (const Cell c : {Cell{3, 1}, Cell{3, 2}, Cell{4, 2}, Cell{5, 1}})
    EXPECT_FALSE(map().has_tile(1, c));
  EXPECT_TRUE(
      logged("Passed over the block record at (20000000, 3): outside the level or with an "
             "index out of range."));

  // The next write keeps every record as it was read.
  auto mud = item("Mud Tiles", mud_set, 0);
  // A placement writes the farm's records again, the moment at which those passed over could get
  // lost.
  place(*mud, {6, 1});
  // Eight crafted records and the new one make 9.
  EXPECT_EQ(records().size(), crafted.size() + 1);
  EXPECT_EQ(records()[0], crafted[0]);
  // The record with layer 1e300 comes back with that number, neither clamped nor dropped, and
  // still in its old place.
  EXPECT_EQ(records()[3], crafted[3]);
}
