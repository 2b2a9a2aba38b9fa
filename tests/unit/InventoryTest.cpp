/*
 * Checks stacking, limits, selling and the fill at the start on the live inventories of one
 * manager. Items go in through add() or stack(), and the outcome is read from the slots, from the
 * items' own quantity and weight, and from the JSON file in a temporary directory. The fill tests
 * go the other way: records are put into the manager's list, a loader turns their paths into
 * items, and the resulting slots and file writes are compared. A fake clock and a captured console
 * make file names and messages exact and let writes be counted.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GlobalAccess/Inventorymanager.h"
#include "TestGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"

using game::Inventory;
using game::InventoryRecord;
using game::ItemKind;
using game::PlacingObjectTiles;
using game::PlacingPlants;
using game::ResourcesProduce;

namespace {

// The live inventories alone: no game, no level, no grid.
class InventoryTest : public ::testing::Test {
 protected:
  // The clock's fixed second appears again in the name of the copy kept for records that could not
  // be restored. Capturing has to be on before a test can look for console lines.
  InventoryTest() : clock(1'780'315'200.0), store(dir.path(), console, clock) {
    console.set_capture(true);
  }
  Inventory& tiles() { return store.inventory(ItemKind::tiles); }
  Inventory& plants() { return store.inventory(ItemKind::plants); }
  Inventory& resources() { return store.inventory(ItemKind::resources); }
  std::string file(const char* name) {
    return engine::read_file(dir.path() / name).value_or("<none>");
  }
  // Each call makes a new object, so two items of the same name can be told apart by pointer.
  // Fields other than name and type keep their defaults until a test sets them.
  template <class T>
  static std::shared_ptr<T> item(std::string name, std::string type) {
    auto i = std::make_shared<T>();
    i->name = std::move(name);
    i->type = std::move(type);
    return i;
  }
  // The type makes this an item measured in grams; the seeds in these tests have the type
  // "Vegetables" and are counted in pieces.
  static std::shared_ptr<PlacingPlants> crop(std::string name) {
    return item<PlacingPlants>(std::move(name), "HarvestCrops");
  }
  // Offers one item of its own name for each slot of the inventory. If a slot is taken already,
  // the last offer is simply refused and the inventory is full all the same.
  void fill_tiles() {
    for (int i = 0; i < Inventory::slot_count; ++i)
      tiles().add(item<PlacingObjectTiles>("Tile " + std::to_string(i), "Mud Tiles"), 1, false);
  }

  // The store is built from the three members above it, so it has to stay last.
  test::TempDir dir;
  engine::FakeClock clock;
  engine::Console console;
  game::Inventorymanager store;
};

TEST_F(InventoryTest, StacksStopAtTheLimitAndAFullInventoryTakesOnlyWhatItHolds) {
  auto mud = item<PlacingObjectTiles>("Mud", "Mud Tiles");
  EXPECT_EQ(tiles().add(mud, 99990, false), Inventory::Added::placed);
  // 99990 + 20 would be 100010; the stack is cut to 99999, the rest is lost, and the call still
  // counts as a success.
  EXPECT_TRUE(tiles().stack(mud, 20, false));
  EXPECT_EQ(mud->quantity, 99999);
  EXPECT_EQ(tiles().add(mud, 5, false), Inventory::Added::joined);  // discarded at the limit
  EXPECT_EQ(mud->quantity, 99999);
  EXPECT_EQ(tiles().room_refusal(*mud, 1), "Stack full: Mud is at 99999!");

  fill_tiles();  // 29 more: every slot holds an item now
  ASSERT_TRUE(tiles().is_full());
  // Mud holds slot 0, so slot 3 has the item named "Tile 2". A stack that exists can still grow in
  // a full inventory, 1 + 4 = 5, while a new name finds no place.
  const auto tile3 = tiles().slot(3);
  EXPECT_TRUE(tiles().stack(tile3, 4, false));
  EXPECT_EQ(tile3->quantity, 5);
  auto stranger = item<PlacingObjectTiles>("Stranger", "Mud Tiles");
  EXPECT_FALSE(tiles().stack(stranger, 1, false));
  EXPECT_EQ(tiles().room_refusal(*stranger, 1), "No empty slot available!");
  // has_room_for() agrees with stack() here and not with add(), which turns the same item away
  // just below.
  EXPECT_TRUE(tiles().has_room_for(*tile3, 1));
  // An add needs an empty slot even for a stack.
  EXPECT_EQ(tiles().add(tile3, 10, false), Inventory::Added::refused);
  EXPECT_EQ(tile3->quantity, 5);
  const auto records = game::Inventorymanager::read_records(file("shared_tile_inventory.json"));
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 30u);
  // Records stand in slot order, so index 3 is the stack that was raised to 5.
  EXPECT_EQ((*records)[0].quantity, 99999);
  EXPECT_EQ((*records)[3].quantity, 5);
}

TEST_F(InventoryTest, TheWeightCapAllowsExactly99999AndCountsSeedsAsPieces) {
  // 60000 + 39899 = 99899, which leaves 100 g. An amount of 200 is refused whole and not cut to
  // fit, unlike a stack that meets its own limit.
  plants().add(crop("Carrot"), 60000, true);
  plants().add(crop("Corn"), 39899, true);  // 100 g under the cap in all
  auto pumpkin = crop("Pumpkin");
  plants().add(pumpkin, 200, true);
  EXPECT_EQ(plants().slot(2), nullptr);
  EXPECT_FALSE(plants().stack(pumpkin, 200, true));
  EXPECT_EQ(plants().room_refusal(*pumpkin, 200),
            "Weight limit reached: the inventory holds at most 99999 g!");
  // Pumpkin has no slot yet, so stack() takes an empty one for it. The 100 g bring the total to
  // exactly 99999.
  EXPECT_TRUE(plants().stack(pumpkin, 100, true));
  EXPECT_EQ(pumpkin->weight, 100);
  // The argument is the amount about to be added: nothing more still fits, one more gram does not.
  EXPECT_FALSE(plants().is_full_by_weight(0));
  EXPECT_TRUE(plants().is_full_by_weight(1));

  // Seeds are not weighed, but an addition's amount counts against the cap as it comes.
  pumpkin->weight = 95;  // 5 g short of the cap
  auto seeds = item<PlacingPlants>("Carrot Seed", "Vegetables");
  EXPECT_EQ(plants().add(seeds, 10, false), Inventory::Added::refused);
  EXPECT_FALSE(plants().stack(seeds, 10, false));
  EXPECT_EQ(seeds->quantity, 0);
  plants().add(seeds, 5, false);
  EXPECT_EQ(seeds->quantity, 5);
  // The tiles have no cap at all.
  EXPECT_FALSE(tiles().is_full_by_weight(1'000'000));
}

TEST_F(InventoryTest, ItemsStackByNameAndEveryAddWritesTheFile) {
  auto first = item<ResourcesProduce>("Egg", "Resources Food");
  auto second = item<ResourcesProduce>("Egg", "Resources Food");  // another definition, same name
  resources().add(first, 2, false);
  // The name finds the stack, so the amount goes to the first object, 2 + 3 = 5, and the second
  // one never gets a slot.
  EXPECT_TRUE(resources().stack(second, 3, false));
  EXPECT_EQ(first->quantity, 5);
  EXPECT_EQ(resources().slot(1), nullptr);
  first->resource_path = "Catalog/Produce/Egg.json";
  first->icon = "Produce/Egg.svg";
  first->weight = 60;
  // Asks for an addition by weight, yet the quantity goes from 5 to 6 and the weight stays at 60.
  // The path and icon set after the first add reach the file because this add writes the item as
  // it is now.
  resources().add(first, 1, true);  // the resources inventory counts every stack
  EXPECT_EQ(first->quantity, 6);
  EXPECT_EQ(
      file("shared_resource_inventory.json"),
      R"([{"icon":"Produce/Egg.svg","name":"Egg","quantity":6,"resource_path":"Catalog/Produce/Egg.json","weight":60}])");
}

TEST_F(InventoryTest, TakingAndSellingEmptyASlotWhenItsStackRunsOutAndTellTheView) {
  std::vector<std::pair<int, Inventory::Change>> changes;
  // Records each signal in order, so the comparison further down also catches one that is missing,
  // doubled or out of place.
  auto c = tiles().slot_changed.connect(
      [&](int index, Inventory::Change change) { changes.emplace_back(index, change); });
  auto mud = item<PlacingObjectTiles>("Mud", "Mud Tiles");
  mud->sellingprice = 12;
  tiles().add(mud, 2, false);
  EXPECT_TRUE(tiles().take_one("Mud"));
  EXPECT_FALSE(tiles().take_one("Nothing"));
  EXPECT_EQ(mud->quantity, 1);
  double paid = 0.0;
  // Selling the last piece pays 1 x 12 through the callback, returns the same sum and empties the
  // slot.
  const Inventory::Sale sale = tiles().sell(0, 1, [&](double coins) { paid = coins; });
  EXPECT_DOUBLE_EQ(sale.coins, 12.0);
  EXPECT_DOUBLE_EQ(paid, 12.0);
  EXPECT_TRUE(sale.gone);
  EXPECT_EQ(tiles().slot(0), nullptr);
  EXPECT_EQ(file("shared_tile_inventory.json"), "[]");
  // Slot 0 is empty by now: the payment callback must not be called, and no slot counts as
  // emptied.
  const Inventory::Sale none = tiles().sell(0, 1, [&](double) { FAIL() << "nothing to pay"; });
  EXPECT_FALSE(none.gone);
  using C = Inventory::Change;
  // The add gives taken_in, take_one() gives amount, and the sale gives amount and then item as
  // the slot empties. The failed take and the sale from the empty slot leave no entry.
  EXPECT_EQ(changes, (std::vector<std::pair<int, C>>{
                         {0, C::taken_in}, {0, C::amount}, {0, C::amount}, {0, C::item}}));

  // A crop is sold by the gram, and its slot stays while weight is left.
  auto carrot = crop("Carrot");
  carrot->sellingprice = 0.05;
  plants().add(carrot, 400, true);
  // 150 g at 0.05 make 7.5 coins and leave 400 - 150 = 250 g. The payment callback may be null.
  EXPECT_DOUBLE_EQ(plants().sell(0, 150, nullptr).coins, 7.5);
  EXPECT_EQ(carrot->weight, 250);
  EXPECT_EQ(plants().slot(0), carrot);

  // An exchange writes nothing.
  const std::string before = file("shared_plant_inventory.json");
  // Slot 4 is empty, so the exchange moves the carrot there.
  plants().exchange(0, 4);
  EXPECT_EQ(plants().slot(4), carrot);
  EXPECT_EQ(file("shared_plant_inventory.json"), before);
}

// The fill, from the manager's list as the game starts.
class InventoryFillTest : public InventoryTest {
 protected:
  static constexpr const char* seed = "Catalog/Plants/CarrotSeed.json";
  static constexpr const char* lettuce = "Catalog/Plants/LettuceCrop.json";
  // Stands in for the item catalogue with the map below. of_kind hands out the one shared
  // definition, unshared a new object with the same name, type and path. A second stack of an item
  // needs its own object, since the amount is kept in the item itself. An unlisted path gives
  // null.
  Inventory::Loader loader() {
    return {.of_kind = [this](std::string_view path) -> Inventory::Item {
              const auto it = known.find(std::string(path));
              return it == known.end() ? nullptr : it->second;
            },
            .unshared = [this](std::string_view path) -> Inventory::Item {
              const auto it = known.find(std::string(path));
              if (it == known.end()) return nullptr;
              auto copy = item<PlacingPlants>(it->second->name, it->second->type);
              copy->resource_path = it->second->resource_path;
              return copy;
            },
            .icon_exists = [](const std::string& icon) { return icon == "Plants/Carrot.svg"; }};
  }
  void SetUp() override {
    for (const char* path : {seed, lettuce}) {
      auto definition =
          path == seed ? item<PlacingPlants>("Carrot Seed", "Vegetables") : crop("Lettuce");
      definition->resource_path = path;
      known[path] = definition;
    }
  }
  // The file as the game reads it at its start.
  void put_plant_file(const std::vector<InventoryRecord>& records) {
    // Writing and then loading sends the records through the real reader, so one it passes over
    // never reaches the fill.
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / "shared_plant_inventory.json",
                                          game::Inventorymanager::file_text(records, true)));
    store.load_shared_plant_inventory();
  }
  // Counts the console lines that begin with the save message; rfind() from position 0 matches
  // only at the start of a line.
  int plant_writes() {
    int n = 0;
    for (const auto& line : console.captured())
      if (line.rfind("Saved shared_plant_inventory.json", 0) == 0) ++n;
    return n;
  }
  // Gives grams for weighed items and pieces for the others. Empty slots are left out, so the
  // result shows the order of the stacks but not gaps between them.
  std::vector<std::int64_t> stacks() {
    std::vector<std::int64_t> out;
    for (const auto& s : plants().slots())
      if (s) out.push_back(plants().is_weighed(*s) ? s->stack_weight() : s->quantity);
    return out;
  }
  // Keyed by resource path; a test may add items before it fills.
  std::map<std::string, std::shared_ptr<PlacingPlants>> known;
};

TEST_F(InventoryFillTest, MergedRecordsKeepEachStackWithinTheLimitAndTheFileIsWrittenOnce) {
  struct Case {
    const char* name;
    std::vector<InventoryRecord> records;
    std::vector<std::int64_t> stacks;  // the amounts of the slots, in order
    int writes;
  };
  // Merging fills one stack to the limit and puts the rest into another: 99998 + 70000 gives 99999
  // and 69999. Records of 150000 or -5 are dropped, not cut, and cause no write in the fill.
  // Twenty-five records of 7 become one stack of 175. The weight cap does not hold here: the two
  // crop stacks together pass it, and both stay.
  const std::vector<Case> cases{
      {"two counted records",
       {{"", "", 99998, seed, 0}, {"", "", 70000, seed, 0}},
       {99999, 69999},
       1},
      {"two crop records",
       {{"", "", 0, lettuce, 60000}, {"", "", 0, lettuce, 50000}},
       {99999, 10001},
       1},
      {"a record over the limit is passed over",
       {{"", "", 150000, seed, 0}, {"", "", 5, seed, 0}},
       {5},
       0},
      {"a record below nothing is passed over",
       {{"", "", 99999, seed, 0}, {"", "", -5, seed, 0}},
       {99999},
       0},
      {"25 records of one item", std::vector<InventoryRecord>(25, {"", "", 7, seed, 0}), {175}, 1},
      {"records past the weight cap stay whole",
       {{"", "", 0, lettuce, 99999}, {"", "", 12345, seed, 0}},
       {99999, 12345},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Names as the game writes them, so that a faithful fill rewrites nothing.
    std::vector<InventoryRecord> records = c.records;
    for (auto& r : records) r.name = known[r.resource_path]->name;
    put_plant_file(records);
    // Cleared after the load, so that only lines from the fill are counted.
    console.clear_captured();
    plants().fill(loader());
    EXPECT_EQ(stacks(), c.stacks);
    EXPECT_EQ(plant_writes(), c.writes);
    // Filling again from what it left writes nothing.
    console.clear_captured();
    // The second fill must replace the slots and not add to them, or the amounts would double.
    plants().fill(loader());
    EXPECT_EQ(stacks(), c.stacks);
    EXPECT_EQ(plant_writes(), 0);
  }
}

TEST_F(InventoryFillTest, UnknownAndHomelessRecordsAreKeptInACopyAndNamedOnce) {
  std::vector<InventoryRecord> records = {
      {"Plants/Carrot.svg", "", 0, lettuce, 350},
      {"", "", 4, "Catalog/Plants/NoSuchSeed.json", 0},
      {"../../etc/passwd", "", 3, seed, 0},
      {"", "", 1, "Catalog/Tiles/MudTiles.json", 0},
  };
  // 29 more crops of their own names fill the rest and one is left without a slot.
  for (int i = 0; i < Inventory::slot_count - 1; ++i) {
    // The lettuce, the seed and these 29 crops make 31 items for 30 slots. With the two paths the
    // loader does not know, that gives the 3 records reported below.
    const std::string path = "Catalog/Plants/Crop" + std::to_string(i) + ".json";
    known[path] = crop("Crop " + std::to_string(i));
    records.push_back({"", "", 0, path, 1});
  }
  store.shared_plant_inventory = records;
  plants().fill(loader());
  EXPECT_TRUE(
      console.has_line("Error: Resource path for PlacingPlants not found: "
                       "Catalog/Plants/NoSuchSeed.json (and 1 more paths)"));
  EXPECT_TRUE(console.has_line(
      "3 records of shared_plant_inventory.json could not be restored; the file as it was is "
      "kept as shared_plant_inventory.json.unrestored-1780315200."));
  // The copy holds all 33 records, including those that did get a slot.
  EXPECT_EQ(game::Inventorymanager::read_records(
                file("shared_plant_inventory.json.unrestored-1780315200")),
            records);
  EXPECT_TRUE(plants().is_full());
  EXPECT_EQ(plants().slot(0)->icon, "Plants/Carrot.svg");
  // The loader's icon_exists turns this text down, so the item does not take it from the record.
  EXPECT_NE(plants().slot(1)->icon, "../../etc/passwd");
  // The manager's list is brought in line with the slots, one record for each.
  EXPECT_EQ(store.shared_plant_inventory.size(), 30u);
}

}  // namespace
