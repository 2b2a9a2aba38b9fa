/*
 * Drives the inventory grids of an interface-only level and checks their limits, sales, use mode
 * and restoring from saved records. Items go in through the grids' add and purchase calls; the
 * results are read from the item objects, the slot labels, the wallet and the JSON files the grids
 * write. The three fixtures build on each other: the first enters the level at once, the second
 * lets a test fill the store's lists beforehand, and the third loads those lists from a real file.
 * Since the grids are filled when the level starts, the order of preparing the data and calling
 * enter() matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GUI/InventoryLayer.h"
#include "GUI/InventorySlot.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/TilesInventoryGrid.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "InterfaceFixture.h"
#include "Music/SoundAssets.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/io/AtomicFile.h"

using game::InventoryGrid;
using game::PlacingObjectTiles;
using game::PlacingPlants;

namespace {

// Finds the grids anew on each call, because a test may call enter() again and replace the screen.
class InventoryGridTest : public test::InterfaceFixture {
 protected:
  void SetUp() override { enter(); }
  game::PlantsInventoryGrid& plants() {
    return *t.find<game::PlantsInventoryGrid>("PlantsInventoryGrid");
  }
  game::TilesInventoryGrid& tiles() {
    return *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  }
  game::ResourcesInventoryGrid& resources() {
    return *t.find<game::ResourcesInventoryGrid>("ResourcesInventoryGrid");
  }
  game::AddItemFunction& router() { return *t.find<game::AddItemFunction>("AddItemFunction"); }
  std::string file(const char* name) {
    return engine::read_file(dir.path() / name).value_or("<none>");
  }
  // Fills every slot of the tiles grid with a different item.
  void fill_tiles() {
    // Offers one item per slot whatever is already held, and the grid drops those without room.
    // With mud in slot 0, Tile 0 to Tile 28 take slots 1 to 29 and Tile 29 is left out.
    for (int i = 0; i < InventoryGrid::slot_count; ++i)
      tiles().tiles_add_item(item<PlacingObjectTiles>("Tile " + std::to_string(i), "Mud Tiles"), 1);
  }
};

TEST_F(InventoryGridTest, StacksStopAtTheLimitAndAFullGridTakesOnlyWhatItHolds) {
  auto mud = item<PlacingObjectTiles>("Mud", "Mud Tiles");
  tiles().tiles_add_item(mud, 99990);
  // 99990 + 20 would pass the limit, so the stack is cut to 99999, and the purchase still counts
  // as done.
  EXPECT_TRUE(tiles().stack_tiles_purchase(mud, 20));
  EXPECT_EQ(mud->quantity, 99999);
  tiles().tiles_add_item(mud, 5);  // at the limit an add is discarded
  EXPECT_EQ(mud->quantity, 99999);
  EXPECT_EQ(tiles().tiles_inventory_slots[0]->quantity_label->text(), "99999");

  fill_tiles();  // 29 more: every slot holds an item now
  ASSERT_TRUE(tiles().is_full());
  // Slot 3 holds the item named "Tile 2", since mud took the first slot. It has 1 piece, and a
  // purchase of 4 makes 5 although no slot is free.
  auto tile3 = std::dynamic_pointer_cast<PlacingObjectTiles>(tiles().slots()[3]->stats());
  EXPECT_TRUE(tiles().stack_tiles_purchase(tile3, 4));
  EXPECT_EQ(tile3->quantity, 5);
  auto stranger = item<PlacingObjectTiles>("Stranger", "Mud Tiles");
  EXPECT_FALSE(tiles().stack_tiles_purchase(stranger, 1));
  EXPECT_FALSE(router().block_tiles_inventory_has_empty_slot());
  router().block_tiles_add_item(tile3, 10);  // the router needs an empty slot even for a stack
  router().block_tiles_add_item(stranger, 10);
  EXPECT_EQ(tile3->quantity, 5);
  EXPECT_EQ(stranger->quantity, 0);
  // Reading the file back shows that the changes reached the disk, in slot order.
  const auto records = game::Inventorymanager::read_records(file("shared_tile_inventory.json"));
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 30u);
  EXPECT_EQ((*records)[0].quantity, 99999);
  EXPECT_EQ((*records)[3].quantity, 5);
}

// The third argument, true, makes the amount grams added to the weight; without it the amount is
// pieces added to the quantity.
TEST_F(InventoryGridTest, TheWeightCapAllowsExactly99999AndCountsSeedsAsPieces) {
  plants().plants_add_item(crop("Carrot", 0), 60000, true);
  plants().plants_add_item(crop("Corn", 0), 39899, true);  // 100 g under the cap in all
  auto pumpkin = crop("Pumpkin", 0);
  // 60000 + 39899 = 99899, so 200 g would pass the cap of 99999. The addition is refused whole,
  // not cut to the 100 g that would fit, and no slot is taken.
  plants().plants_add_item(pumpkin, 200, true);
  EXPECT_FALSE(plants().stack_plants_purchase(pumpkin, 200, true));
  EXPECT_EQ(plants().slots()[2]->stats(), nullptr);
  EXPECT_TRUE(plants().stack_plants_purchase(pumpkin, 100, true));
  EXPECT_EQ(pumpkin->weight, 100);
  // The argument is the amount about to be added: at exactly 99999 adding 0 still fits, and adding
  // 1 does not.
  EXPECT_FALSE(plants().is_full_by_weight(0));
  EXPECT_TRUE(plants().is_full_by_weight(1));
  EXPECT_EQ(plants().slots()[2]->quantity_label->text(), "100g");

  // Seeds are not weighed, but an addition's amount counts against the cap as it comes.
  pumpkin->weight = 95;  // 5 g short of the cap
  auto seeds = item<PlacingPlants>("Carrot Seed", "Vegetables");
  plants().plants_add_item(seeds, 10);
  EXPECT_FALSE(plants().stack_plants_purchase(seeds, 10));
  EXPECT_EQ(seeds->quantity, 0);
  plants().plants_add_item(seeds, 5);
  EXPECT_EQ(seeds->quantity, 5);
  EXPECT_EQ(plants().slots()[3]->quantity_label->text(), "5");
}

TEST_F(InventoryGridTest, SellingPaysThroughTheWalletAndEmptiesASoldOutSlot) {
  // Set on the game, not the level, so the balance outlives the screen that enter() replaces.
  t.game().get_global().coinscurrency = 100;
  enter();  // the wallet reads the balance when the level starts
  auto mud = item<PlacingObjectTiles>("Mud", "Mud Tiles");
  mud->sellingprice = 12;
  tiles().tiles_add_item(mud, 5);
  std::vector<int> removed;
  auto c = tiles().slots()[0]->item_removed.connect([&](int i) { removed.push_back(i); });
  // Sells 3 of 5 at 12 each: 100 + 36 = 136. The slot keeps its item, so no removal is announced.
  tiles().selling_item_confirm(0, 3);
  EXPECT_EQ(mud->quantity, 2);
  EXPECT_EQ(t.game().get_global().coinscurrency, 136);
  ASSERT_NE(t.find("FloatingText"), nullptr);
  EXPECT_EQ(t.find("FloatingText")->shown_text(), "+36.00") << "the income floats up";
  EXPECT_EQ(t.find<game::InventoryLayer>("InventoryLayer")->coin_label().text(), "136.00");
  EXPECT_TRUE(removed.empty());
  // The last 2 bring 24 more, for a balance of 160, and the slot is announced as removed and
  // cleared.
  tiles().selling_item_confirm(0, 2);
  EXPECT_EQ(removed, std::vector<int>{0});
  EXPECT_EQ(tiles().slots()[0]->stats(), nullptr);
  EXPECT_FALSE(tiles().slots()[0]->quantity_label->visible());
  EXPECT_EQ(file("shared_tile_inventory.json"), "[]");

  auto carrot = crop("Carrot", 0, 0.05);
  plants().plants_add_item(carrot, 400, true);
  // Crops are priced by the gram: 150 * 0.05 = 7.5 on top of 160 gives 167.5.
  plants().selling_item_confirm(0, 150);
  EXPECT_DOUBLE_EQ(t.game().get_global().coinscurrency, 167.5);
  EXPECT_EQ(plants().slots()[0]->quantity_label->text(), "250g");
}

TEST_F(InventoryGridTest, UseModeNeedsAUsableItemAndHidesThePanelsUntilItEnds) {
  auto& layer = *t.find<game::InventoryLayer>("InventoryLayer");
  layer.show();
  plants().plants_add_item(crop("Carrot", 0), 100, true);
  plants().use_pressed();
  // heard() also stops the sound, so a later check can't pick up this one.
  EXPECT_TRUE(heard(game::sounds::tap_notify));
  EXPECT_FALSE(plants().use_mode_active);   // crops are never placed
  plants().set_current_inventory_index(1);  // empty
  plants().use_pressed();
  EXPECT_FALSE(plants().use_mode_active);

  // The seed lands in slot 1, the first free one, which is still the current index, so the next
  // press uses it.
  plants().plants_add_item(item<PlacingPlants>("Carrot Seed", "Vegetables"), 3);
  plants().use_pressed();
  EXPECT_TRUE(plants().use_mode_active);
  for (const char* n :
       {"InventoryPanel", "InventoryBackdrop", "InventoryWallet", "ItemInfoTipsBoard"})
    EXPECT_FALSE(t.find(n)->visible()) << n;
  EXPECT_TRUE(t.find("CancleFunctionContainer")->visible());
  EXPECT_TRUE(layer.visible());
  plants().disable_use_mode();
  for (const char* n :
       {"InventoryPanel", "InventoryBackdrop", "InventoryWallet", "ItemInfoTipsBoard"})
    EXPECT_TRUE(t.find(n)->visible()) << n;
  EXPECT_FALSE(t.find("CancleFunctionContainer")->visible());
}

TEST_F(InventoryGridTest, TheCurrentIndexWrapsAndShowsItsSlot) {
  std::vector<int> announced;
  auto c = plants().plants_inventory_index.connect([&](int i) { announced.push_back(i); });
  EXPECT_FALSE(plants().focus_shown());
  // Valid indexes end at slot_count - 1, so slot_count itself wraps to 0, and listeners get the
  // wrapped value.
  plants().set_current_inventory_index(InventoryGrid::slot_count);
  EXPECT_EQ(plants().current_inventory_index(), 0);
  plants().set_current_inventory_index(InventoryGrid::slot_count -
                                       1);  // the last row scrolls into view
  EXPECT_TRUE(plants().slots().back()->visible());
  // The rows don't all fit at once; scrolling to the last one hides the first.
  EXPECT_FALSE(plants().slots().front()->visible());
  EXPECT_EQ(announced, (std::vector<int>{0, InventoryGrid::slot_count - 1}));
}

// The grid fill, from the store's lists at the level's start.
class GridFillTest : public InventoryGridTest {
 protected:
  // Left empty on purpose of order: the game exists already, but the level must not start until
  // the test has filled the store's lists.
  void SetUp() override {}
};

TEST_F(GridFillTest, RestoresInFileOrderSkipsTheUnknownAndRewritesTheFile) {
  auto& store = t.game().inventorymanager();
  // Of the five records, two can't become plants: one path is unknown and one names a tile. The
  // two seed records join into one stack of 2 + 3 = 5, which leaves two slots in use.
  store.shared_plant_inventory = {
      {"Plants/Carrot/CropSmall.svg", "x", 0, "Catalog/Plants/CarrotCrop.json", 350},
      {"", "", 4, "Catalog/Plants/NoSuchSeed.json", 0},
      {"", "", 2, "Catalog/Plants/CarrotSeed.json", 0},
      {"../../etc/passwd", "", 3, "Catalog/Plants/CarrotSeed.json", 0},  // the same stack again
      {"", "", 1, "Catalog/Tiles/MudTiles.json", 0},                     // not a plant
  };
  enter();
  EXPECT_TRUE(
      t.console().has_line("Error: Resource path for PlacingPlants not found: "
                           "Catalog/Plants/NoSuchSeed.json (and 1 more paths)"));
  EXPECT_TRUE(t.console().has_line(
      "2 records of shared_plant_inventory.json could not be restored; the file as it was is "
      "kept as shared_plant_inventory.json.unrestored-1780315200."));
  // The copy holds all five records, including those dropped from the rewritten file.
  const auto kept = game::Inventorymanager::read_records(
      file("shared_plant_inventory.json.unrestored-1780315200"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size(), 5u);
  EXPECT_EQ((*kept)[1].resource_path, "Catalog/Plants/NoSuchSeed.json");
  const auto& slots = plants().slots();
  ASSERT_TRUE(slots[0]->stats() && slots[1]->stats());
  EXPECT_EQ(slots[0]->quantity_label->text(), "350g");
  EXPECT_EQ(slots[0]->stats()->icon, "Plants/Carrot/CropSmall.svg");
  EXPECT_EQ(slots[1]->stats()->quantity, 5);
  // The icon comes from elsewhere than the record's text, so a path written into the file is not
  // taken over.
  EXPECT_NE(slots[1]->stats()->icon, "../../etc/passwd");
  EXPECT_EQ(slots[2]->stats(), nullptr);
  const auto records = game::Inventorymanager::read_records(file("shared_plant_inventory.json"));
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].weight, 350);
  EXPECT_EQ((*records)[1].resource_path, "Catalog/Plants/CarrotSeed.json");
}

TEST_F(GridFillTest, RecordsBeyondTheCapacityAreLeftOut) {
  auto& store = t.game().inventorymanager();
  const char* paths[] = {"Catalog/Tiles/MudTiles.json", "Catalog/Tiles/WallBackground.json",
                         "Catalog/Tiles/Pickaxe.json"};
  // The three tiles get quantities 1, 2 and 3 and take slots 0 to 2 in list order.
  for (int i = 0; i < 3; ++i) store.shared_tile_inventory.push_back({"", "", i + 1, paths[i], 0});
  enter();
  fill_tiles();  // 27 of these fit
  EXPECT_EQ(tiles().slots()[2]->stats()->name, "Pickaxe");
  EXPECT_TRUE(tiles().is_full());
  // The store's list follows the grid and ends at 30 entries; the three tiles too many are not in
  // it.
  EXPECT_EQ(store.shared_tile_inventory.size(), 30u);
}

// The store's list as a file holds it, read back the way the game starts.
class FileFillTest : public GridFillTest {
 protected:
  // Names and icons filled in from the catalog, as the game writes them.
  void put_plant_file(std::vector<game::InventoryRecord> records) {
    // With icon and name as the game would write them, restoring changes nothing in the text,
    // which the test for an unwritten file depends on.
    for (auto& r : records) {
      const auto item = t.game().registry().load(r.resource_path);
      ASSERT_TRUE(item) << r.resource_path;
      r.icon = item->icon;
      r.name = item->name;
    }
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / "shared_plant_inventory.json",
                                          game::Inventorymanager::file_text(records, true)));
    // The file has to be written before this call, which takes it into the store's list; enter()
    // then fills the grid from that list.
    t.game().inventorymanager().load_shared_plant_inventory();
  }
  // Text that can't be read as records gives an empty list, so comparisons fail without a crash.
  std::vector<game::InventoryRecord> plant_file() {
    return game::Inventorymanager::read_records(file("shared_plant_inventory.json"))
        .value_or(std::vector<game::InventoryRecord>{});
  }
  // Counts the saves by the console lines that begin with this message. Clear the captured lines
  // just before the step to be measured, or earlier saves count too.
  int plant_writes() {
    int n = 0;
    for (const auto& line : t.console().captured())
      if (line.rfind("Saved shared_plant_inventory.json", 0) == 0) ++n;
    return n;
  }
  static constexpr const char* seed = "Catalog/Plants/CarrotSeed.json";
  static constexpr const char* lettuce = "Catalog/Plants/LettuceCrop.json";
};

TEST_F(FileFillTest, RecordsPastTheWeightCapAreRestoredWholeAndAnUnchangedFileIsNotWritten) {
  // The lettuce alone reaches the cap of 99999, so the 12345 seeds are beyond it and would be
  // refused as a purchase.
  put_plant_file({{"", "", 0, lettuce, 99999}, {"", "", 12345, seed, 0}});
  // Taken before the level starts, to be compared with the file afterwards.
  const auto records = plant_file();
  t.console().clear_captured();
  enter();
  ASSERT_TRUE(plants().slots()[1]->stats());
  EXPECT_EQ(plants().slots()[0]->stats()->resource_path, lettuce);
  EXPECT_EQ(plants().slots()[0]->quantity_label->text(), "99999g");
  EXPECT_EQ(plants().slots()[1]->stats()->quantity, 12345);
  EXPECT_EQ(plant_writes(), 0);
  // Only what is added heeds the cap.
  EXPECT_FALSE(plants().stack_plants_purchase(plants().slots()[1]->stats(), 1));
  EXPECT_EQ(plants().slots()[1]->stats()->quantity, 12345);
  EXPECT_EQ(plant_file(), records);
}

TEST_F(FileFillTest, RecordsBeyondEverySlotAreKeptInACopyAndTheRestLoaded) {
  // All 32 records name the same seed, but each is a full stack of 99999, so they can't be joined
  // and each needs its own slot. 30 find one and 2 are left over.
  put_plant_file(
      std::vector<game::InventoryRecord>(InventoryGrid::slot_count + 2, {"", "", 99999, seed, 0}));
  const auto records = plant_file();
  t.console().clear_captured();
  enter();
  EXPECT_TRUE(plants().is_full());
  EXPECT_EQ(plant_file().size(), static_cast<std::size_t>(InventoryGrid::slot_count));
  // The whole fill ends in a single save, not one per record.
  EXPECT_EQ(plant_writes(), 1);
  EXPECT_TRUE(t.console().has_line(
      "2 records of shared_plant_inventory.json could not be restored; the file as it was is "
      "kept as shared_plant_inventory.json.unrestored-1780315200."));
  EXPECT_EQ(game::Inventorymanager::read_records(
                file("shared_plant_inventory.json.unrestored-1780315200")),
            records);
}

}  // namespace
