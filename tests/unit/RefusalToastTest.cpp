/*
 * Plays refused placements, removals and uses on a small farm map, and checks that a toast names
 * the reason and that a refused tap takes no item. The fixture builds a whole game with a strip of
 * mud; its helpers turn cells into pointer input and run the frames that handle it. A test fills
 * an inventory grid, presses Use to enter use mode, then taps or sweeps over cells. The table test
 * builds the game anew for each case, so no planted cell or running toast carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingPlants.h"
#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/TilesInventoryGrid.h"
#include "GUI/Toast.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/PlantsPlacing.h"
#include "TestGame.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

namespace {

using engine::Cell;
using engine::PointerEvent;
using engine::Vec2;

// Mud on layer 1 of the small test map, row 2 from x = 1 to 4; row 3 and (0, 0) are the map's
// own terrain; (4, 0) is open sky.
const std::vector<Cell> mud_cells{{1, 2}, {2, 2}, {3, 2}, {4, 2}};

class RefusalToastTest : public ::testing::Test {
 public:
  // A fresh game in a fresh folder, on the map with its mud and the inventory open.
  void SetUp() override {
    // The old game goes before its folder does, so that it never runs on a deleted one; on the
    // first call there is none and this does nothing.
    t.reset();
    dir = std::make_unique<test::TempDir>();
    t = std::make_unique<test::TestGame>(dir->path());
    t->game().get_global().farm_id = "farm-1";
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    ASSERT_TRUE(data) << error;
    t->tree().change_screen(game::map_level::create(*data, t->renderer()));
    t->frames(1);
    level().tile_map().paint_terrain(1, mud_cells, 0, 0);
    t->find("InventoryLayer")->show();
  }

  // Looked up from the current screen on every call, so it follows the new level after SetUp()
  // runs again. A reference kept from before that call dangles.
  game::FarmLevelContext& level() { return game::map_level::of(*t->tree().current_screen()); }
  game::Toast& toast() { return t->game().toast(); }
  std::shared_ptr<game::ItemDefinition> item(const std::string& path) {
    return t->game().registry().load(path);
  }
  // The middle of a cell of 32 by 32 units: (4, 0) gives (144, 16) and (1, 2) gives (48, 80).
  static Vec2 at(Cell c) { return {c.x * 32.0f + 16.0f, c.y * 32.0f + 16.0f}; }
  // Sends one step of a drag and runs two frames, so that each step is handled before the next is
  // pushed.
  void pointer(PointerEvent::Type type, Cell c) {
    t->tree().push_input(engine::InputEvent::make_pointer(type, at(c), true));
    t->frames(2);
  }
  // Taps a cell, and lets the toast of an earlier tap go first.
  void tap(Cell c) {
    t->tap(at(c));
    t->seconds(game::Toast::burst_gap);
  }

  // Declared before the game, so destroyed after it: the folder outlasts the game that uses it.
  std::unique_ptr<test::TempDir> dir;
  std::unique_ptr<test::TestGame> t;
};

TEST_F(RefusalToastTest, EveryRefusedPlacementOrRemovalSaysWhy) {
  struct Case {
    const char* what;
    // Fills the grid's slot 0; returns the grid to use.
    std::function<game::InventoryGrid&(RefusalToastTest&)> give;
    // Taps made first, whose toasts pass.
    std::vector<Cell> before;
    Cell cell;
    const char* toast;
  };
  // Makes a giver of n seeds. The count decides the reason: with seeds(1), the tap on (1, 2)
  // plants the only seed, so the next tap on (2, 2), free mud, is refused for the empty slot and
  // not for the ground.
  const auto seeds = [](int n) {
    return [n](RefusalToastTest& f) -> game::InventoryGrid& {
      f.level().plants_grid().plants_add_item(f.item("Catalog/Plants/LettuceSeed.json"), n);
      return f.level().plants_grid();
    };
  };
  const auto fences = [](RefusalToastTest& f) -> game::InventoryGrid& {
    f.level().decorations_grid().decorations_add_item(
        f.item("Catalog/Decorations/WoodenFence.json"), 5);
    return f.level().decorations_grid();
  };
  const auto mud = [](RefusalToastTest& f) -> game::InventoryGrid& {
    f.level().tiles_grid().tiles_add_item(f.item("Catalog/Tiles/MudTiles.json"), 5);
    return f.level().tiles_grid();
  };
  // The removal tools, each in slot 0 of its grid.
  const auto pickaxe = [](RefusalToastTest& f) -> game::InventoryGrid& {
    f.level().tiles_grid().tiles_add_item(f.item("Catalog/Tiles/Pickaxe.json"), 1);
    return f.level().tiles_grid();
  };
  const auto slasher = [](RefusalToastTest& f) -> game::InventoryGrid& {
    f.level().plants_grid().plants_add_item(f.item("Catalog/Plants/PlantSlasher.json"), 1);
    return f.level().plants_grid();
  };
  const auto hammer = [](RefusalToastTest& f) -> game::InventoryGrid& {
    f.level().decorations_grid().decorations_add_item(
        f.item("Catalog/Decorations/HammerRemove.json"), 1);
    return f.level().decorations_grid();
  };
  const std::vector<Case> cases{
      {"a seed in the sky", seeds(5), {}, {4, 0}, "Seeds grow on mud tiles"},
      {"a seed on the farm's own ground", seeds(5), {}, {1, 3}, "Seeds grow on mud tiles"},
      {"a seed where a plant grows", seeds(5), {{1, 2}}, {1, 2}, "A plant already grows here"},
      {"a seed after the last one", seeds(1), {{1, 2}}, {2, 2}, "No item left in this slot"},
      {"a fence off mud", fences, {}, {4, 0}, "Decorations stand on mud tiles"},
      {"a fence on a fence", fences, {{3, 2}}, {3, 2}, "A decoration already stands here"},
      {"feed on the farm's own ground",
       [](RefusalToastTest& f) -> game::InventoryGrid& {
         f.level().resources_grid().resources_add_item(f.item("Catalog/Feed/CoopsFeed.json"), 5);
         return f.level().resources_grid();
       },
       {},
       {2, 3},
       "This spot is taken: put the feed on free ground"},
      {"a block on the farm's own ground", mud, {}, {0, 0}, "This cell is already taken"},
      {"a block on a block", mud, {{4, 1}}, {4, 1}, "This cell is already taken"},
      {"an animal on the farm's own ground",
       [](RefusalToastTest& f) -> game::InventoryGrid& {
         f.level().animals_grid().animals_add_item(f.item("Catalog/Animals/Chicken.json"), 2);
         return f.level().animals_grid();
       },
       {},
       {3, 3},
       "This cell is already taken"},
      {"the pickaxe where no block lies", pickaxe, {}, {2, 1}, "No block here to break"},
      {"the pickaxe on a block a plant grows on",
       [pickaxe](RefusalToastTest& f) -> game::InventoryGrid& {
         // The plant is set through the placing code itself, and the seed never enters a grid.
         // place_plants() is given no cell, so the motion before it brings the pointer to (1, 2).
         auto seed =
             f.t->game().registry().load_as<game::PlacingPlants>("Catalog/Plants/LettuceSeed.json");
         seed->quantity = 1;
         f.t->tree().dispatch_input(
             engine::InputEvent::make_pointer(PointerEvent::Type::Motion, at({1, 2})));
         EXPECT_TRUE(f.level().plants_placing().place_plants(seed));
         f.level().plants_placing().plant_just_planted = false;
         return pickaxe(f);
       },
       {},
       {1, 2},
       "A plant grows on this block"},
      {"the slasher where no plant grows", slasher, {}, {2, 2}, "No plant here to cut"},
      {"the hammer where no decoration stands",
       hammer,
       {},
       {2, 2},
       "No decoration here to take away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // gtest has run SetUp() once already; this call gives each case, the first too, a game of its
    // own.
    SetUp();
    game::InventoryGrid& grid = c.give(*this);
    grid.use_pressed();
    // Use itself must be accepted here, so that the refusal under test comes from the tap on the
    // cell.
    ASSERT_TRUE(grid.use_mode_active);
    for (const Cell b : c.before) tap(b);
    // Read after the earlier taps, which may spend items: with five fences and one placed first,
    // the refused tap must leave what that placing left.
    const auto held = grid.get_inventory_data();
    // Tapped through the game and not through tap(), whose wait afterwards could let the toast
    // pass before it is read.
    t->tap(at(c.cell));
    EXPECT_EQ(toast().current(), c.toast);
    EXPECT_EQ(grid.get_inventory_data(), held) << "a refusal takes nothing";
  }
}

TEST_F(RefusalToastTest, UseRefusesAnEmptySlotAndACropWithAReason) {
  auto& plants = level().plants_grid();
  plants.use_pressed();
  EXPECT_FALSE(plants.use_mode_active);
  EXPECT_EQ(toast().current(), "No item left in this slot");
  t->seconds(game::Toast::shown_seconds);
  plants.plants_add_item(item("Catalog/Plants/CarrotCrop.json"), 300, true);
  plants.use_pressed();
  EXPECT_FALSE(plants.use_mode_active);
  EXPECT_EQ(toast().current(), "This is for selling, not for the farm");
}

TEST_F(RefusalToastTest, ABurstOfOneRefusalShowsOnceAndAPressThatPlantedSweepsOnQuietly) {
  auto& plants = level().plants_grid();
  plants.plants_add_item(item("Catalog/Plants/LettuceSeed.json"), 10);
  plants.use_pressed();
  // A held press over the sky, then onto the mud: one toast for the whole sweep.
  pointer(PointerEvent::Type::Press, {4, 0});
  pointer(PointerEvent::Type::Motion, {5, 0});
  // The press is still held over the sky while this time passes. Had the repeated refusals renewed
  // the toast, it would still be showing after its normal time.
  t->seconds(game::Toast::shown_seconds + 0.5);
  EXPECT_EQ(toast().current(), "") << "asked again every other frame, it showed once";
  pointer(PointerEvent::Type::Motion, {1, 2});
  pointer(PointerEvent::Type::Motion, {2, 2});
  pointer(PointerEvent::Type::Release, {2, 2});
  EXPECT_EQ(level().plants_placing().occupied_cells.size(), 2u);

  // Planted first, the press goes on over a planted cell and the sky without a word.
  t->seconds(game::Toast::shown_seconds);
  // This press plants on (3, 2) first, the third cell, which is what keeps the two refusals after
  // it quiet.
  pointer(PointerEvent::Type::Press, {3, 2});
  pointer(PointerEvent::Type::Motion, {2, 2});
  pointer(PointerEvent::Type::Motion, {4, 0});
  EXPECT_EQ(toast().current(), "");
  pointer(PointerEvent::Type::Release, {4, 0});
  EXPECT_EQ(level().plants_placing().occupied_cells.size(), 3u);

  // A new press speaks again.
  pointer(PointerEvent::Type::Press, {2, 2});
  EXPECT_EQ(toast().current(), "A plant already grows here");
}

}  // namespace
