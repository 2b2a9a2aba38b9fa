/*
 * Drives the inventory grids through a running test game, first as displays and then as tools on a
 * farm. The display tests hand item definitions to a grid, or press and drag its slots, and read
 * back the label, the icon, the tips board and the inventory file. The use-mode tests start a
 * level with a short tile inventory, enter use mode by taps, and count the block records saved for
 * the farm, which tells whether a press placed or removed something. Pushed pointer input is
 * followed by frames before its result is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/CancleFunctionContainer.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/TilesInventoryGrid.h"
#include "GUI/Toast.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "InterfaceFixture.h"
#include "Music/SoundAssets.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

using engine::PointerEvent;
using engine::Vec2;
using game::InventoryGrid;
using game::InventorySlot;

namespace {

// The grids are looked up by name, so enter() has to run in SetUp before a test body asks for one.
class SlotDisplayTest : public test::InterfaceFixture {
 protected:
  void SetUp() override { enter(); }
  // Both the lookup and the slot are dereferenced unchecked, so the name must be that of a grid
  // which exists after enter().
  InventorySlot& first_slot(const char* grid) { return *t.find<InventoryGrid>(grid)->slots()[0]; }
};

// Each case puts one definition into the first slot of its grid, checks label and icon, and
// empties the slot again, so the next case on the same grid starts clean.
TEST_F(SlotDisplayTest, EachSlotClassShowsItsOwnTypes) {
  struct Case {
    const char* grid;
    std::function<std::shared_ptr<game::ItemDefinition>()> make;
    const char* text;  // null: the text stays hidden
    bool picture;
  };
  // Returns a maker rather than an item: the arguments are copied into the inner lambda, and the
  // definition is built only when its case runs.
  const auto plant = [](const char* type, std::int64_t q, std::int64_t w) {
    return [=] {
      auto p = item<game::PlacingPlants>("P", type, q);
      p->weight = w;
      p->planttexture = "Plants/Carrot/Seed.svg";
      return std::static_pointer_cast<game::ItemDefinition>(p);
    };
  };
  const auto tile = [](const char* type) {
    return [=] {
      auto p = item<game::PlacingObjectTiles>("T", type, 7);
      p->tilestexture = "Tiles/MudTiles.svg";
      return std::static_pointer_cast<game::ItemDefinition>(p);
    };
  };
  const auto produce = [](const char* type) {
    return [=] {
      auto p = item<game::ResourcesProduce>("R", type, 4);
      p->producing_item_texture = "Produce/Egg.svg";
      return std::static_pointer_cast<game::ItemDefinition>(p);
    };
  };
  const auto animal = [] {
    auto p = item<game::PlacingAnimal>("A", "Bugs", 2);
    p->animaltexture = "Animals/Chicken/Icon.svg";
    return std::static_pointer_cast<game::ItemDefinition>(p);
  };
  const auto deco = [](const char* type) {
    return [=] {
      auto p = item<game::PlacingDecoration>("D", type, 3);
      p->decotexture = "Decorations/LampPost/Icon.svg";
      return std::static_pointer_cast<game::ItemDefinition>(p);
    };
  };
  // The type decides what is shown. "HarvestCrops" with quantity 0 and weight 350 reads "350g",
  // while "Fruits" reads its count, "12". The three tools, "Plant Slasher", "Pickaxe" and
  // "HammerRemove", keep their picture but hide the amount. "Some Other" is a type the resources
  // grid does not show, so it gets neither text nor picture, though it has a quantity of 4 and a
  // texture.
  const std::vector<Case> cases{
      {"PlantsInventoryGrid", plant("Fruits", 12, 0), "12", true},
      {"PlantsInventoryGrid", plant("HarvestCrops", 0, 350), "350g", true},
      {"PlantsInventoryGrid", plant("Plant Slasher", 1, 0), nullptr, true},
      {"TilesInventoryGrid", tile("Wall Background"), "7", true},
      {"TilesInventoryGrid", tile("Pickaxe"), nullptr, true},
      {"ResourcesInventoryGrid", produce("Resources Food"), "4", true},
      {"ResourcesInventoryGrid", produce("Some Other"), nullptr, false},
      {"AnimalsInventoryGrid", animal, "2", true},
      {"DecorationsInventoryGrid", deco("Furnitures"), "3", true},
      {"DecorationsInventoryGrid", deco("HammerRemove"), nullptr, true},
  };
  for (const Case& c : cases) {
    InventorySlot& slot = first_slot(c.grid);
    const auto definition = c.make();
    slot.set_stats(definition);
    // Names the grid and the type in a failure, as all the cases share the same expectations.
    SCOPED_TRACE(std::string(c.grid) + " " + definition->type);
    EXPECT_EQ(slot.quantity_label->visible(), c.text != nullptr);
    if (c.text != nullptr) {
      EXPECT_EQ(slot.quantity_label->text(), c.text);
    }
    EXPECT_EQ(slot.icon->texture() != nullptr, c.picture);
    // Emptying has to undo all of it: the label is hidden, its text goes back to "0" and the
    // texture is dropped, so nothing of the old item can show up with the next one.
    slot.set_stats(nullptr);
    EXPECT_FALSE(slot.quantity_label->visible());
    EXPECT_EQ(slot.quantity_label->text(), "0");
    EXPECT_EQ(slot.icon->texture(), nullptr);
  }
}

TEST_F(SlotDisplayTest, APressMakesTheSlotCurrentAndShowsOrHidesTheTips) {
  auto& grid = *t.find<game::PlantsInventoryGrid>("PlantsInventoryGrid");
  auto seed = item<game::PlacingPlants>("Carrot Seed", "Vegetables");
  seed->sellingprice = 0.05;
  seed->description = "Orange and crunchy.";
  grid.plants_add_item(seed, 3);
  // The layer is shown and the tab chosen first, so that the slots are on the screen when they are
  // tapped.
  t.find("InventoryLayer")->show();
  t.tap_node("PlantsTab");
  t.tap_node("PlantsInventoryGrid/Slot0");
  EXPECT_TRUE(heard(game::sounds::menu_selection));
  auto& tips = *t.find<game::ItemInfoTipsBoard>("ItemInfoTipsBoard");
  EXPECT_TRUE(tips.visible());
  EXPECT_EQ(tips.name_label().text(), "Carrot Seed");
  EXPECT_EQ(tips.price_label().text(), "0.05");
  EXPECT_EQ(tips.description_label().text(), "Orange and crunchy.");
  // Slot2 is empty, as only one stack was added. It still becomes the current slot, and having no
  // item to describe it hides the tips.
  t.tap_node("PlantsInventoryGrid/Slot2");
  EXPECT_EQ(grid.current_inventory_index(), 2);
  EXPECT_FALSE(tips.visible());
}

TEST_F(SlotDisplayTest, ARemovalToolNeverShowsItsCountHoweverItArrives) {
  auto& grid = *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  auto pickaxe = item<game::PlacingObjectTiles>("Pickaxe", "Pickaxe");
  grid.tiles_add_item(pickaxe, 2);
  ASSERT_EQ(grid.slots()[0]->stats(), pickaxe);
  EXPECT_EQ(grid.slots()[0]->quantity_label->text(), "2");  // kept, for when it is shown
  EXPECT_FALSE(grid.slots()[0]->quantity_label->visible());
  // Asking for the amount outright must not uncover the label either.
  grid.slots()[0]->show_amount_text();
  EXPECT_FALSE(grid.slots()[0]->quantity_label->visible());
}

TEST_F(SlotDisplayTest, DraggingExchangesTwoStacksAndWritesNothing) {
  auto& grid = *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  auto mud = item<game::PlacingObjectTiles>("Mud", "Mud Tiles");
  auto wall = item<game::PlacingObjectTiles>("Wall", "Wall Background");
  grid.tiles_add_item(mud, 4);
  grid.tiles_add_item(wall, 9);
  // Taken after both adds, so a write by any of the three drags that changes the text shows in the
  // comparison at the end.
  const auto written = engine::read_file(dir.path() / "shared_tile_inventory.json");
  t.find("InventoryLayer")->show();
  // Both centres are read before the first event. The pointer goes down on the source, passes the
  // midpoint, reaches the target and is released there; the last argument of make_pointer is true
  // while the pointer is held and left out for the release.
  const auto drag = [&](const char* from, const char* to) {
    const Vec2 a = t.find(std::string("TilesInventoryGrid/") + from)->screen_rect()->center();
    const Vec2 b = t.find(std::string("TilesInventoryGrid/") + to)->screen_rect()->center();
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Press, a, true));
    t.tree().push_input(
        engine::InputEvent::make_pointer(PointerEvent::Type::Motion, (a + b) * 0.5f, true));
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Motion, b, true));
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Release, b));
    t.frames(1);
  };
  drag("Slot0", "Slot1");
  EXPECT_EQ(grid.slots()[0]->stats(), wall);
  EXPECT_EQ(grid.slots()[1]->stats(), mud);
  EXPECT_EQ(grid.slots()[0]->quantity_label->text(), "9");
  EXPECT_EQ(grid.current_inventory_index(), 0);  // the press made the dragged slot current
  // Dropping a stack on its own slot must leave it there and not lose it.
  drag("Slot1", "Slot1");
  EXPECT_EQ(grid.slots()[1]->stats(), mud);
  // Slot7 is empty, so the exchange becomes a move: Slot1 ends up with no item and a hidden label.
  // The current index stays at 1, because it follows the press and not the stack.
  drag("Slot1", "Slot7");
  EXPECT_EQ(grid.slots()[1]->stats(), nullptr);
  EXPECT_EQ(grid.slots()[7]->stats(), mud);
  EXPECT_FALSE(grid.slots()[1]->quantity_label->visible());
  EXPECT_EQ(grid.current_inventory_index(), 1);
  EXPECT_EQ(engine::read_file(dir.path() / "shared_tile_inventory.json"), written);
  // The drop target must be a slot of the same grid.
  EXPECT_FALSE(t.find<game::tiles_drag_and_drop>("TilesInventoryGrid/Slot3")
                   ->can_drop_data({}, engine::DragData{t.find("PlantsInventoryGrid/Slot3")}));
}

// The whole road on a level: the floating button, the wheel, the tiles tab, a slot, Use, taps on
// the farm, the cancel control.
class UseModeTest : public ::testing::Test {
 protected:
  // The farm whose saved blocks are counted. SetUp makes it the current farm before the level is
  // created, so placed blocks are recorded under this id.
  static constexpr const char* farm = "farm-1";
  // Declared before the game because t is built from its path; members are destroyed in reverse
  // order, so the game also goes before its directory.
  test::TempDir dir;
  test::TestGame t{dir.path()};
  std::shared_ptr<game::PlacingObjectTiles> mud;

  void SetUp() override {
    t.game().get_global().farm_id = farm;
    // Set before the level is created, so that its grid comes up with ten mud tiles in Slot0 and a
    // pickaxe in Slot1. Name and icon are left blank: the resource path is what identifies the
    // item.
    t.game().inventorymanager().shared_tile_inventory = {
        {"", "", 10, "Catalog/Tiles/MudTiles.json", 0},
        {"", "", 1, "Catalog/Tiles/Pickaxe.json", 0}};
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    // A fatal failure here in SetUp keeps the test body from running without a level.
    ASSERT_TRUE(data) << error;
    t.tree().change_screen(game::map_level::create(*data, t.renderer()));
    t.frames(1);
    // This is the same object the grid's stack uses: placing tiles lowers mud->quantity, and a
    // test can set it to change the stack.
    mud = t.game().registry().load_as<game::PlacingObjectTiles>("Catalog/Tiles/MudTiles.json");
  }
  // Gives the centre of a 32 by 32 cell, well away from its borders: cell(1, 0) is (48, 16).
  static Vec2 cell(int x, int y) { return {x * 32.0f + 16.0f, y * 32.0f + 16.0f}; }
  game::TilesInventoryGrid& grid() {
    return *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  }
  game::BlockTilesPlacing& placer() {
    return *t.find<game::BlockTilesPlacing>("BlockTilesPlacing");
  }
  std::size_t block_records() {
    return t.game().saveloadmanager().get_saved_blocks_data(farm).size();
  }
  // Goes the player's way through the interface instead of setting use_mode_active. A failed
  // ASSERT in here only leaves this helper, not the test that called it.
  void open_use_mode(const char* slot) {
    t.tap_node("FloatingButton");
    const Vec2 c = t.find("SelectionWheel")->screen_rect()->center();
    t.tap(c + Vec2{100.0f, -100.0f});  // the Inventory sector, upper right
    ASSERT_TRUE(t.find("InventoryLayer")->visible());
    t.tap_node("TilesTab");
    t.tap_node(std::string("TilesInventoryGrid/") + slot);
    t.tap_node("TilesInventoryGrid/UseButton");
    ASSERT_TRUE(grid().use_mode_active);
  }
};

TEST_F(UseModeTest, TapsPaintOneTileEachAndTheCancelControlEndsUseMode) {
  open_use_mode("Slot0");
  EXPECT_TRUE(t.find("CancleFunctionContainer")->visible());
  // Three new cells cost three tiles, 10 - 3 = 7. The repeated tap after them must cost nothing,
  // so the item, the label, the file and the three block records all have to agree below.
  for (int x = 1; x <= 3; ++x) t.tap(cell(x, 0));
  t.tap(cell(1, 0));  // painted already: refused by the placer
  t.tap_node("CancleFunctionContainer");
  EXPECT_FALSE(grid().use_mode_active);
  EXPECT_FALSE(t.find("CancleFunctionContainer")->visible());
  EXPECT_TRUE(t.find("InventoryPanel")->visible());
  EXPECT_EQ(mud->quantity, 7);
  EXPECT_EQ(grid().slots()[0]->quantity_label->text(), "7");
  EXPECT_EQ(block_records(), 3u);
  const auto records = game::Inventorymanager::read_records(
      engine::read_file(dir.path() / "shared_tile_inventory.json").value_or(""));
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0].quantity, 7);
  // Out of use mode a tap on the farm paints nothing.
  t.find("InventoryLayer")->hide();
  // With the layer hidden no panel covers the farm, so the count staying at 3 comes from use mode
  // having ended.
  t.tap(cell(4, 0));
  EXPECT_EQ(block_records(), 3u);
}

TEST_F(UseModeTest, AHeldSweepPaintsEveryCellItReachesUntilTheStackRunsOut) {
  // The quantity is changed behind the grid's back, so the label has to be refreshed by hand.
  mud->quantity = 6;
  grid().slots()[0]->show_amount_text();
  open_use_mode("Slot0");
  std::vector<int> removed;
  // Collects the slot index at each removal. The single 0 expected below means that the signal
  // fires once, when the stack runs out, and not again for the cells swept afterwards.
  auto c = grid().slots()[0]->item_removed.connect([&](int i) { removed.push_back(i); });
  t.tree().push_input(
      engine::InputEvent::make_pointer(PointerEvent::Type::Press, cell(0, 1), true));
  t.frames(2);
  // The sweep offers nine cells, six in this row and three in the next, against a stack of six, so
  // it ends with six records.
  for (int x = 1; x < 6; ++x) {
    t.tree().push_input(
        engine::InputEvent::make_pointer(PointerEvent::Type::Motion, cell(x, 1), true));
    t.frames(2);
  }
  for (int x = 0; x < 3; ++x) {  // the second row: the stack has one left
    t.tree().push_input(
        engine::InputEvent::make_pointer(PointerEvent::Type::Motion, cell(x, 2), true));
    t.frames(2);
  }
  t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Release, cell(2, 2)));
  t.frames(1);
  EXPECT_EQ(block_records(), 6u);
  EXPECT_EQ(removed, std::vector<int>{0});
  EXPECT_EQ(grid().slots()[0]->stats(), nullptr);
  EXPECT_TRUE(grid().use_mode_active);  // until cancelled
  // Use mode is still on here, but the emptied slot has nothing left to place.
  t.tap(cell(4, 0));
  EXPECT_EQ(block_records(), 6u);
}

TEST_F(UseModeTest, ThePickaxeRemovesOncePerPress) {
  // The blocks are laid through the placer directly. place_block() is given only the item, so the
  // hover motion dispatched before it says where the block goes.
  for (int x = 1; x <= 2; ++x) {
    t.tree().dispatch_input(
        engine::InputEvent::make_pointer(PointerEvent::Type::Motion, cell(x, 0)));
    placer().place_block(*mud);
  }
  // No press or release belonged to these direct calls, so the flag is cleared by hand before the
  // pickaxe is taken up.
  placer().tiles_just_placed = false;
  ASSERT_EQ(block_records(), 2u);
  open_use_mode("Slot1");
  // One press is good for one removal: the count goes from 2 to 1 at the first cell and stays
  // there while the pointer is held over the second. Only the release and a fresh tap bring it to
  // 0.
  t.tree().push_input(
      engine::InputEvent::make_pointer(PointerEvent::Type::Press, cell(1, 0), true));
  t.frames(3);
  t.tree().push_input(
      engine::InputEvent::make_pointer(PointerEvent::Type::Motion, cell(2, 0), true));
  t.seconds(0.5);  // held over the second block: nothing more
  EXPECT_EQ(block_records(), 1u);
  t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Release, cell(2, 0)));
  t.frames(1);
  t.tap(cell(2, 0));
  EXPECT_EQ(block_records(), 0u);
  // Two removals have not used up the pickaxe, although its stack is just 1.
  EXPECT_EQ(grid().slots()[1]->stats()->type, "Pickaxe");
}

TEST_F(UseModeTest, APressInTheLetterboxSaysItIsOffTheScreenThoughTheZoomedWorldGoesOn) {
  open_use_mode("Slot0");
  game::map_level::of(grid()).camera().look_at({320.0f, 300.0f}, 2.0f);
  const float y = 500.0f;
  t.tap({630.0f, y});  // the frame's last column: placed
  ASSERT_EQ(block_records(), 1u);
  // One point lies beyond the right edge and one left of the screen, at a negative x.
  for (const Vec2 p : {Vec2{650.0f, y}, Vec2{-4.0f, y}}) {
    SCOPED_TRACE(p.x);
    // Waits longer than the toast's burst gap, so that the message read below is this tap's own
    // and not left from the one before.
    t.seconds(game::Toast::burst_gap + 0.1);
    t.tap(p);
    EXPECT_EQ(block_records(), 1u);
    EXPECT_EQ(t.game().toast().current(), "That spot is off the screen");
  }
  // A held sweep past the edge places up to it and nothing beyond.
  t.tree().push_input(
      engine::InputEvent::make_pointer(PointerEvent::Type::Press, {500.0f, y}, true));
  t.frames(2);
  // The press at 500 and the motion to 570 add a block each, 1 + 2 = 3; 650 and 700 add none.
  for (const float x : {570.0f, 650.0f, 700.0f}) {
    t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Motion, {x, y}, true));
    t.frames(2);
  }
  t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Release, {700.0f, y}));
  t.frames(1);
  EXPECT_EQ(block_records(), 3u);
  // The pickaxe, too, breaks nothing beyond the frame.
  t.tree().dispatch_input(
      engine::InputEvent::make_pointer(PointerEvent::Type::Motion, {650.0f, y}));
  // Called directly, the placer does lay a block at x 650, taking the count from 3 to 4. The
  // frame's edge is kept where the press is handled, not in place_block(), and this gives the
  // pickaxe something to miss.
  placer().place_block(*mud);
  placer().tiles_just_placed = false;
  ASSERT_EQ(block_records(), 4u);
  t.tap_node("CancleFunctionContainer");
  t.tap_node("TilesInventoryGrid/Slot1");
  t.tap_node("TilesInventoryGrid/UseButton");
  t.seconds(game::Toast::burst_gap + 0.1);
  t.tap({650.0f, y});
  EXPECT_EQ(block_records(), 4u);
  EXPECT_EQ(t.game().toast().current(), "That spot is off the screen");
  // The same tool inside the frame does break a block, so the refusal before it was due to the
  // position alone.
  t.tap({630.0f, y});
  EXPECT_EQ(block_records(), 3u);
}

TEST_F(UseModeTest, OnlyTheCurrentSlotActsAndNothingWhileTheCancelControlIsDragged) {
  open_use_mode("Slot0");
  auto& cancel = *t.find<game::CancleFunctionContainer>("CancleFunctionContainer");
  const Vec2 grip = cancel.screen_rect()->center();
  t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Press, grip, true));
  t.frames(1);
  // The rest depends on the control really being held, so the test stops here if the drag did not
  // start.
  ASSERT_TRUE(cancel.dragging());
  // A second finger on the farm while the control is held.
  t.tree().dispatch_input(
      engine::InputEvent::make_pointer(PointerEvent::Type::Press, cell(1, 0), true));
  t.frames(2);
  EXPECT_EQ(block_records(), 0u);
  // The pointer never left the grip, so this release still counts as a tap and ends use mode.
  t.tree().push_input(engine::InputEvent::make_pointer(PointerEvent::Type::Release, grip));
  t.frames(1);
  EXPECT_FALSE(grid().use_mode_active) << "a release within the tap limit is a tap";
  // Slot1 is not the current slot, so its stop must not raise the placer's flag.
  grid().tiles_inventory_slots[1]->stop_tile_placing();
  EXPECT_FALSE(placer().tiles_just_placed);
}

}  // namespace
