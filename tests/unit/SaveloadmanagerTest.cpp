/*
 * Checks that the player's progress survives saving, restarting, damage and failed writes. The
 * fixture builds the balance, the inventories and the save store over one temporary folder; tests
 * change them, call restart() to play the next start of the program, and then compare memory,
 * console lines and the files. The save is an encrypted container, so helpers open, seal or damage
 * it without going through the store. The last two tests run the whole game instead, to pin down
 * when the save is read and when it is written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "BuildSettings.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/PlacingPlants.h"
#include "GameLevel/CellPos.h"
#include "GlobalAccess/DumpSave.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/MainMenu.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

using game::CellPos;
using nlohmann::json;

namespace {

// Printed both when there is no save and when the save can't be opened, so tests tell the two
// apart by the lines and files that go with it.
constexpr const char* load_error = "Error: Could not open file for loading or file not found.";
constexpr const char* saved_line = "Game saved successfully.";

// The three persistence singletons over one data folder, as the game creates them; restart()
// builds them again, as the next start of the program would.
class SaveStore : public ::testing::Test {
 protected:
  // The clock stands still unless a test moves it, so names made from the time are known in
  // advance, such as the ending 1780315200 of files set aside.
  SaveStore() : clock(1'780'315'200.0) {
    console.set_capture(true);
    restart();
  }
  // With `key`, the store takes that derivation, as the program's does.
  void restart(std::unique_ptr<game::Saveloadmanager::KeyTask> key = nullptr) {
    // Taken down in the reverse order of building, because the store is given the other two by
    // reference.
    store.reset();
    inventories.reset();
    globals.reset();
    // Cleared before anything is built, so that afterwards the console holds the lines of this
    // start alone.
    console.clear_captured();
    globals = std::make_unique<game::GetGlobal>(clock);
    inventories = std::make_unique<game::Inventorymanager>(dir.path(), console, clock);
    // Without a key the save has been read by the time the constructor returns. With one, reading
    // waits, and a test has to call finish_loading() before it looks at the balance.
    const auto start =
        key ? game::Saveloadmanager::Start::key_on_worker : game::Saveloadmanager::Start::at_once;
    store = std::make_unique<game::Saveloadmanager>(
        dir.path(), *globals, *inventories, console, clock, build::pass_phrase,
        engine::Argon2Cost::minimum(), start, std::move(key));
  }
  std::filesystem::path path(const std::string& name) const { return dir.path() / name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  // The container a file holds, opened as the game opens it.
  std::optional<json> open(const std::string& name = "save_game.json") {
    // A separate box, so opening a file here does not add to the store's count of key derivations.
    // A missing file, one that does not open and one that is not JSON all give no value.
    engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum());
    const auto bytes = engine::read_file(path(name));
    const auto text = bytes ? box.open(*bytes) : std::nullopt;
    return text ? engine::parse_json(*text) : std::nullopt;
  }
  // Seals whatever text it is given, valid as a save or not, with the game's own pass phrase. The
  // ASSERT leaves only this helper when it fails; the test itself goes on.
  void seal_into(const std::string& name, const std::string& text) {
    engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum());
    ASSERT_TRUE(engine::write_file_atomic(path(name), *box.seal(text)));
  }
  // Changes a single bit and keeps the length. The file must exist and `at` must lie inside it, as
  // neither is checked.
  void flip_byte(const std::string& name, std::size_t at) {
    std::string bytes = *engine::read_file(path(name));
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    ASSERT_TRUE(engine::write_file_atomic(path(name), bytes));
  }
  // Counts since the console was last cleared, which restart() does as well.
  int saves() const {
    return static_cast<int>(
        std::count(console.captured().begin(), console.captured().end(), saved_line));
  }
  static json block(const CellPos& cell, int quantity) {
    return {{"position", cell}, {"quantity", quantity}, {"tile_layer_index", 1}};
  }

  // The store and the objects it works on are declared last and so destroyed first, while the
  // folder, clock and console still exist.
  test::TempDir dir;
  engine::FakeClock clock;
  engine::Console console;
  std::unique_ptr<game::GetGlobal> globals;
  std::unique_ptr<game::Inventorymanager> inventories;
  std::unique_ptr<game::Saveloadmanager> store;
};

TEST_F(SaveStore, FirstStartHasNoFarmsAndTheStartingBalanceAndWritesNothing) {
  // The whole output of a first start is this one line.
  EXPECT_EQ(console.captured(), std::vector<std::string>{load_error});
  EXPECT_EQ(store->save_data()["farms"], json::array());
  EXPECT_EQ(globals->coinscurrency, 8500.0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  store->save_game();
  const auto file = open();
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, json::parse(R"({"animals":{},"block_tiles":{},"coinscurrency":8500.0,
      "crops":{},"decorations":{},"farms":[],"feeds":{}})"));
  // The key's name must not appear in the raw bytes: the file is encrypted, not just wrapped.
  EXPECT_EQ(engine::read_file(path("save_game.json"))->find("coinscurrency"), std::string::npos);
}

TEST_F(SaveStore, InventoryFilesFoundWithoutASaveAreSetAsideBeforeAnyWrite) {
  const std::string seeds =
      R"([{"icon":"","name":"Carrot Seed","quantity":12,"resource_path":"Catalog/Plants/CarrotSeed.json","weight":0}])";
  ASSERT_TRUE(engine::write_file_atomic(path("shared_plant_inventory.json"), seeds));
  ASSERT_TRUE(engine::write_file_atomic(path("shared_tile_inventory.json"), "[]"));
  // Inventory files are there but no save, so this start must move them out of the way instead of
  // reading them.
  restart();
  EXPECT_TRUE(
      console.has_line("Set aside shared_plant_inventory.json, found without a save file, "
                       "as shared_plant_inventory.json.unread-1780315200."));
  EXPECT_TRUE(
      console.has_line("Set aside shared_tile_inventory.json, found without a save file, "
                       "as shared_tile_inventory.json.unread-1780315200."));
  EXPECT_TRUE(inventories->shared_plant_inventory.empty());

  // The first write makes a new file; the old one is still whole under its new name.
  inventories->shared_plant_inventory = {{"", "Corn Seed", 1, "Catalog/Plants/CornSeed.json", 0}};
  inventories->save_shared_plant_inventory();
  EXPECT_EQ(engine::read_file(path("shared_plant_inventory.json.unread-1780315200")), seeds);
  EXPECT_NE(engine::read_file(path("shared_plant_inventory.json")), seeds);
  // With a save now in place, the next start reads the files and sets nothing aside.
  store->save_game();
  // The clock has not moved, so a file set aside again would need a name other than the first one.
  // The check below looks for that name with "-1" added.
  restart();
  EXPECT_EQ(inventories->shared_plant_inventory.size(), 1u);
  EXPECT_FALSE(exists("shared_plant_inventory.json.unread-1780315200-1"));
}

TEST_F(SaveStore, ASaveComesBackAtTheNextStart) {
  // Neither value is saved by itself: the farm record takes the map, and the two record saves
  // below carry the balance into the file.
  globals->coinscurrency = 1234.5;
  globals->selected_map = "Levels/BeachVilla.tmj";
  store->save_farm_data("farm_1", "Hilltop", json::object(), "2026-06-01");
  store->save_block_data("farm_1", block({2, 3}, 4));
  restart();
  EXPECT_EQ(globals->coinscurrency, 1234.5);
  EXPECT_EQ(store->get_farm_data("farm_1"),
            json::parse(R"({"create_time":"2026-06-01","farm_id":"farm_1","farm_name":"Hilltop",
                "farm_specific_data":{},"selected_map_path":"Levels/BeachVilla.tmj"})"));
  EXPECT_EQ(store->get_saved_blocks_data("farm_1"), json::array({block({2, 3}, 4)}));
  // The container's own balance waits for the next save to take GetGlobal's.
  EXPECT_EQ(store->save_data()["coinscurrency"], 8500.0);
  // The five inventory files were read, in their order.
  EXPECT_TRUE(console.has_line(
      "No existing shared animal inventory file found, starting with an empty inventory."));
}

TEST_F(SaveStore, DuplicateFarmsLoadOnlyTheFirstAndMissingKeysReadAsEmpty) {
  // The balance and all the object lists are left out as well, so this start has to fill in 8500
  // and empty objects.
  seal_into("save_game.json",
            R"({"farms":[{"farm_id":"a","farm_name":"First"},{"farm_id":"b"},
                         {"farm_id":"a","farm_name":"Second"}]})");
  restart();
  // Farm "a" appears twice and "b" once: three records in the file, two farms in the list.
  ASSERT_EQ(store->listed_farms().size(), 2u);
  EXPECT_EQ(store->listed_farms()[0].farm_name, "First");
  EXPECT_EQ(store->get_farm_data("a")["farm_name"], "First");
  EXPECT_EQ(store->save_data()["farms"].size(), 3u) << "the second stays saved, unlisted";
  EXPECT_EQ(globals->coinscurrency, 8500.0);
  EXPECT_TRUE(console.has_line("Coins loaded: 8500.00"));
  EXPECT_EQ(store->save_data()["crops"], json::object());
}

TEST_F(SaveStore, RecordsAreReplacedInPlaceByCellOrId) {
  store->save_block_data("f", block({1, 1}, 1));
  store->save_block_data("f", block({2, 1}, 1));
  store->save_block_data("f", block({3, 1}, 1));
  // Given as text, the cell matches the record stored from a CellPos.
  store->save_block_data("f", {{"position", "(2, 1)"}, {"quantity", 9}});
  const json blocks = store->get_saved_blocks_data("f");
  ASSERT_EQ(blocks.size(), 3u);
  // The record is replaced whole, not merged: the tile_layer_index of the old one is gone. It also
  // keeps its place between the other two.
  EXPECT_EQ(blocks[1], json::parse(R"j({"position":"(2, 1)","quantity":9})j"));
  EXPECT_EQ(blocks[2]["position"], "(3, 1)");

  const auto carrot = std::make_shared<game::PlacingPlants>();
  carrot->resource_path = "Catalog/Plants/CarrotSeed.json";
  // Saved first without a definition, so the text "old" is stored as given. The second save passes
  // one, and its resource path takes the place of that text.
  store->save_decoration_data("f", {{"position", CellPos{5, -2}}, {"statsdecorations", "old"}});
  store->save_decoration_data("f", {{"position", CellPos{5, -2}}}, *carrot);
  // The same cell as the decoration, but crops are a list of their own, so neither replaces the
  // other.
  store->save_crop_data("f", {{"position", CellPos{5, -2}}, {"water", 50}}, *carrot);
  EXPECT_EQ(
      store->get_saved_decoration_data("f"),
      json::parse(
          R"j([{"position":"(5, -2)","statsdecorations":"Catalog/Plants/CarrotSeed.json"}])j"));
  EXPECT_EQ(store->get_saved_crop_data("f")[0]["statsplants"], "Catalog/Plants/CarrotSeed.json");

  const auto hen = std::make_shared<game::PlacingAnimal>();
  hen->resource_path = "Catalog/Animals/Chicken.json";
  // Two animals share the cell (1, 2), then the first moves to (4, 4). Matching by cell would have
  // merged the two or added a third.
  store->save_animal_data("f", {{"id", "Chicken_10"}, {"position", "(1, 2)"}, {"hunger", 1}}, *hen);
  store->save_animal_data("f", {{"id", "Chicken_20"}, {"position", "(1, 2)"}}, *hen);
  store->save_animal_data("f", {{"id", "Chicken_10"}, {"position", "(4, 4)"}, {"hunger", 2}}, *hen);
  const json animals = store->get_saved_animal_data("f");
  ASSERT_EQ(animals.size(), 2u) << "matched on id, not on position";
  EXPECT_EQ(animals[0]["hunger"], 2);
  EXPECT_EQ(animals[0]["animalstats"], "Catalog/Animals/Chicken.json");
  store->save_feed_data("f",
                        {{"id", "Coops Feed_5"}, {"feedstats", "Catalog/Feed/CoopsFeed.json"}});
  store->save_feed_data("f",
                        {{"id", "Coops Feed_5"}, {"feedstats", "Catalog/Feed/CoopsFeed.json"}});
  EXPECT_EQ(store->get_saved_feed_data("f").size(), 1u);

  // What the file holds is what memory holds.
  EXPECT_EQ((*open())["block_tiles"]["f"], blocks);
}

TEST_F(SaveStore, RemovalTakesEveryMatchAndAlwaysRewritesAnExistingList) {
  store->save_crop_data("f", {{"position", "(1, 1)"}, {"n", 1}});
  store->save_crop_data("f", {{"position", "(2, 2)"}, {"n", 2}});
  // A second record at the same cell can only come from outside the store.
  store->edit_unsaved([](json& save) {
    save["crops"]["f"].push_back({{"position", "(1, 1)"}, {"n", 3}});
  });
  // Of the records n 1, 2 and 3, the first and the last lie at this cell and both must go.
  store->remove_crop_data("f", CellPos{1, 1});
  EXPECT_EQ(store->get_saved_crop_data("f"), json::parse(R"j([{"n":2,"position":"(2, 2)"}])j"));

  console.clear_captured();
  store->remove_crop_data("f", CellPos{9, 9});
  EXPECT_EQ(saves(), 1) << "no match, still a save";

  console.clear_captured();
  // The farm "nobody" has no lists at all, and "f" has crops but neither feeds nor decorations.
  store->remove_crop_data("nobody", CellPos{1, 1});
  store->remove_animal_data("nobody", "Cow_1");
  store->remove_feed_data("f", "Feed_1");
  store->remove_decoration_data("f", CellPos{2, 2});
  EXPECT_EQ(saves(), 0) << "no list of that kind: nothing written";
  // In the same situation a block removal says so on the console.
  store->remove_block_data("nobody", CellPos{1, 1});
  EXPECT_TRUE(console.has_line("No block tiles found for farm: nobody"));
  // Looking for the farm must not add an empty list under its name, as plain indexing into the
  // JSON object would.
  EXPECT_FALSE(store->save_data()["crops"].contains("nobody"));

  store->save_animal_data("f", {{"id", "Cow_1"}});
  store->save_animal_data("f", {{"id", "Cow_2"}});
  store->remove_animal_data("f", "Cow_1");
  EXPECT_EQ(store->get_saved_animal_data("f"), json::parse(R"([{"id":"Cow_2"}])"));

  // Records moved by a removal or by a change from outside are still found by id.
  store->save_animal_data("f", {{"id", "Cow_2"}, {"n", 1}});
  // The edit moves the stored Cow_2 from index 0 to 1 and puts a second one at index 2, so a
  // position remembered from the save before would now point at Cow_3.
  store->edit_unsaved([](json& save) {
    json& herd = save["animals"]["f"];
    herd.insert(herd.begin(), json{{"id", "Cow_3"}});
    herd.push_back({{"id", "Cow_2"}, {"n", 9}});
  });
  store->save_animal_data("f", {{"id", "Cow_2"}, {"n", 2}});
  // Saved twice to show that a record just appended is found again, not appended once more.
  store->save_animal_data("f", {{"id", "Cow_4"}});
  store->save_animal_data("f", {{"id", "Cow_4"}, {"n", 4}});
  EXPECT_EQ(store->get_saved_animal_data("f"),
            json::parse(R"([{"id":"Cow_3"},{"id":"Cow_2","n":2},{"id":"Cow_2","n":9},)"
                        R"({"id":"Cow_4","n":4}])"))
      << "the first of the same id replaced, a new one added once";
}

TEST_F(SaveStore, FarmRecordsAreReplacedAppendedAndDeletedWithoutTheirObjects) {
  globals->selected_map = "Levels/OceanView.tmj";
  store->save_farm_data("a", "Alpha", json::object(), "2026-01-01");
  store->save_farm_data("b", "Beta", json::object(), "2026-01-02");
  // With no map chosen, the replaced record holds an empty text and does not keep the map of the
  // earlier one.
  globals->selected_map.reset();
  store->save_farm_data("a", "Alpha Two", json::object(), "2026-01-01");
  ASSERT_EQ(store->save_data()["farms"].size(), 2u);
  EXPECT_EQ(store->save_data()["farms"][0]["farm_name"], "Alpha Two");
  EXPECT_EQ(store->save_data()["farms"][0]["selected_map_path"], "");

  store->save_block_data("a", block({0, 0}, 1));
  console.clear_captured();
  store->delete_farm_data("zzz");
  EXPECT_EQ(saves(), 0);
  store->delete_farm_data("a");
  EXPECT_EQ(saves(), 1);
  // A farm that is not there reads as an empty object, and its lists read as empty arrays, so
  // callers need no check for null.
  EXPECT_EQ(store->get_farm_data("a"), json::object());
  EXPECT_EQ(store->save_data()["farms"][0]["farm_id"], "b");
  EXPECT_EQ((*open())["block_tiles"]["a"].size(), 1u) << "its objects stay in the file";

  EXPECT_EQ(store->get_saved_blocks_data("unknown"), json::array());
  EXPECT_EQ(store->get_saved_feed_data("unknown"), json::array());
}

TEST_F(SaveStore, AFailedSaveKeepsTheContainerAndTheNextSaveWritesIt) {
  globals->coinscurrency = 10.0;
  // Without its folder the save file can't be written.
  std::filesystem::remove_all(dir.path());
  console.clear_captured();
  store->save_block_data("f", block({1, 1}, 1));
  EXPECT_EQ(console.captured(), std::vector<std::string>{"Error: Could not open file for saving."});
  // The balance goes into the container only with a save that succeeds, so it is still 8500 here
  // although GetGlobal holds 10. The block, on the other hand, stays in memory.
  EXPECT_EQ(store->save_data()["coinscurrency"], 8500.0);
  EXPECT_EQ(store->get_saved_blocks_data("f").size(), 1u);

  std::filesystem::create_directories(dir.path());
  // No record is given again: this save alone has to bring both the waiting block and the new
  // balance to disk.
  store->save_game();
  EXPECT_EQ((*open())["coinscurrency"], 10.0);
  EXPECT_EQ((*open())["block_tiles"]["f"].size(), 1u);
}

TEST_F(SaveStore, ADamagedFileIsSetAsideAndTheGameStartsFreshKeepingTheInventories) {
  globals->coinscurrency = 777.0;
  // Saved only once, so there is no earlier save to fall back on when this one is damaged.
  store->save_game();
  inventories->shared_plant_inventory = {{"i", "Carrot", 2, "Catalog/Plants/CarrotCrop.json", 350}};
  inventories->save_shared_plant_inventory();
  const std::string damaged = *engine::read_file(path("save_game.json"));
  flip_byte("save_game.json", damaged.size() / 2);
  const std::string before = *engine::read_file(path("save_game.json"));

  // Moved on, so that the name of the file set aside shows the time of the start that found the
  // damage.
  clock.set_unix_time(1'780'400'000.0);
  restart();
  const std::string aside = "save_game.json.unreadable-1780400000";
  EXPECT_EQ(console.captured().front(), load_error);
  EXPECT_TRUE(
      console.has_line("Set aside the unreadable save file save_game.json as " + aside + "."));
  EXPECT_FALSE(exists("save_game.json"));
  // Byte for byte the damaged file: it is renamed, not rewritten. The check at the end of the test
  // shows that the next save leaves it alone too.
  EXPECT_EQ(engine::read_file(path(aside)), before);
  EXPECT_EQ(globals->coinscurrency, 8500.0);
  EXPECT_EQ(store->save_data()["farms"], json::array());
  // The inventory files belong to the lost save's player: read, so that no write wipes them.
  ASSERT_EQ(inventories->shared_plant_inventory.size(), 1u);
  EXPECT_EQ(inventories->shared_plant_inventory[0].weight, 350);

  store->save_game();
  EXPECT_TRUE(open());
  EXPECT_EQ(engine::read_file(path(aside)), before);
}

TEST_F(SaveStore, TheBackupIsRestoredWhenTheSaveIsDamaged) {
  globals->coinscurrency = 100.0;
  store->save_game();
  globals->coinscurrency = 200.0;
  store->save_game();
  // Each save first keeps the one before it: with 200 in the save, the backup holds 100.
  EXPECT_EQ((*open("save_game.json.bak"))["coinscurrency"], 100.0);
  flip_byte("save_game.json", 5);  // in the magic

  restart();
  EXPECT_EQ(console.captured()[0], load_error);
  EXPECT_TRUE(console.has_line("Restored the previous save from save_game.json.bak."));
  EXPECT_EQ(globals->coinscurrency, 100.0);
  store->save_game();
  EXPECT_EQ((*open())["coinscurrency"], 100.0);
  // The save made after the restore must not put the damaged file, the one with 200, in the
  // backup's place.
  EXPECT_EQ((*open("save_game.json.bak"))["coinscurrency"], 100.0);

  // Missing altogether, the save is restored from the backup as well.
  std::filesystem::remove(path("save_game.json"));
  restart();
  EXPECT_EQ(console.captured()[0], load_error);
  EXPECT_EQ(globals->coinscurrency, 100.0);
}

TEST_F(SaveStore, AContainerThatDecryptsButIsNoContainerIsSetAsideSilently) {
  // All four are sealed with the right pass phrase and so decrypt. They fail afterwards: not JSON,
  // not an object, farms not an array, block_tiles not an object.
  for (const char* text :
       {"not json", "[1, 2]", R"({"farms": {"a": 1}})", R"({"block_tiles": []})"}) {
    // Clears what the round before left, including the file it set aside, so that every text meets
    // an empty folder.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove(e);
    seal_into("save_game.json", text);
    restart();
    EXPECT_FALSE(console.has_line(load_error)) << text;
    EXPECT_FALSE(exists("save_game.json")) << text;
    EXPECT_EQ(store->save_data()["farms"], json::array());
  }
}

TEST_F(SaveStore, AFileOfAnotherPassPhraseIsUnreadable) {
  // The file is whole and correctly sealed, only with another key. To the store this looks the
  // same as damage.
  engine::SealedContainer other("not the game's pass phrase", engine::Argon2Cost::minimum());
  ASSERT_TRUE(engine::write_file_atomic(path("save_game.json"), *other.seal(R"({"farms":[]})")));
  restart();
  EXPECT_EQ(console.captured().front(), load_error);
  EXPECT_FALSE(exists("save_game.json"));
}

TEST_F(SaveStore, SavesDeriveNoKey) {
  EXPECT_EQ(store->key_derivations(), 0) << "first start: no file, no key";
  for (int i = 0; i < 3; ++i) store->save_game();
  EXPECT_EQ(store->key_derivations(), 1) << "the sealing key, once";
  // A new store counts from zero. Its one derivation opens the file, and the three saves after it
  // add none.
  restart();
  for (int i = 0; i < 3; ++i) store->save_game();
  EXPECT_EQ(store->key_derivations(), 1) << "the file's key serves for sealing too";
}

// The program starts the key's derivation before the store exists: it opens the save it was
// derived for with no other derivation, and a file that replaced it meanwhile as well.
TEST_F(SaveStore, AKeyStartedBeforeTheStoreOpensTheSaveOrAFileThatReplacedIt) {
  globals->coinscurrency = 1234.5;
  store->save_game();
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced);
    auto key = game::Saveloadmanager::derive_keys_on_worker(dir.path(), build::pass_phrase,
                                                            engine::Argon2Cost::minimum());
    const double coins = replaced ? 99.0 : 1234.5;
    if (replaced) {
      // The worker must be done with the old file before it is replaced. Otherwise it might read
      // the new one, and the case would not arise.
      key->wait();
      auto saved = open().value();
      saved["coinscurrency"] = coins;
      seal_into("save_game.json", saved.dump());
    }
    restart(std::move(key));
    // The balance is read from GetGlobal, which does not make the store load, so the loading is
    // finished explicitly first.
    store->finish_loading();
    EXPECT_EQ(globals->coinscurrency, coins);
    // The replacement was sealed by another box, so the key made beforehand does not open it and a
    // second derivation is needed.
    EXPECT_EQ(store->key_derivations(), replaced ? 2 : 1);
  }
}

TEST_F(SaveStore, LeftoverTemporariesAreRemovedAtStart) {
  store->save_game();
  // Leftovers of the save, its backup and an inventory file, with one or two numbers after
  // ".tmp-". The real tile inventory beside them must stay.
  std::ofstream(path("save_game.json.tmp-1-2")) << "half";
  std::ofstream(path("save_game.json.bak.tmp-3")) << "link";
  std::ofstream(path("shared_tile_inventory.json")) << "[]";
  std::ofstream(path("shared_plant_inventory.json.tmp-4-5")) << "[{";
  restart();
  EXPECT_FALSE(exists("save_game.json.tmp-1-2"));
  EXPECT_FALSE(exists("save_game.json.bak.tmp-3"));
  EXPECT_FALSE(exists("shared_plant_inventory.json.tmp-4-5"));
  EXPECT_TRUE(exists("save_game.json"));
  EXPECT_TRUE(exists("shared_tile_inventory.json"));
}

TEST_F(SaveStore, AFolderWhereTheBackupGoesIsReported) {
  store->save_game();
  std::filesystem::create_directory(path("save_game.json.bak"));
  restart();
  EXPECT_TRUE(console.has_line("No previous save can be kept: save_game.json.bak is a folder."));
  // The folder is reported but left where it is.
  EXPECT_TRUE(std::filesystem::is_directory(path("save_game.json.bak")));
  store->save_game();
  EXPECT_EQ(saves(), 1) << "the save itself still works";
}

TEST_F(SaveStore, SavesOnceOnEachLossOfFocus) {
  engine::Signal<bool> focus_changed;
  store->watch_focus(focus_changed);
  console.clear_captured();
  focus_changed.emit(false);
  // The flag holds back further saves until focus returns: the second loss in a row writes
  // nothing, the one after a return saves again.
  EXPECT_TRUE(store->game_saved);
  focus_changed.emit(false);
  EXPECT_EQ(saves(), 1);
  focus_changed.emit(true);
  EXPECT_FALSE(store->game_saved);
  focus_changed.emit(false);
  EXPECT_EQ(saves(), 2);
}

TEST_F(SaveStore, DumpSavePrintsTheContainerOrTheLoadError) {
  // A console of its own, so the store's lines do not mix with what the dump prints.
  engine::Console out;
  out.set_capture(true);
  // The result is 1 when there is no save to show and 0 when it was printed, as a single line.
  EXPECT_EQ(game::dump_save(dir.path(), out), 1);
  EXPECT_EQ(out.captured(), std::vector<std::string>{load_error});

  globals->coinscurrency = 42.0;
  store->save_farm_data("a", "Alpha", json::object(), "2026-01-01");
  out.clear_captured();
  EXPECT_EQ(game::dump_save(dir.path(), out), 0);
  ASSERT_EQ(out.captured().size(), 1u);
  EXPECT_EQ(json::parse(out.captured()[0]), *open());
}

// Every list's text is kept from the save before; whatever changed, the file holds the very text
// the library writes for the container.
TEST_F(SaveStore, EverySaveWritesTheContainerAsTheLibraryDoesWhateverChanged) {
  // A minimal animal record: chicken(1) has the id "Chicken_1", the one removed by name further
  // down.
  const auto chicken = [](int n) { return json{{"id", "Chicken_" + std::to_string(n)}}; };
  const auto refused = [&] {
    // A folder where the inventory file goes: the save is written, then put back.
    std::filesystem::create_directories(path("shared_tile_inventory.json") / "inside");
    {
      // Three lists are changed inside one transaction along with the inventory file that can't be
      // written. The refused commit has to undo all of them, not just the last.
      game::FileTransaction t(*store, *inventories);
      store->save_block_data("a", block({7, 7}, 1));
      store->remove_crop_data("b", CellPos{1, 1});
      store->save_decoration_data("c", {{"position", "(0, 0)"}});
      inventories->save_shared_tile_inventory();
      EXPECT_FALSE(t.commit());
    }
    // The folder has to go before the next changes, or it would stand in the way of the tile
    // inventory from then on.
    std::filesystem::remove_all(path("shared_tile_inventory.json"));
    store->save_game();
  };
  // The steps run in this order on one store and build on each other: the middle record, for one,
  // exists only after the step that adds blocks at (2, 2) and (3, 3). Moving a step changes what
  // the later ones test.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"lists of farms",
       [&] {
         store->save_block_data("a", block({1, 1}, 3));
         store->save_block_data("b", block({1, 1}, 3));
         store->save_crop_data("b", {{"position", "(1, 1)"}, {"water", 10.5}});
         store->save_animal_data("a", chicken(1));
         store->save_feed_data("b", {{"id", "Feed_1"}});
         // A letter outside ASCII and quotation marks that must be escaped, so that the kept text
         // has to follow the library's rules for both.
         store->save_decoration_data("a", {{"position", "(2, 2)"}, {"name", "L\u00e4mp \"1\""}});
       }},
      {"a record replaced",
       [&] {
         store->save_block_data("a", block({1, 1}, 5));
       }},
      {"a record added", [&] { store->save_animal_data("a", chicken(2)); }},
      {"records added after a kept one",
       [&] {
         store->save_block_data("a", block({2, 2}, 1));
         store->save_block_data("a", block({3, 3}, 1));
       }},
      {"a middle record replaced by a longer one",
       [&] {
         // The quantity grows from one digit to seven, which shifts the record behind it by six
         // characters.
         store->save_block_data("a", block({2, 2}, 1'234'567));
       }},
      {"a middle record removed",
       [&] {
         store->remove_block_data("a", CellPos{2, 2});
       }},
      {"a record removed by cell",
       [&] {
         // This was farm b's only block, so its list stays behind empty.
         store->remove_block_data("b", CellPos{1, 1});
       }},
      {"a record removed by id", [&] { store->remove_animal_data("a", "Chicken_1"); }},
      {"a feed removed", [&] { store->remove_feed_data("b", "Feed_1"); }},
      {"a decoration removed",
       [&] {
         store->remove_decoration_data("a", CellPos{2, 2});
       }},
      {"a farm saved", [&] { store->save_farm_data("a", "Alpha", json::object(), "2026-01-01"); }},
      {"a farm deleted", [&] { store->delete_farm_data("a"); }},
      {"the balance",
       [&] {
         // No list changes here, so the kept texts must serve as they are beside a new balance.
         globals->coinscurrency = 12.5;
         store->save_game();
       }},
      {"a refused transaction", refused},
      {"a list after the refusal",
       [&] {
         store->save_crop_data("b", {{"position", "(4, 4)"}});
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum());
    const auto text = box.open(*engine::read_file(path("save_game.json")));
    ASSERT_TRUE(text);
    // Compared as text, not as parsed JSON, so a difference in order, spacing or escaping fails
    // too. The arguments ask for compact output in which invalid UTF-8 is replaced instead of
    // throwing.
    EXPECT_EQ(*text, store->save_data().dump(-1, ' ', false, json::error_handler_t::replace));
  }
  // The block at (7, 7) came with the refused transaction. What is left is (1, 1) with its later
  // quantity 5, and (3, 3).
  EXPECT_EQ(store->get_saved_blocks_data("a"), json::array({block({1, 1}, 5), block({3, 3}, 1)}))
      << "the refused block is gone";
  EXPECT_EQ(store->get_saved_crop_data("b").size(), 2u) << "the refused removal is undone";
}

// The game as it starts: the key derived on a worker, the save read at the first use of the
// stores or when the splash ends; a save asked for before (a loss of focus) waits for the read.
TEST(GameSaves, TheSaveIsReadAfterTheStartAndNoSaveComesBeforeIt) {
  test::TempDir dir;
  {
    test::TestGame first(dir.path());
    first.game().saveloadmanager().save_farm_data("a", "Alpha", json::object(), "2026-01-01");
  }
  {
    test::TestGame game(dir.path(), test::default_start_time, "clear", std::nullopt, false);
    EXPECT_FALSE(game.console().has_line("Coins loaded: 8500.00")) << "read at the start";
    // Losing focus asks for a save. Written before the read, it would replace the file with a
    // container without farms, so the farm count below is what matters.
    game.tree().notify_focus(false);
    EXPECT_TRUE(game.console().has_line("Coins loaded: 8500.00"));
    EXPECT_EQ(game.game().saveloadmanager().save_data()["farms"].size(), 1u);
  }
  test::TestGame game(dir.path(), test::default_start_time, "clear", std::nullopt, false);
  game.game().start();
  // Runs frames until the main menu shows, but at most 600, so a start that hangs fails the test
  // instead of blocking it.
  for (int i = 0; i < 600 && dynamic_cast<game::MainMenu*>(game.tree().current_screen()) == nullptr;
       ++i)
    game.frames(1);
  EXPECT_NE(dynamic_cast<game::MainMenu*>(game.tree().current_screen()), nullptr);
  // Checked before the store is touched: asking it for its data would itself set off the read and
  // hide a start that had not done so.
  EXPECT_TRUE(game.console().has_line("Coins loaded: 8500.00"));
  EXPECT_EQ(game.game().saveloadmanager().save_data()["farms"].size(), 1u);
}

// The whole game: created before the first screen, saving on focus loss.
TEST(GameSaves, FocusLossSavesTheSevenKeysWithTheStartingBalance) {
  test::TempDir dir;
  {
    test::TestGame game(dir.path());
    EXPECT_TRUE(game.console().has_line(load_error));
    EXPECT_EQ(game.game().get_global().coinscurrency, 8500.0);
    game.frames(2);
    game.tree().notify_focus(false);
    EXPECT_TRUE(game.console().has_line(saved_line));
  }
  // The first game is gone by now, so the dump sees only what it left on disk.
  engine::Console out;
  out.set_capture(true);
  ASSERT_EQ(game::dump_save(dir.path(), out), 0);
  const json container = json::parse(out.captured().at(0));
  // Seven keys in all, together with each of the seven names found below, means that there is no
  // other key.
  EXPECT_EQ(container.size(), 7u);
  for (const char* key :
       {"farms", "coinscurrency", "block_tiles", "crops", "animals", "feeds", "decorations"})
    EXPECT_TRUE(container.contains(key)) << key;
  EXPECT_EQ(container["coinscurrency"], 8500.0);

  // A second game over the same folder must find the save that the loss of focus wrote.
  test::TestGame again(dir.path());
  EXPECT_FALSE(again.console().has_line(load_error));
}

}  // namespace
