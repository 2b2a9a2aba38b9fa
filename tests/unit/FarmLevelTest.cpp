/*
 * Checks the four farm levels from map file to running screen. The first test works on the parsed
 * map data alone; the others build a TestGame over a temporary folder and show a level there,
 * either through the preview or from map data altered in memory. They then look nodes up by name,
 * run frames, and compare sounds, tiles and body positions. Blocks go down at the place of the
 * last pointer motion, so a motion event has to be sent before each placement.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GameLevel/Background.h"
#include "GameLevel/LevelPreview.h"
#include "GameLevel/WallBody.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "Music/IngameBackgroundFX.h"
#include "Music/SoundAssets.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "TestGame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

using engine::Cell;

namespace {

// One level file and what it must hold: ground_set is the name of the terrain set its ground is
// painted from, ambience the sound that plays once the level is on screen.
struct LevelCase {
  const char* path;
  const char* type;
  const char* ground_set;
  std::string_view ambience;
};

const std::vector<LevelCase>& levels() {
  static const std::vector<LevelCase> cases{
      {"GameLevel/Levels/OceanView.tmj", "Ocean View", "Grass Soil",
       game::sounds::ocean_waves_birdsong},
      {"GameLevel/Levels/BeachVilla.tmj", "Beach Villa", "Sand", game::sounds::ocean_waves_fizzing},
      {"GameLevel/Levels/NatureField.tmj", "Nature Field", "Meadow", game::sounds::nature_birds},
      {"GameLevel/Levels/MountainGreen.tmj", "Mountain Green", "Mountain Rock",
       game::sounds::wind_blowing},
  };
  return cases;
}

// A failed load is reported here with its error, but the caller still gets a map, an empty one. A
// test that goes on to use the tile set has to check it first, or it would dereference nothing.
engine::TileMapData read_level(const char* path) {
  std::string error;
  auto data = engine::TileMapData::load(SKYACRE_TEST_ASSETS, path, &error);
  EXPECT_TRUE(data) << error;
  return data ? std::move(*data) : engine::TileMapData{};
}

}  // namespace

TEST(FarmLevels, EachPaintsItsOwnGroundAcrossTheLowerScreenWithHonestJoins) {
  std::set<int> ground_sets;
  for (const auto& level : levels()) {
    const auto data = read_level(level.path);
    ASSERT_TRUE(data.tile_set) << level.path;
    EXPECT_EQ(data.property("type"), level.type);
    ASSERT_EQ(data.layers.size(), 2u) << level.path;
    EXPECT_TRUE(data.layers[1].cells.empty()) << "the block layer starts empty";

    engine::TileMap map("TileMapLevel", data);
    std::set<int> columns;
    std::set<int> sets;
    for (const Cell c : map.used_cells(0)) {
      columns.insert(c.x);
      // Tiles are 32 pixels high and half the screen is 712, so the first row that passes is 23:
      // 23 * 32 = 736, while 22 * 32 = 704 is still in the upper half.
      EXPECT_GE(c.y * 32, 1424 / 2) << level.path << ": ground only in the lower half";
      const auto terrain = map.terrain(0, c);
      ASSERT_TRUE(terrain) << level.path;
      sets.insert(terrain->terrain_set);
      // The tile is the one terrain painting would choose for its neighbours.
      std::uint8_t joined = 0;
      // Builds the edge mask from the four neighbours: a bit is set where the neighbour has the
      // same terrain of the same set. A surface cell with its own kind left, right and below but
      // air above gets EdgeRight, EdgeBottom and EdgeLeft.
      const std::pair<Cell, std::uint8_t> sides[] = {{{0, -1}, engine::EdgeTop},
                                                     {{1, 0}, engine::EdgeRight},
                                                     {{0, 1}, engine::EdgeBottom},
                                                     {{-1, 0}, engine::EdgeLeft}};
      for (const auto& [d, bit] : sides) {
        const auto n = map.terrain(0, c + d);
        if (n && n->terrain_set == terrain->terrain_set && n->terrain == terrain->terrain)
          joined |= bit;
      }
      EXPECT_EQ(map.tile(0, c),
                data.tile_set->terrain_tile(terrain->terrain_set, terrain->terrain, joined))
          << level.path << " cell " << c.x << ", " << c.y;
    }
    // 20 columns of 32 pixels make the full width of 640; a gap of a whole column would lower the
    // count.
    EXPECT_EQ(columns.size(), 20u) << level.path << ": the ground spans the screen";
    ASSERT_EQ(sets.size(), 1u) << level.path;
    EXPECT_EQ(data.tile_set->terrain_sets()[static_cast<std::size_t>(*sets.begin())].name,
              level.ground_set);
    // The level has exactly one set at this point, so two levels sharing a ground would leave
    // fewer than four entries at the end.
    ground_sets.insert(*sets.begin());
  }
  EXPECT_EQ(ground_sets.size(), 4u) << "every level has a ground of its own";
}

TEST(FarmLevels, HoldTheirNamedObjectsBorderAndAmbience) {
  for (const auto& level : levels()) {
    test::TempDir dir;
    test::TestGame t(dir.path());
    std::string error;
    ASSERT_TRUE(game::open_level_preview(t.game(), level.path, error)) << error;
    t.frames(1);
    auto& tree = t.tree();
    auto* screen = dynamic_cast<game::map_level*>(tree.current_screen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->type, level.type);
    for (const char* name :
         {"PhysicsWorld", "Background", "TileMapLevel", "WallBody", "BlockTilesPlacing",
          "PlantsPlacing", "DecorationsPlacing", "AnimalsPlacing", "FeedsPlacing",
          "IngameBackgroundFX", "InGameSoundFX"})
      EXPECT_NE(tree.find(name), nullptr) << level.type << " lacks " << name;
    ASSERT_EQ(tree.group("TileMapGroup").size(), 1u);
    EXPECT_EQ(tree.group("TileMapGroup").front(), tree.find("TileMapLevel"));

    const auto* ambience = tree.find_as<game::IngameBackgroundFX>("IngameBackgroundFX");
    EXPECT_EQ(ambience->current_sound(), level.ambience) << level.type;
    EXPECT_EQ(ambience->volume_db(), -4.0);

    const auto* wall = tree.find_as<game::WallBody>("WallBody");
    EXPECT_EQ(wall->fitted_size(), (engine::Vec2{640.0f, 1424.0f}));
    // A preview runs under a farm id derived from the level's path, and the save must not gain a
    // farm from it.
    EXPECT_EQ(t.game().get_global().farm_id, game::level_preview_farm_id(level.path));
    EXPECT_EQ(t.game().saveloadmanager().save_data()["farms"].size(), 0u)
        << "no farm record for a preview";
  }
}

TEST(FarmLevels, AnotherTypePlaysNoAmbience) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  auto data = read_level("GameLevel/Levels/OceanView.tmj");
  // Changes the copy in memory, not the file. The type now matches none of the four that have a
  // sound.
  data.properties["type"] = "Cloud Castle";
  t.tree().change_screen(game::map_level::create(data, t.renderer()));
  EXPECT_TRUE(
      t.tree().find_as<game::IngameBackgroundFX>("IngameBackgroundFX")->current_sound().empty());
}

TEST(FarmLevels, CloudLayersDriftLeftAtTheirOwnSpeeds) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  std::string error;
  ASSERT_TRUE(game::open_level_preview(t.game(), "GameLevel/Levels/NatureField.tmj", error))
      << error;
  const auto* background = t.tree().find_as<game::Background>("Background");
  std::vector<float> before;
  // The offsets are taken first because the check is on the distance moved, wherever a layer
  // happens to start.
  for (std::size_t i = 0; i < 4; ++i) before.push_back(background->layer(i).offset());
  t.frames(30);  // half a second
  // Pixels per second for each layer. Drifting left lowers the offset, so before minus after is
  // positive: the second layer should have moved 20 * 0.5 = 10 pixels.
  const float expected[] = {16.0f, 20.0f, 14.0f, 14.0f};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(before[i] - background->layer(i).offset(), expected[i] * 0.5f, 0.01f)
        << game::Background::cloud_layers[i].name;
}

TEST(FarmLevels, BodyRestsOnAPaintedBlockAndFallsToTheBorderGroundAfterThePickaxe) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  auto data = read_level("GameLevel/Levels/OceanView.tmj");
  data.layers[0].cells.clear();  // no ground of its own: only the border's ground row is below
  // Set before the level is created, so the farm id is already there when the screen comes up.
  t.game().get_global().farm_id = "farm-1";
  t.tree().change_screen(game::map_level::create(data, t.renderer()));
  auto* level = dynamic_cast<game::map_level*>(t.tree().current_screen());
  auto* placer = t.tree().find_as<game::BlockTilesPlacing>("BlockTilesPlacing");

  // The centre of cell (10, 30) is (336, 976), and the top edge of that block lies at y = 960.
  const engine::Vec2 block_centre{10 * 32 + 16, 30 * 32 + 16};
  t.tree().dispatch_input(
      engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, block_centre));
  game::PlacingObjectTiles mud;
  mud.name = "Mud Tiles";
  mud.quantity = 5;
  mud.tile_layer_index = 1;
  placer->place_block(mud);
  ASSERT_TRUE(level->tile_map().is_solid({10, 30}));

  // The body starts in the block's own column, well above it. Its box is 20 pixels high, so it
  // should come to rest with its centre at 960 - 10 = 950.
  engine::Body box = level->physics_world().create_body(
      {engine::BodyType::Dynamic, {block_centre.x, 200.0f}, true, 1.0f, 0.0f, nullptr});
  box.add_box({20.0f, 20.0f});
  t.frames(180);
  EXPECT_NEAR(box.position().y, 30 * 32 - 10.0f, 1.0f) << "resting on the block";
  EXPECT_TRUE(box.on_ground());

  // The pointer has not moved since the block was put down, so this takes away the same cell and
  // the body loses its support.
  placer->remove_block();
  t.frames(240);
  // The border's ground row has its surface at y = 1423; half the box above that is 1413.
  EXPECT_NEAR(box.position().y, 1423.0f - 10.0f, 1.0f) << "on the border's ground row";
  EXPECT_TRUE(box.on_ground());

  // The walls hold a body pushed against them.
  box.set_velocity({-2000.0f, 0.0f});
  t.frames(60);
  // The wall's inner face is at x = 1, and half the box keeps the centre 10 pixels further in. At
  // 2000 pixels per second the 325 pixels from 336 are covered well within the 60 frames.
  EXPECT_NEAR(box.position().x, 1.0f + 10.0f, 1.0f);
}

TEST(FarmLevels, TheCatalogsTileItemsPaintTheTileSetsMudAndWall) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  std::string error;
  ASSERT_TRUE(game::open_level_preview(t.game(), "GameLevel/Levels/MountainGreen.tmj", error))
      << error;
  auto& registry = t.game().registry();
  const auto mud = registry.load_as<game::PlacingObjectTiles>("Catalog/Tiles/MudTiles.json");
  const auto wall = registry.load_as<game::PlacingObjectTiles>("Catalog/Tiles/WallBackground.json");
  ASSERT_TRUE(mud && wall);
  mud->quantity = 3;
  wall->quantity = 3;
  auto* placer = t.tree().find_as<game::BlockTilesPlacing>("BlockTilesPlacing");
  const auto& map = *t.tree().find_as<engine::TileMap>("TileMapLevel");
  // Moves the pointer to the centre of a cell; it must run before place_block, which takes the
  // item but no position.
  auto point_at = [&](Cell c) {
    t.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, map.cell_center(c)));
  };
  point_at({4, 20});
  placer->place_block(*mud);
  point_at({8, 20});
  placer->place_block(*wall);

  // The layers come from the items themselves, so the checks below look where each item says it
  // paints.
  const int mud_layer = static_cast<int>(mud->tile_layer_index);
  const int wall_layer = static_cast<int>(wall->tile_layer_index);
  EXPECT_EQ(map.tile_set().terrain_sets()[static_cast<std::size_t>(mud->terrain_set_index)].name,
            "Mud");
  EXPECT_TRUE(map.tile_bool(mud_layer, {4, 20}, "can_place_plants")) << "seeds stand on mud";
  EXPECT_TRUE(map.is_solid({4, 20}));
  EXPECT_TRUE(map.has_tile(wall_layer, {8, 20}));
  EXPECT_FALSE(map.tile_bool(wall_layer, {8, 20}, "can_place_plants"));
  EXPECT_FALSE(map.is_solid({8, 20})) << "animals walk in front of a background wall";
}
