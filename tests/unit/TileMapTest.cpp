/*
 * Checks terrain painting, cell queries, coordinate conversion and the loading of tile set and map
 * files. The painting tests build small maps over one shared tile set, change cells, then compare
 * the tile chosen for each used cell with a mask worked out by hand. Painting or erasing a cell
 * also changes its neighbours' tiles, so the tests compare whole layers or look at the cells
 * beside the change. The file tests load good data and read it back through a map, then feed in
 * damaged text and expect a refusal, in most cases with a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"
#include "engine/tilemap/TileSet.h"

using engine::Cell;
using engine::TileMap;
using engine::TileMapData;
using engine::TileSet;

namespace {

// The test tile set: terrain set 0 "Block" holds terrain "Mud" as sixteen tiles whose id is
// the mask of joined sides (top 1, right 2, bottom 4, left 8). Set 1 "Back" has "Plank" (tiles
// 16, alone, and 17, joined on the right) and "Brick" (tile 20 only); set 2 is a corner set.
constexpr int top = 1, right = 2, bottom = 4, left = 8;

// The loaded set is moved into a shared const object, so several maps in one test can use it
// without copies. A load error is reported with its text.
std::shared_ptr<const TileSet> test_tiles() {
  std::string error;
  auto set = TileSet::load(SKYACRE_TEST_DATA, "tiles/TestTiles.tsj", &error);
  EXPECT_TRUE(set) << error;
  return std::make_shared<const TileSet>(std::move(*set));
}

// Copies a layer into an ordered map keyed by plain x and y, so two layers compare equal whatever
// order used_cells gives. Empty cells have no entry, so a comparison catches a stray cell as well
// as a wrong tile.
std::map<std::pair<int, int>, int> tiles_of(const TileMap& map, int layer) {
  std::map<std::pair<int, int>, int> out;
  for (const Cell c : map.used_cells(layer)) out[{c.x, c.y}] = map.tile(layer, c);
  return out;
}

// One painting case. The order of `cells` matters, since the one-by-one run paints them in that
// order; `expected` gives each cell's mask, which is also its tile id in the Mud terrain.
struct ShapeCase {
  const char* name;
  std::vector<Cell> cells;
  std::map<std::pair<int, int>, int> expected;
};

// Masks follow y growing downwards, and diagonal neighbours do not count. In the L, (2, 4) has (2,
// 3) above it and (3, 4) to its right, so it expects 1 + 2 = 3. The ring's hole at (1, 1) is
// absent from the expected tiles, so filling it would fail.
const std::vector<ShapeCase>& shapes() {
  static const std::vector<ShapeCase> cases{
      {"row", {{2, 5}, {3, 5}, {4, 5}}, {{{2, 5}, right}, {{3, 5}, right | left}, {{4, 5}, left}}},
      {"L",
       {{2, 2}, {2, 3}, {2, 4}, {3, 4}},
       {{{2, 2}, bottom}, {{2, 3}, top | bottom}, {{2, 4}, top | right}, {{3, 4}, left}}},
      {"ring",
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
       {{{0, 0}, right | bottom},
        {{1, 0}, right | left},
        {{2, 0}, bottom | left},
        {{0, 1}, top | bottom},
        {{2, 1}, top | bottom},
        {{0, 2}, top | right},
        {{1, 2}, right | left},
        {{2, 2}, top | left}}},
  };
  return cases;
}

}  // namespace

TEST(TileMapPainting, ShapesPickJoinedTilesWhetherPaintedTogetherOrOneByOne) {
  const auto tiles = test_tiles();
  for (const auto& shape : shapes()) {
    TileMap together("map", tiles, 2);
    ASSERT_TRUE(together.paint_terrain(0, shape.cells, 0, 0));
    EXPECT_EQ(tiles_of(together, 0), shape.expected) << shape.name << " painted together";

    // One cell at a time: every earlier cell must be refitted as its neighbours arrive.
    TileMap one_by_one("map", tiles, 2);
    // In the row, (2, 5) is painted alone first and has no joins, tile 0. When (3, 5) arrives it
    // must become 2, and (3, 5) itself goes from 8 to 10 once (4, 5) is there.
    for (const Cell c : shape.cells)
      ASSERT_TRUE(one_by_one.paint_terrain(0, std::vector<Cell>{c}, 0, 0));
    EXPECT_EQ(tiles_of(one_by_one, 0), shape.expected) << shape.name << " painted one by one";
    EXPECT_TRUE(one_by_one.used_cells(1).empty()) << "other layers stay empty";
  }
}

// A restore paints a farm's records in one batch; the tiles and the solid bodies must be those
// of painting the records one at a time, in order.
TEST(TileMapPainting, ABatchPaintEndsAsPaintingEachInOrder) {
  const auto tiles = test_tiles();
  using Paint = TileMap::TerrainPaint;
  // The order carries the test: (2, 1) is plank before it is brick, and the mud at (1, 0) is
  // replaced only after the bridge has joined the row. Sorting the records or merging them by cell
  // without keeping the last would give other tiles.
  const std::vector<Paint> paints{
      {.layer = 0, .cell = {0, 0}, .terrain_set = 0, .terrain = 0},
      {.layer = 0, .cell = {1, 0}, .terrain_set = 0, .terrain = 0},
      {.layer = 0, .cell = {2, 0}, .terrain_set = 0, .terrain = 0},
      {.layer = 0, .cell = {5, 0}, .terrain_set = 0, .terrain = 0},
      {.layer = 1, .cell = {1, 1}, .terrain_set = 1, .terrain = 0},
      {.layer = 1, .cell = {2, 1}, .terrain_set = 1, .terrain = 0},
      // Painted again later with another terrain: the later paint wins and unjoins (1, 1).
      {.layer = 1, .cell = {2, 1}, .terrain_set = 1, .terrain = 1},
      // A bridge of mud joining the row to (5, 0) in one solid region, then a gap in it.
      {.layer = 0, .cell = {3, 0}, .terrain_set = 0, .terrain = 0},
      {.layer = 0, .cell = {4, 0}, .terrain_set = 0, .terrain = 0},
      {.layer = 0, .cell = {1, 0}, .terrain_set = 1, .terrain = 0},
      // What cannot be painted is skipped, the rest still painted.
      {.layer = 3, .cell = {7, 7}, .terrain_set = 0, .terrain = 0},
      {.layer = 0, .cell = {7, 7}, .terrain_set = 0, .terrain = 4},
      {.layer = 0, .cell = {7, 7}, .terrain_set = 2, .terrain = 0},
  };
  // Each map has its own world, so their bodies do not mix. The worlds are declared before the
  // maps and so are destroyed after the maps that were given their addresses.
  engine::PhysicsWorld world_one, world_batch;
  TileMap one_by_one("map", tiles, 2);
  TileMap batch("map", tiles, 2);
  // The worlds are attached while the maps are still empty, so the bodies counted at the end
  // result from the paints alone.
  one_by_one.set_physics_world(&world_one);
  batch.set_physics_world(&world_batch);
  // The results are not asserted here, because the last three records are meant to be refused.
  for (const Paint& p : paints)
    one_by_one.paint_terrain(p.layer, std::vector<Cell>{p.cell}, p.terrain_set, p.terrain);
  // The count is of records painted, not of distinct cells: 13 records less the 3 that cannot be
  // painted. (2, 1) and (1, 0) count twice, so the ten records cover eight cells.
  EXPECT_EQ(batch.paint_terrains(paints), 10u);
  for (const int layer : {0, 1}) {
    EXPECT_EQ(tiles_of(batch, layer), tiles_of(one_by_one, layer)) << "layer " << layer;
    // Equal tiles do not prove that the terrain kept for each cell agrees, and later joins depend
    // on it, so it is compared separately.
    for (const Cell c : batch.used_cells(layer))
      EXPECT_EQ(batch.terrain(layer, c)->terrain, one_by_one.terrain(layer, c)->terrain);
  }
  // Plank at (2, 1) first made this cell tile 17, joined on the right. Brick there takes that join
  // away, so the cell must go back to 16.
  EXPECT_EQ(batch.tile(1, {1, 1}), 16) << "a plank alone after its neighbour became brick";
  EXPECT_FALSE(batch.has_tile(0, {7, 7}));
  // Bodies are counted per joined region, not per cell. Mud first fills x = 0 to 5; plank at x = 1
  // leaves one cell at 0 and four at 2 to 5, hence two bodies.
  EXPECT_EQ(batch.solid_body_count(), one_by_one.solid_body_count());
  EXPECT_EQ(batch.solid_body_count(), 2u) << "plank at (1, 0) is not solid: two mud regions";
}

TEST(TileMapPainting, EraseRefitsNeighboursAndOtherTerrainsDoNotJoin) {
  const auto tiles = test_tiles();
  TileMap map("map", tiles, 2);
  const std::vector<Cell> row{{0, 0}, {1, 0}, {2, 0}};
  map.paint_terrain(0, row, 0, 0);
  map.erase(0, {1, 0});
  // Both ends lose their one join and fall back to mask 0. Tile 0 is a real tile here, not a sign
  // of an empty cell, which is why emptiness is asked through has_tile.
  EXPECT_EQ(tiles_of(map, 0), (std::map<std::pair<int, int>, int>{{{0, 0}, 0}, {{2, 0}, 0}}));
  EXPECT_FALSE(map.has_tile(0, {1, 0}));

  // Plank beside Brick in the same set: neither joins the other.
  map.paint_terrain(1, std::vector<Cell>{{5, 5}}, 1, 0);
  map.paint_terrain(1, std::vector<Cell>{{6, 5}}, 1, 1);
  EXPECT_EQ(map.tile(1, {5, 5}), 16);
  EXPECT_EQ(map.tile(1, {6, 5}), 20);
  EXPECT_EQ(map.terrain(1, {6, 5})->terrain, 1);

  // Plank has no tile joined on both sides: the closest one serves.
  map.paint_terrain(1, std::vector<Cell>{{10, 1}, {11, 1}, {12, 1}}, 1, 0);
  // The middle plank wants left and right. Tile 17 misses one side and tile 16 misses two, so 17
  // wins. The last plank wants left only: 16 is wrong on one side, while 17 is wrong on two,
  // lacking left and adding right, so 16 wins.
  EXPECT_EQ(map.tile(1, {10, 1}), 17);
  EXPECT_EQ(map.tile(1, {11, 1}), 17);
  EXPECT_EQ(map.tile(1, {12, 1}), 16);
}

TEST(TileMapPainting, RefusesWhatItCannotPaintAndChangesNothing) {
  const auto tiles = test_tiles();
  // With a single layer, index 1 is the first one out of range. The four refusals share this map,
  // so a partial write by one of them would show in the final check.
  TileMap map("map", tiles, 1);
  const std::vector<Cell> cell{{1, 1}};
  EXPECT_FALSE(map.paint_terrain(1, cell, 0, 0)) << "missing layer";
  EXPECT_FALSE(map.paint_terrain(0, cell, 0, 1)) << "missing terrain";
  EXPECT_FALSE(map.paint_terrain(0, cell, 7, 0)) << "missing terrain set";
  EXPECT_FALSE(map.paint_terrain(0, cell, 2, 0)) << "corner sets do not paint";
  EXPECT_TRUE(map.used_cells(0).empty());
}

TEST(TileMapCells, CustomDataAndCollisionFollowTheTile) {
  const auto tiles = test_tiles();
  TileMap map("map", tiles, 2);
  map.paint_terrain(0, std::vector<Cell>{{3, 3}}, 0, 0);
  map.paint_terrain(1, std::vector<Cell>{{4, 3}}, 1, 0);
  // Mud carries the property and plank does not. An empty cell and an unknown property name both
  // answer false, so callers need not test for a tile first.
  EXPECT_TRUE(map.tile_bool(0, {3, 3}, "can_place_plants"));
  EXPECT_FALSE(map.tile_bool(1, {4, 3}, "can_place_plants"));
  EXPECT_FALSE(map.tile_bool(0, {9, 9}, "can_place_plants")) << "an empty cell says no";
  EXPECT_FALSE(map.tile_bool(0, {3, 3}, "no_such_property"));
  // is_solid takes no layer, and it answers here without a physics world attached. Erasing the mud
  // must clear it again.
  EXPECT_TRUE(map.is_solid({3, 3}));
  EXPECT_FALSE(map.is_solid({4, 3}));
  map.erase(0, {3, 3});
  EXPECT_FALSE(map.is_solid({3, 3}));
}

TEST(TileMapCells, PointsCentresAndStandingPointsConvert) {
  const auto tiles = test_tiles();
  TileMap map("map", tiles, 1);
  struct Case {
    engine::Vec2 point;
    Cell cell;
  };
  // Cells are 32 units wide, and a point on a shared edge belongs to the cell right of it or below
  // it. Negative points need rounding down: -0.5 / 32 must give -1, where plain truncation would
  // give 0 and put two columns into one.
  for (const Case& c : std::vector<Case>{{{0.0f, 0.0f}, {0, 0}},
                                         {{32.0f, 0.0f}, {1, 0}},
                                         {{31.9f, 64.0f}, {0, 2}},
                                         {{-0.5f, -0.5f}, {-1, -1}},
                                         {{-32.0f, 100.0f}, {-1, 3}}})
    EXPECT_EQ(map.cell_at(c.point), c.cell) << c.point.x << ", " << c.point.y;

  // The centre of (3, 4) is 3 * 32 + 16 = 112 and 4 * 32 + 16 = 144. The standing point keeps that
  // x but takes the cell's top edge, 4 * 32 = 128.
  EXPECT_EQ(map.cell_center({3, 4}), (engine::Vec2{112.0f, 144.0f}));
  EXPECT_EQ(map.standing_point({3, 4}), (engine::Vec2{112.0f, 128.0f}));
  // A standing point lies exactly on the edge shared with the cell above, so this round trip holds
  // only while the edge counts as the lower cell's. The negative cell checks the same on the far
  // side of zero.
  for (const Cell c : {Cell{3, 4}, Cell{-2, -7}, Cell{0, 0}})
    EXPECT_EQ(map.cell_at(map.standing_point(c)), c);
}

TEST(TiledFiles, MapLoadsLayersInFileOrderWithItsTileSet) {
  std::string error;
  const auto data = TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
  ASSERT_TRUE(data) << error;
  ASSERT_EQ(data->layers.size(), 2u) << "the object layer is passed over";
  EXPECT_EQ(data->layers[0].name, "Ground");
  EXPECT_FALSE(data->layers[1].visible);
  EXPECT_EQ(data->property("type"), "Nature Field");
  EXPECT_EQ(data->tile_set->image(), "tiles/TestTiles.png");

  TileMap map("TileMapLevel", *data);
  EXPECT_EQ(map.tile(0, {0, 0}), 0) << "flip bits are dropped";
  EXPECT_EQ(map.tile(0, {0, 3}), right);
  EXPECT_EQ(map.tile(0, {3, 3}), right | left);
  // The id within the set is the file's number less the first gid; with a first gid of 1, a stored
  // 17 would be tile 16.
  EXPECT_EQ(map.tile(1, {2, 1}), 16) << "gids count from the tile set's first gid";
  EXPECT_EQ(map.used_cells(0).size(), 7u);

  // A painted cell joins the loaded row, whose terrain came from the tiles' wang data.
  map.paint_terrain(0, std::vector<Cell>{{5, 2}}, 0, 0);
  // The new cell sits above (5, 3), so it joins downwards, and the loaded cell gains top beside
  // its left join: 8 + 1 = 9.
  EXPECT_EQ(map.tile(0, {5, 2}), bottom);
  EXPECT_EQ(map.tile(0, {5, 3}), left | top);
}

TEST(TiledFiles, DamagedTileSetsAreRefusedWithAReason) {
  // A wang id has eight entries, and colours count from 1 with 0 for none, so 3 is out of range
  // where one colour exists. 1e300 and -1e19 are valid JSON numbers that no int can hold;
  // converting them unchecked would be undefined behaviour, so the range must be tested first.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"not JSON", "{"},
      {"no tile size", R"({"columns":1,"image":"a.png","tilecount":1})"},
      {"no image", R"({"columns":1,"tilewidth":32,"tileheight":32,"tilecount":1})"},
      {"tile out of range",
       R"({"columns":1,"image":"a.png","tilewidth":32,"tileheight":32,"tilecount":1,"tiles":[{"id":5}]})"},
      {"short wang id",
       R"({"columns":1,"image":"a.png","tilewidth":32,"tileheight":32,"tilecount":1,
           "wangsets":[{"name":"s","type":"edge","colors":[{"name":"c","tile":0}],
                        "wangtiles":[{"tileid":0,"wangid":[1,0,1]}]}]})"},
      {"colour out of range",
       R"({"columns":1,"image":"a.png","tilewidth":32,"tileheight":32,"tilecount":1,
           "wangsets":[{"name":"s","type":"edge","colors":[{"name":"c","tile":0}],
                        "wangtiles":[{"tileid":0,"wangid":[3,0,0,0,0,0,0,0]}]}]})"},
      {"wrong type",
       R"({"columns":"one","image":"a.png","tilewidth":32,"tileheight":32,"tilecount":1})"},
      {"a size past an int",
       R"({"columns":1,"image":"a.png","tilewidth":1e300,"tileheight":32,"tilecount":1})"},
      {"a colour past an int",
       R"({"columns":1,"image":"a.png","tilewidth":32,"tileheight":32,"tilecount":1,
           "wangsets":[{"name":"s","type":"edge","colors":[{"name":"c","tile":0}],
                        "wangtiles":[{"tileid":0,"wangid":[-1e19,0,0,0,0,0,0,0]}]}]})"},
  };
  for (const auto& [name, text] : cases) {
    // A fresh string per case, so a reason left by the case before cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(TileSet::parse(text, "", &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  std::string error;
  EXPECT_FALSE(TileSet::load(SKYACRE_TEST_DATA, "../outside.tsj", &error));
  EXPECT_FALSE(TileMapData::load(SKYACRE_TEST_DATA, "tiles/missing.tmj", &error));
}

TEST(TiledFiles, MapNumbersPastTheirRangeAreRefusedWithAReason) {
  const test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "tiles");
  // The map names its tile set without a folder, so the copy must lie beside the map file.
  std::filesystem::copy_file(std::filesystem::path(SKYACRE_TEST_DATA) / "tiles/TestTiles.tsj",
                             dir.path() / "tiles/TestTiles.tsj");
  // Builds a one-layer map from JSON fragments. `layer` must be empty or end with a comma, since
  // "data" follows it directly. `gid` is text so that numbers no integer type can hold can be
  // written.
  const auto map = [](const std::string& size, const std::string& layer, const std::string& gid) {
    return R"({"orientation":"orthogonal","infinite":false,"tilewidth":32,"tileheight":32,)" +
           size +
           R"(,"tilesets":[{"firstgid":1,"source":"TestTiles.tsj"}],"layers":[{"type":"tilelayer",)" +
           layer + R"("data":[)" + gid + "]}]}";
  };
  const std::vector<std::pair<const char*, std::string>> cases{
      {"a width past an int", map(R"("width":1e300,"height":1)", "", "1")},
      {"a layer width past an int", map(R"("width":1,"height":1)", R"("width":5e9,)", "1")},
      {"a tile id below zero", map(R"("width":1,"height":1)", "", "-1")},
      {"a tile id past 32 bits", map(R"("width":1,"height":1)", "", "1e300")},
  };
  // The same template with ordinary numbers must load first; otherwise the refusals below could
  // come from a fault in the template.
  const std::string good = map(R"("width":1,"height":1)", "", "1");
  ASSERT_TRUE(engine::write_file_atomic(dir.path() / "tiles/Map.tmj", good));
  std::string error;
  ASSERT_TRUE(TileMapData::load(dir.path(), "tiles/Map.tmj", &error)) << error;
  for (const auto& [name, text] : cases) {
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / "tiles/Map.tmj", text));
    EXPECT_FALSE(TileMapData::load(dir.path(), "tiles/Map.tmj", &error)) << name;
    // The wording is checked so that a refusal for some other cause does not pass.
    EXPECT_NE(error.find("out of range"), std::string::npos) << name << ": " << error;
  }
}
