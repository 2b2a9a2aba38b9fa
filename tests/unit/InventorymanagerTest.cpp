/*
 * Tests how the inventory lists are turned into JSON files and back, and what becomes of files
 * that are missing or cannot be read. The lists are public members which the tests fill
 * themselves; a save writes one list to its own file, and a load replaces the list only when the
 * file could be read. Damage to a single quantity costs that stack alone, while a file of the
 * wrong shape is refused as a whole and kept under another name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GlobalAccess/Inventorymanager.h"
#include "TestGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"

using game::InventoryRecord;

namespace {

class Inventories : public ::testing::Test {
 protected:
  // The clock's second becomes the suffix of files that are set aside, so those names can be
  // written out in the tests.
  Inventories() : clock(1'780'315'200.0), store(dir.path(), console, clock) {
    console.set_capture(true);
  }
  std::string file(const std::string& name) {
    return engine::read_file(dir.path() / name).value_or("<missing>");
  }
  // Writes raw text past the store, so that a file can be broken on purpose. The stream is a
  // temporary and closes at the end of the statement, before a load can follow.
  void put(const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / name) << text;
  }

  // The store is built from the directory, the console and the clock, so these come before it.
  test::TempDir dir;
  engine::FakeClock clock;
  engine::Console console;
  game::Inventorymanager store;
};

TEST_F(Inventories, WritesOneCompactSortedArrayWithWeightOnlyWhereItCounts) {
  // The plant file carries a weight for each record, even where it is 0.
  const std::vector<InventoryRecord> crops = {
      {"Plants/Carrot/Harvest.svg", "Carrot", 3, "Catalog/Plants/CarrotCrop.json", 350},
      {"Plants/Carrot/Seed.svg", "Carrot Seed", 12, "Catalog/Plants/CarrotSeed.json", 0}};
  store.shared_plant_inventory = crops;
  store.save_shared_plant_inventory();
  EXPECT_EQ(file("shared_plant_inventory.json"),
            R"([{"icon":"Plants/Carrot/Harvest.svg","name":"Carrot","quantity":3,)"
            R"("resource_path":"Catalog/Plants/CarrotCrop.json","weight":350},)"
            R"({"icon":"Plants/Carrot/Seed.svg","name":"Carrot Seed","quantity":12,)"
            R"("resource_path":"Catalog/Plants/CarrotSeed.json","weight":0}])");

  // The weight of 7 is there to be dropped: it is not in the text below and reads back as 0.
  store.shared_tile_inventory = {
      {"Tiles/MudTiles.svg", "Mud Tiles", 40, "Catalog/Tiles/MudTiles.json", 7}};
  store.save_shared_tile_inventory();
  EXPECT_EQ(file("shared_tile_inventory.json"),
            R"([{"icon":"Tiles/MudTiles.svg","name":"Mud Tiles","quantity":40,)"
            R"("resource_path":"Catalog/Tiles/MudTiles.json"}])");

  // An empty list is still written, as "[]", so an emptied inventory differs from a missing file.
  store.shared_resource_inventory.clear();
  store.save_shared_resource_inventory();
  EXPECT_EQ(file("shared_resource_inventory.json"), "[]");

  // Each list goes to its own file and comes back whole.
  game::Inventorymanager again(dir.path(), console, clock);
  // A second store on the same directory has lists of its own, so what is compared here must have
  // come from the files.
  again.load_shared_plant_inventory();
  again.load_shared_tile_inventory();
  EXPECT_EQ(again.shared_plant_inventory, crops);
  ASSERT_EQ(again.shared_tile_inventory.size(), 1u);
  EXPECT_EQ(again.shared_tile_inventory[0].weight, 0) << "tile files carry no weight";
}

TEST_F(Inventories, WeightsAreCutTowardZeroAndDamagedQuantitiesPassedOver) {
  std::vector<game::Inventorymanager::DamagedStack> damaged;
  // The first three entries pass. -2.7 is cut to -2, 99999.0 counts as whole, and -1e300 is held
  // at the lowest 64-bit value instead of overflowing. A weight given as text becomes 0 and an
  // icon that is no text becomes empty. The other five have a bad or missing quantity and are left
  // out, but the read as a whole still succeeds.
  const auto records = game::Inventorymanager::read_records(
      R"([{"quantity": 3, "weight": -2.7, "resource_path": "a"},
          {"quantity": 99999.0, "weight": -1e300},
          {"quantity": 0, "weight": "12", "icon": 5},
          {"quantity": 3.9, "resource_path": "b"},
          {"quantity": 1e300},
          {"quantity": 18446744073709551615},
          {"quantity": "12"},
          {}])",
      nullptr, &damaged);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 3u);
  EXPECT_EQ((*records)[0].quantity, 3);
  EXPECT_EQ((*records)[0].weight, -2);
  EXPECT_EQ((*records)[0].resource_path, "a");
  EXPECT_EQ((*records)[1].quantity, 99999);
  EXPECT_EQ((*records)[1].weight, INT64_MIN);
  EXPECT_EQ((*records)[2].weight, 0) << "a text is no number";
  EXPECT_EQ((*records)[2].icon, "");
  // Stacks are numbered from 1 by their place in the file, the good ones included, so the first
  // damaged one is number 4. The value is quoted as it stood, with the path in brackets, which is
  // empty where none was given.
  const std::vector<game::Inventorymanager::DamagedStack> expected{
      {"stack number 4 (b)", "\"quantity\" is 3.9, not a whole number from 0 to 99999"},
      {"stack number 5 ()", "\"quantity\" is 1e+300, not a whole number from 0 to 99999"},
      {"stack number 6 ()",
       "\"quantity\" is 18446744073709551615, not a whole number from 0 to 99999"},
      {"stack number 7 ()", "\"quantity\" is \"12\", not a whole number from 0 to 99999"},
      {"stack number 8 ()", "\"quantity\" is missing"},
  };
  EXPECT_EQ(damaged, expected);
}

TEST_F(Inventories, MissingFilesLeaveTheListsAsTheyWereWithTheirMessages) {
  // Filled beforehand to show that a load without a file leaves the list alone.
  store.shared_decoration_inventory = {
      {"i", "Lamp Post", 1, "Catalog/Decorations/LampPost.json", 0}};
  store.load_shared_animal_inventory();
  store.load_shared_plant_inventory();
  store.load_shared_resource_inventory();
  store.load_shared_tile_inventory();
  store.load_shared_decoration_inventory();
  // Compares the whole output: the animal and plant loads announce a missing file, the other three
  // say nothing.
  EXPECT_EQ(
      console.captured(),
      (std::vector<std::string>{
          "No existing shared animal inventory file found, starting with an empty inventory.",
          "No existing shared plant inventory file found, starting with an empty inventory."}));
  EXPECT_EQ(store.shared_decoration_inventory.size(), 1u);
}

TEST_F(Inventories, UnreadableFilesAreSetAsideBeforeAnyWrite) {
  // Three ways to be unreadable: text that breaks off, an object where the array should be, and an
  // array with one element that is no object. That one element is enough to refuse the whole file.
  put("shared_animal_inventory.json", R"([{"name": "Cow", "quantity": 2)");
  put("shared_tile_inventory.json", R"({"name": "Mud Tiles"})");
  put("shared_decoration_inventory.json", R"([{"name": "Lamp Post"}, 3])");
  store.shared_animal_inventory = {{"keep", "Chicken", 1, "c", 0}};
  store.load_shared_animal_inventory();
  store.load_shared_tile_inventory();
  store.load_shared_decoration_inventory();
  EXPECT_EQ(store.shared_animal_inventory.size(), 1u) << "a failed read changes nothing";
  EXPECT_TRUE(console.has_line("Error parsing shared inventory JSON: 101"));
  const std::string aside = ".unreadable-1780315200";
  EXPECT_TRUE(
      console.has_line("Set aside the unreadable file shared_tile_inventory.json as "
                       "shared_tile_inventory.json" +
                       aside + "."));
  // The set-aside file keeps the damaged text exactly, so nothing the player had is lost.
  EXPECT_EQ(file("shared_animal_inventory.json" + aside), R"([{"name": "Cow", "quantity": 2)");
  EXPECT_EQ(file("shared_tile_inventory.json" + aside), R"({"name": "Mud Tiles"})");
  EXPECT_EQ(file("shared_decoration_inventory.json" + aside), R"([{"name": "Lamp Post"}, 3])");

  // The save writes the list that survived the failed load under the usual name, and the copy set
  // aside must still be there untouched afterwards.
  store.save_shared_animal_inventory();
  EXPECT_EQ(file("shared_animal_inventory.json"),
            R"([{"icon":"keep","name":"Chicken","quantity":1,"resource_path":"c"}])");
  EXPECT_EQ(file("shared_animal_inventory.json" + aside), R"([{"name": "Cow", "quantity": 2)");
}

}  // namespace
