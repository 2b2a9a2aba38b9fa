/*
 * Plays taps on a farm whose inventory grid is in use mode and checks the outcome in the save's
 * records and the toast text. Each case builds a new game with a floored level, stocks a grid,
 * presses its use button, takes a count, sends pointer events and counts again. The first test
 * crosses kinds of item with paces of tapping; the second taps where an animal stands. Cells are
 * turned into frame positions through the level's tile map, so the camera has to be set before
 * anything is tapped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "FlooredLevel.h"
#include "GUI/AnimalPopUpBoard.h"
#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/TilesInventoryGrid.h"
#include "GUI/Toast.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/DecorationPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "TestGame.h"
#include "engine/core/Timer.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/TouchArea.h"

namespace {

using engine::Cell;
using engine::PointerEvent;
using engine::Vec2;

// The id is set in the game's global state and is also the key of the record lookups, so both have
// to use this one constant.
constexpr const char* farm = "farm-pace";
// With tiles of 32 units the floor's top edge lies at y = 40 * 32 = 1280, and the tapped cells are
// in row 39.
constexpr int floor_row = 40;

// Ten taps in use mode on ten cells side by side over the floor, seen at the farm's opening
// zoom of 2 x, at the paces a player (or a loaded machine's frames) gives them.
class TapPaceTest : public ::testing::Test {
 public:
  // Can be called repeatedly in one test: each call throws the previous game away, so no records,
  // toast or grid contents carry over. References taken from level() before the call are dead
  // after it.
  void enter() {
    // The old game goes first, while its data folder still exists; replacing the folder deletes it
    // from disk.
    t.reset();
    dir = std::make_unique<test::TempDir>();
    t = std::make_unique<test::TestGame>(dir->path());
    t->game().get_global().farm_id = farm;
    std::string error;
    auto data = test::floored_nature_field(floor_row, &error);
    ASSERT_TRUE(data) << error;
    t->tree().change_screen(game::map_level::create(*data, t->renderer()));
    t->frames(1);
    // Columns 5 to 14 span x = 160 to 480, so 320 is their middle. At 2 x the ten cells cover 640
    // units of the frame.
    level().camera().look_at({320.0f, floor_row * 32.0f}, 2.0f);
  }
  game::FarmLevelContext& level() { return game::map_level::of(*t->tree().current_screen()); }
  std::shared_ptr<game::ItemDefinition> item(const std::string& path) {
    return t->game().registry().load(path);
  }
  game::Saveloadmanager& store() { return t->game().saveloadmanager(); }
  // The cells tapped, in the row over the floor, all on the frame.
  static std::vector<Cell> row() {
    std::vector<Cell> cells;
    for (int x = 5; x < 15; ++x) cells.push_back({x, floor_row - 1});
    return cells;
  }
  // Worked out anew for each event, so the position follows the camera as it is at that moment.
  Vec2 at(Cell c) { return level().tile_map().to_frame(level().tile_map().cell_center(c)); }
  void point_at(Cell c) {
    // Dispatched at once instead of queued, because the callers use the placer straight afterwards
    // without running a frame.
    t->tree().dispatch_input(engine::InputEvent::make_pointer(PointerEvent::Type::Motion, at(c)));
  }
  // Mud painted by the block placer, as a use of the tiles slot does.
  void paint_mud() {
    auto mud =
        t->game().registry().load_as<game::PlacingObjectTiles>("Catalog/Tiles/MudTiles.json");
    // More than the ten cells need, so the stock cannot be what stops a placement.
    mud->quantity = 100;
    for (const Cell c : row()) {
      point_at(c);
      level().block_tiles_placing().place_block(*mud);
      // Lowered by hand, as this loop runs no frames between one placement and the next.
      level().block_tiles_placing().tiles_just_placed = false;
    }
  }
  void push(PointerEvent::Type type, Cell c) {
    // The last argument is the button's state: down for a press, up for a release.
    t->tree().push_input(
        engine::InputEvent::make_pointer(type, at(c), type != PointerEvent::Type::Release));
  }

  // Declared before the game, so it is destroyed after it and the folder outlives its user.
  std::unique_ptr<test::TempDir> dir;
  std::unique_ptr<test::TestGame> t;
};

TEST_F(TapPaceTest, EveryTapPlacesOrRemovesAtEveryPaceForEveryKind) {
  struct Kind {
    const char* what;
    // Readies the farm and fills slot 0 of the grid it returns.
    std::function<game::InventoryGrid&(TapPaceTest&)> give;
    // What the farm holds of the kind: the save's records.
    std::function<std::size_t(TapPaceTest&)> count;
    // The signed difference expected after ten taps: 10 for items that place, -10 for tools that
    // remove.
    int change;
  };
  struct Pace {
    const char* what;
    int held_frames;  // from the press to its release; -1: in the press's frame
    int gap_frames;   // from a release to the next press; -1: in the release's frame
  };
  // Makes a counter out of one of the store's list getters. The member pointer is captured by
  // value, since the returned function outlives this call.
  const auto records = [](const nlohmann::json& (game::Saveloadmanager::*list)(const std::string&)
                              const) {
    return [list](TapPaceTest& f) { return (f.store().*list)(farm).size(); };
  };
  const auto blocks = records(&game::Saveloadmanager::get_saved_blocks_data);
  const auto crops = records(&game::Saveloadmanager::get_saved_crop_data);
  const auto decorations = records(&game::Saveloadmanager::get_saved_decoration_data);
  const std::vector<Kind> kinds{
      {"mud tiles",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         // Twenty for ten taps, so running out cannot hide a lost or doubled tap.
         f.level().tiles_grid().tiles_add_item(f.item("Catalog/Tiles/MudTiles.json"), 20);
         return f.level().tiles_grid();
       },
       blocks, 10},
      {"the pickaxe",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         // The mud gives the pickaxe ten blocks to remove. It is painted before the starting count
         // is taken, so that count includes it. A single pickaxe has to last for all ten taps.
         f.paint_mud();
         f.level().tiles_grid().tiles_add_item(f.item("Catalog/Tiles/Pickaxe.json"), 1);
         return f.level().tiles_grid();
       },
       blocks, -10},
      {"seeds",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         f.paint_mud();
         f.level().plants_grid().plants_add_item(f.item("Catalog/Plants/LettuceSeed.json"), 20);
         return f.level().plants_grid();
       },
       crops, 10},
      {"the slasher",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         // Builds up what the slasher needs: mud first, then a crop on each mud cell, so ten crops
         // are there to be cut.
         f.paint_mud();
         auto seed =
             f.t->game().registry().load_as<game::PlacingPlants>("Catalog/Plants/LettuceSeed.json");
         seed->quantity = 100;
         for (const Cell c : row()) {
           f.point_at(c);
           f.level().plants_placing().place_plants(seed);
           f.level().plants_placing().plant_just_planted = false;
         }
         f.level().plants_grid().plants_add_item(f.item("Catalog/Plants/PlantSlasher.json"), 1);
         return f.level().plants_grid();
       },
       crops, -10},
      {"fences",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         f.paint_mud();
         f.level().decorations_grid().decorations_add_item(
             f.item("Catalog/Decorations/WoodenFence.json"), 20);
         return f.level().decorations_grid();
       },
       decorations, 10},
      {"feed",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         f.level().resources_grid().resources_add_item(f.item("Catalog/Feed/CoopsFeed.json"), 20);
         return f.level().resources_grid();
       },
       records(&game::Saveloadmanager::get_saved_feed_data), 10},
      {"chickens",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         f.level().animals_grid().animals_add_item(f.item("Catalog/Animals/Chicken.json"), 20);
         return f.level().animals_grid();
       },
       records(&game::Saveloadmanager::get_saved_animal_data), 10},
  };
  // At 60 frames a second the first pace is 2 + 5 = 7 frames, about 0.12 s a tap. In the second, a
  // release and the next press are queued with no frame between them. In the third, all twenty
  // events are queued before a frame runs.
  const std::vector<Pace> paces{
      {"0.12 s apart", 2, 5},
      {"the next press in the release's frame", 3, -1},
      {"all ten in one frame", -1, -1},
  };
  for (const Kind& k : kinds) {
    for (const Pace& p : paces) {
      SCOPED_TRACE(std::string(k.what) + ", " + p.what);
      // A new farm for each pairing of kind and pace, 7 x 3 = 21 in all, so no cell is already
      // filled or emptied by an earlier pace.
      enter();
      game::InventoryGrid& grid = k.give(*this);
      grid.use_pressed();
      ASSERT_TRUE(grid.use_mode_active);
      t->frames(1);
      // Taken after the grid is stocked and in use mode, so mud or crops laid as preparation do
      // not count as a change.
      const std::size_t before = k.count(*this);
      for (const Cell c : row()) {
        push(PointerEvent::Type::Press, c);
        if (p.held_frames >= 0) t->frames(p.held_frames);
        push(PointerEvent::Type::Release, c);
        if (p.gap_frames >= 0) t->frames(p.gap_frames);
      }
      // Lets queued input be handled before the count; at the one-frame pace nothing has been
      // processed until here.
      t->frames(2);
      // Converted to int before subtracting, because the removing tools lower the count and an
      // unsigned difference would wrap.
      EXPECT_EQ(static_cast<int>(k.count(*this)) - static_cast<int>(before), k.change);
      EXPECT_EQ(t->game().toast().current(), "") << "nothing was refused";
    }
  }
}

// A chicken standing on the mud takes no press while a grid is in use mode: a tap on its feet
// puts the held item on the mud cell under them, or says why not.
TEST_F(TapPaceTest, ATapOnAnAnimalInUseModeGoesToTheHeldItem) {
  struct Case {
    const char* what;
    std::function<game::InventoryGrid&(TapPaceTest&)> give;
    // Placed: the save's records of the kind grow by one; else this refusal shows.
    std::function<std::size_t(TapPaceTest&)> count;
    // Null when the item must be placed; otherwise the exact toast text, and the count must then
    // stay as it was.
    const char* refusal;
  };
  const std::vector<Case> cases{
      {"a fence",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         f.level().decorations_grid().decorations_add_item(
             f.item("Catalog/Decorations/WoodenFence.json"), 5);
         return f.level().decorations_grid();
       },
       [](TapPaceTest& f) { return f.store().get_saved_decoration_data(farm).size(); }, nullptr},
      {"a seed",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         f.level().plants_grid().plants_add_item(f.item("Catalog/Plants/LettuceSeed.json"), 5);
         return f.level().plants_grid();
       },
       [](TapPaceTest& f) { return f.store().get_saved_crop_data(farm).size(); }, nullptr},
      {"a block",
       [](TapPaceTest& f) -> game::InventoryGrid& {
         f.level().tiles_grid().tiles_add_item(f.item("Catalog/Tiles/MudTiles.json"), 5);
         return f.level().tiles_grid();
       },
       [](TapPaceTest& f) { return f.store().get_saved_blocks_data(farm).size(); },
       "Too close to an animal to place a block"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter();
    paint_mud();
    auto chicken =
        t->game().registry().load_as<game::PlacingAnimal>("Catalog/Animals/Chicken.json");
    chicken->quantity = 1;
    // Two rows above the mud in row 39 and within its columns 5 to 14, so the chicken drops onto
    // the mud.
    const Cell over{9, floor_row - 3};
    point_at(over);
    level().animals_placing().place_animals(chicken);
    level().animals_placing().animal_just_placed = false;
    game::AnimalAbstract* animal = nullptr;
    // The placer's children may include other nodes, so the animal is picked out by its type.
    for (const auto& child : level().animals_placing().children())
      if (auto* a = dynamic_cast<game::AnimalAbstract*>(child.get())) animal = a;
    ASSERT_NE(animal, nullptr);
    // With the wander timer stopped and no direction set, the chicken is kept from strolling away
    // from the mud while it falls and while the case runs.
    animal->wander_timer().stop();
    animal->direction = {};
    // Waits at most 600 frames, ten seconds of game time, so a chicken that never lands fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 600 && !animal->on_ground(); ++i) t->frames(1);
    ASSERT_TRUE(animal->on_ground());
    // Its feet, on the mud's top row of pixels.
    const Vec2 feet{animal->global_position().x, (floor_row - 1) * 32.0f + 2.0f};
    // Without this the case could pass for the wrong reason: a tap that misses the animal's touch
    // area would reach the ground anyway.
    ASSERT_TRUE(animal->tap_area().rect().contains(feet));
    game::InventoryGrid& grid = c.give(*this);
    grid.use_pressed();
    t->frames(1);
    const std::size_t before = c.count(*this);
    // The feet are in world units while tap() takes a point on the frame, hence the conversion.
    t->tap(animal->to_frame(feet));
    // Neither of the animal's own answers to a press may show: no drag begun and no board opened.
    EXPECT_FALSE(animal->is_dragging);
    EXPECT_FALSE(animal->pop_up_board().is_visible_in_tree());
    if (c.refusal == nullptr) {
      EXPECT_EQ(c.count(*this), before + 1);
    } else {
      EXPECT_EQ(c.count(*this), before);
      EXPECT_EQ(t->game().toast().current(), c.refusal);
    }
  }
}

}  // namespace
