// A damaged record is passed over alone: the rest loads, one line names the file, the record
// and what is wrong, and the damaged record is kept as it was, in the save or beside its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "BuildSettings.h"
#include "FlooredLevel.h"
#include "GUI/Toast.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/DecorationPlacing.h"
#include "OthersFunction/FeedsPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "ResourcesProduce/FoodFedAbstract.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/JsonText.h"
#include "engine/io/SealedContainer.h"
#include "engine/tilemap/TileMapData.h"

using nlohmann::json;

namespace {

constexpr const char* farm = "farm-1";
// The records' recent times are counted back from this value, so their ages are the same in every
// run.
constexpr double now = test::default_start_time;
constexpr const char* plants_file = "shared_plant_inventory.json";
constexpr const char* unrestored_plants = "shared_plant_inventory.json.unrestored-1780315200";
// Row 39, where the good crop, animal, feed and decoration stand, is the row directly above this
// floor.
constexpr int floor_row = 40;

// A complete crop record that loads as it is. The cases take a copy and change or erase one key,
// so the line they expect can come from that key alone.
json crop(const char* cell) {
  return {{"position", cell},
          {"statsplants", "Catalog/Plants/CarrotSeed.json"},
          {"hydration", 80.0},
          {"is_dry", false},
          {"is_dead", false},
          {"current_stage", 1},
          {"planting_time", now - 60.0},
          {"last_hydration_time", now - 60.0},
          {"type", "Carrot"}};
}

// All chickens get the same position, and only the id tells them apart. The hunger and happiness
// times are set to now, so no time has passed for either when the farm loads.
json chicken(const char* id) {
  return {{"id", id},
          {"position", "(4, 39)"},
          {"animalstats", "Catalog/Animals/Chicken.json"},
          {"name", "Chicken"},
          {"happiness", 90.0},
          {"hunger", 0.0},
          {"day_age", 3},
          {"last_age_update_time", now - 3600.0},
          {"last_production_time", 0.0},
          {"is_production_enabled", false},
          {"production_interval", 43200.0},
          {"SECONDS_IN_A_DAY", 86400.0},
          {"last_hunger_update_time", now},
          {"last_happiness_update_time", now},
          {"petting_clicks", 0},
          {"last_petting_time", -28800.0}};
}

// Placed 5 seconds ago with a despawn time of 20, so the good feed still has time left when the
// farm is entered.
json feed(const char* id) {
  return {{"id", id},
          {"position", "(9, 39)"},
          {"feedstats", "Catalog/Feed/CoopsFeed.json"},
          {"type", "Coops Feed"},
          {"despawn_time", 20.0},
          {"placed_time", now - 5.0}};
}

// Used by damaged cases only; the folder starts without any pickup.
json pickup(const char* id) {
  return {{"id", id},      {"kind", "crop"}, {"item", "Catalog/Plants/LettuceCrop.json"},
          {"amount", 200}, {"x", 300.0},     {"y", 1260.0}};
}

json decoration(const char* cell) {
  return {{"position", cell},
          {"statsdecorations", "Catalog/Decorations/GardenBench.json"},
          {"type", "Bench"}};
}

// Takes JSON values and not strings, so that a case can pass a wrong type, such as 17 for the id
// or 42 for the name.
json farm_record(json id, json name, json date) {
  return {{"farm_id", std::move(id)},
          {"farm_name", std::move(name)},
          {"farm_specific_data", json::object()},
          {"selected_map_path", "GameLevel/Levels/NatureField.tmj"},
          {"create_time", std::move(date)}};
}

// One sound record of each kind on one farm, and seven carrot seeds.
struct Folder {
  // The 4321 coins differ from the 8500 a game starts with and from the 1234.50 of the backup
  // case, so a balance shows which source it was taken from.
  json save = {{"farms", json::array({farm_record(farm, "Home", "2026-05-01")})},
               {"coinscurrency", 4321.0},
               {"block_tiles", json::object()},
               {"crops", {{farm, json::array({crop("(2, 39)")})}}},
               {"animals", {{farm, json::array({chicken("Chicken_good")})}}},
               {"feeds", {{farm, json::array({feed("Feed_good")})}}},
               {"decorations", {{farm, json::array({decoration("(6, 39)")})}}}};
  // Left empty, no backup file is written at all.
  std::optional<json> backup;
  // Held as text and not as JSON, because plants_kept compares the file byte for byte.
  std::string plants =
      R"([{"icon":"","name":"Carrot Seed","quantity":7,"resource_path":"Catalog/Plants/CarrotSeed.json","weight":0}])";

  // Appends after the good record, which is why messages speak of "number 2". For a kind the save
  // does not have yet, such as "pickups", the subscripts and push_back create the object and the
  // list on the way.
  void add(const char* kind, json record) { save[kind][farm].push_back(std::move(record)); }
  // A plant inventory whose second stack has `quantity` (none: no such key).
  void plant_stack(std::optional<json> quantity) {
    // The good stack stays first and the corn seeds become stack number 2. An empty optional
    // leaves the key out, which is reported differently from a key with a wrong value.
    json stacks = json::parse(plants);
    json second = {{"icon", ""},
                   {"name", "Corn Seed"},
                   {"resource_path", "Catalog/Plants/CornSeed.json"},
                   {"weight", 0}};
    if (quantity) second["quantity"] = *quantity;
    stacks.push_back(second);
    plants = engine::dump_json(stacks);
  }
};

// What shows that the damaged record is kept, read after the game saved once.
struct After {
  // The references here point at locals of the test's loop, so an After may not be kept beyond the
  // call it is passed to.
  const std::filesystem::path& dir;
  test::TestGame& game;
  json file;  // the save file's container
  const Folder& before;
  // The field file is a snapshot taken before the check runs. A check that changes the save itself
  // calls this to read the file anew.
  std::function<json()> reopen;  // the save file's container now
};

// The steps run in the order spoil, write, on_disk, start of the game, search for line, and last
// kept. Damage that can be put as JSON goes in spoil; on_disk is for damage to the files
// themselves.
struct Case {
  const char* name;
  std::function<void(Folder&)> spoil;
  std::string line;
  std::function<void(const After&)> kept;
  // Done before the game starts, on the written folder.
  std::function<void(const std::filesystem::path&)> on_disk = nullptr;
};

// The record is in the save file's list, unchanged.
std::function<void(const After&)> kept_in(const char* kind, json record) {
  // Captures by value, as the function returned runs long after the case table was built. Farms
  // lie in one flat list, while the other kinds are listed under the farm's id. A kind or farm
  // that is absent gives an empty list, so the check fails with its message and does not throw.
  return [kind, record](const After& a) {
    const json list = std::string(kind) == "farms"
                          ? a.file.value("farms", json::array())
                          : a.file.value(kind, json::object()).value(farm, json::array());
    EXPECT_NE(std::find(list.begin(), list.end(), record), list.end())
        << record << " is gone from " << list;
  };
}

// The plant inventory file as it was is kept beside it, byte for byte.
void plants_kept(const After& a) {
  // If the file was not set aside, the optional read is empty and the comparison fails as well.
  EXPECT_EQ(engine::read_file(a.dir / unrestored_plants), a.before.plants);
}

class DamagedRecords : public ::testing::Test {
 protected:
  // Puts the folder on disk the way the game expects it: the save and its backup sealed, the plant
  // inventory as plain text.
  void write(const Folder& f) {
    // The lowest key derivation cost keeps the run short, since every case seals and opens a save
    // at least once.
    engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum());
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / "save_game.json",
                                          *box.seal(engine::dump_json(f.save))));
    if (f.backup) {
      ASSERT_TRUE(engine::write_file_atomic(dir.path() / "save_game.json.bak",
                                            *box.seal(engine::dump_json(*f.backup))));
    }
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / plants_file, f.plants));
  }
  // Gives nothing if the file cannot be read, cannot be opened with the pass phrase, or holds no
  // valid JSON.
  std::optional<json> open_save() {
    engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum());
    const auto bytes = engine::read_file(dir.path() / "save_game.json");
    const auto text = bytes ? box.open(*bytes) : std::nullopt;
    return text ? engine::parse_json(*text) : std::nullopt;
  }
  // The farm on the Nature Field tile set with a floor along row 40.
  void enter(test::TestGame& t) {
    // Must come before the level is created: the farm's id is not an argument of create, so this
    // global is what says whose records to load.
    t.game().get_global().farm_id = farm;
    std::string error;
    auto data = test::floored_nature_field(floor_row, &error);
    ASSERT_TRUE(data) << error;
    t.tree().change_screen(game::map_level::create(*data, t.renderer()));
    t.frames(1);
  }
  template <class T>
  static std::vector<T*> children(engine::Node& parent) {
    // Looks at direct children only and leaves out nodes already queued for deletion. The parent
    // goes on owning the nodes.
    std::vector<T*> out;
    for (const auto& c : parent.children())
      if (auto* n = dynamic_cast<T*>(c.get()); n != nullptr && !n->is_queued_for_deletion())
        out.push_back(n);
    return out;
  }
  // Every sound record of the folder is on the farm or in the store.
  void expect_good_records(test::TestGame& t) {
    // The sizes are checked to be exactly 1, so this fails both when a good record is lost and
    // when a damaged one was built beside it.
    game::FarmLevelContext& level = game::map_level::of(*t.tree().current_screen());
    const auto plants = children<game::PlantsAbstract>(level.plants_placing());
    ASSERT_EQ(plants.size(), 1u);
    EXPECT_EQ(plants[0]->cell(), (game::CellPos{2, 39}));
    const auto animals = children<game::AnimalAbstract>(level.animals_placing());
    ASSERT_EQ(animals.size(), 1u);
    EXPECT_EQ(animals[0]->unique_id, "Chicken_good");
    const auto feeds = children<game::FoodFedAbstract>(level.feeds_placing());
    ASSERT_EQ(feeds.size(), 1u);
    EXPECT_EQ(feeds[0]->food_unique_id, "Feed_good");
    EXPECT_EQ(level.decorations_placing().occupied_cells,
              std::vector<game::CellPos>{(game::CellPos{6, 39})});
    const auto& seeds = t.game().inventorymanager().shared_plant_inventory;
    // Stops before the first stack is read if the inventory is empty.
    ASSERT_FALSE(seeds.empty());
    EXPECT_EQ(seeds[0].name, "Carrot Seed");
    EXPECT_EQ(seeds[0].quantity, 7);
    const json& farms = t.game().saveloadmanager().save_data()["farms"];
    // The list still holds the damaged farm records, so an element that is no object is skipped
    // before value() is called, which would throw on it. A record with no id compares as null and
    // does not match.
    EXPECT_TRUE(std::any_of(farms.begin(), farms.end(), [](const json& f) {
      return f.is_object() && f.value("farm_id", json()) == farm;
    }));
  }

  test::TempDir dir;
};

// Starts a new game for each case on a folder with one piece of damage. The case's console line
// must appear, the good records must load, and after one more save the damaged data must still be
// found.
TEST_F(DamagedRecords, EachIsReportedPassedOverAndKeptWhileTheRestLoads) {
  // The expected lines are joined from these pieces. For a crop without hydration they give:
  // Damaged record in save_game.json, crop at (3, 39) of farm farm-1: "hydration" is missing;
  // passed over and kept as it was.
  const std::string save = "Damaged record in save_game.json, ";
  const std::string plants = std::string("Damaged record in ") + plants_file + ", ";
  const std::string passed = "; passed over and kept as it was.";
  const std::string corn = "stack number 2 (Catalog/Plants/CornSeed.json): ";
  const std::string stack_rule = ", not a whole number from 0 to 99999; passed over.";
  const std::string coins = save + "coins: \"coinscurrency\" is ";
  const std::string coin_rule = ", not a number of coins from 0 to 1e15; took the ";

  // These records are declared here, outside the table, because the lambdas in it capture them by
  // reference and run later in this same function.
  json null_decoration = nullptr;
  json dry = crop("(3, 39)");
  dry["is_dry"] = "no";
  json thirsty = crop("(3, 39)");
  thirsty.erase("hydration");
  json escaped = crop("(3, 39)");
  escaped["statsplants"] = "../../etc/passwd";
  // A number, so the type is right; it is the range from 0 to 100 that it breaks.
  json parched = crop("(3, 39)");
  parched["hydration"] = -1e9;
  // Shares its cell with the good crop. The different hydration lets the checks tell which of the
  // two is left.
  json twin_crop = crop("(2, 39)");
  twin_crop["hydration"] = 40.0;
  json hungry = chicken("Chicken_hungry");
  hungry.erase("hunger");
  json nameless = chicken("Chicken_nameless");
  nameless.erase("animalstats");
  // The same idea for animals: one id twice, with the happiness to tell the records apart.
  json twin_chicken = chicken("Chicken_good");
  twin_chicken["happiness"] = 10.0;
  json wordy = feed("Feed_wordy");
  wordy["despawn_time"] = "20";
  json escaped_feed = feed("Feed_escaped");
  escaped_feed["feedstats"] = "../../etc/passwd";
  // A finite number that JSON can hold, so it passes as a number and has to be refused as a time.
  json forever = feed("Feed_forever");
  forever["placed_time"] = 1e308;
  json timeless = feed("Feed_timeless");
  timeless.erase("placed_time");
  json heavy = pickup("Pickup_heavy");
  heavy["amount"] = "200";
  json escaped_pickup = pickup("Pickup_escaped");
  escaped_pickup["item"] = "../../etc/passwd";
  json untyped = decoration("(7, 39)");
  untyped.erase("type");
  json outside = decoration("(7, 39)");
  outside["statsdecorations"] = "../Catalog/Decorations/GardenBench.json";
  // The null is only a placeholder for the argument; the key is erased next, so the record lacks
  // it altogether.
  json no_id = farm_record(nullptr, "Lost", "2026-05-02");
  no_id.erase("farm_id");
  const json numeric_id = farm_record(17, "Numbers", "2026-05-02");
  const json twin_farm = farm_record(farm, "Second", "2026-05-03");
  const json bad_date = farm_record("farm-2", "Later", "yesterday");
  const json numeric_name = farm_record("farm-3", 42, "2026-05-04");

  // Each case names its damage, makes it, and gives the line and the check that belong to it. The
  // good records are not mentioned, as the loop checks them after every case.
  const std::vector<Case> cases{
      {"a quantity as text", [](Folder& f) { f.plant_stack("12"); },
       plants + corn + "\"quantity\" is \"12\"" + stack_rule, plants_kept},
      {"a missing quantity", [](Folder& f) { f.plant_stack(std::nullopt); },
       plants + corn + "\"quantity\" is missing; passed over.", plants_kept},
      {"a fractional quantity", [](Folder& f) { f.plant_stack(2.5); },
       plants + corn + "\"quantity\" is 2.5" + stack_rule, plants_kept},
      {"a negative quantity", [](Folder& f) { f.plant_stack(-5); },
       plants + corn + "\"quantity\" is -5" + stack_rule, plants_kept},
      {"a quantity above the stack limit", [](Folder& f) { f.plant_stack(100000); },
       plants + corn + "\"quantity\" is 100000" + stack_rule, plants_kept},
      {"coins as text, the backup sound",
       [](Folder& f) {
         // The copy is taken while the save is still sound; only then are the two balances set
         // apart, 1234.50 in the backup and a text in the save.
         f.backup = f.save;
         (*f.backup)["coinscurrency"] = 1234.5;
         f.save["coinscurrency"] = "lots";
       },
       coins + "\"lots\"" + coin_rule + "1234.50 coins of save_game.json.bak.",
       [](const After& a) {
         // 1234.50 can only have come from the backup, as the save held no number and a fresh
         // start would give 8500.
         EXPECT_EQ(a.game.game().get_global().coinscurrency, 1234.5);
         EXPECT_EQ(a.game.game().toast().current(), "Damaged coins: backup's 1234.50");
       }},
      {"coins missing", [](Folder& f) { f.save.erase("coinscurrency"); },
       save + "coins: \"coinscurrency\" is missing; took the starting 8500.00 coins.",
       [](const After& a) { EXPECT_EQ(a.game.game().get_global().coinscurrency, 8500.0); }},
      {"negative coins", [](Folder& f) { f.save["coinscurrency"] = -500; },
       coins + "-500" + coin_rule + "starting 8500.00 coins.",
       [](const After& a) { EXPECT_EQ(a.game.game().get_global().coinscurrency, 8500.0); }},
      {"coins past any balance", [](Folder& f) { f.save["coinscurrency"] = 1e308; },
       coins + "1e+308" + coin_rule + "starting 8500.00 coins.",
       [](const After& a) { EXPECT_EQ(a.game.game().get_global().coinscurrency, 8500.0); }},
      {"a null among the decorations", [&](Folder& f) { f.add("decorations", null_decoration); },
       save + "decoration number 2 of farm farm-1: the record is null, not an object" + passed,
       kept_in("decorations", null_decoration)},
      {"a crop key mistyped", [&](Folder& f) { f.add("crops", dry); },
       save + "crop at (3, 39) of farm farm-1: \"is_dry\" is \"no\", not true or false" + passed,
       kept_in("crops", dry)},
      {"a crop key missing", [&](Folder& f) { f.add("crops", thirsty); },
       save + "crop at (3, 39) of farm farm-1: \"hydration\" is missing" + passed,
       kept_in("crops", thirsty)},
      {"a crop naming a file out of the assets", [&](Folder& f) { f.add("crops", escaped); },
       save +
           "crop at (3, 39) of farm farm-1: \"statsplants\" is \"../../etc/passwd\", not the "
           "path of an item of the catalog" +
           passed,
       kept_in("crops", escaped)},
      {"a crop with a hydration that cannot be", [&](Folder& f) { f.add("crops", parched); },
       save +
           "crop at (3, 39) of farm farm-1: \"hydration\" is -1000000000.0, not a number "
           "from 0 to 100" +
           passed,
       kept_in("crops", parched)},
      {"a second crop on one cell", [&](Folder& f) { f.add("crops", twin_crop); },
       save + "crop at (2, 39) of farm farm-1: an earlier crop record stands on that cell" + passed,
       [&](const After& a) {
         kept_in("crops", twin_crop)(a);
         // Harvested, the crop restored goes; the one passed over stays.
         a.game.game().saveloadmanager().remove_crop_data(farm, {2, 39});
         // Removing by cell must take the record that was restored and leave its twin on the same
         // cell. The file is read again, because the snapshot dates from before the removal.
         EXPECT_EQ(a.reopen()["crops"][farm], json::array({twin_crop}));
       }},
      {"an animal key missing", [&](Folder& f) { f.add("animals", hungry); },
       save + "animal \"Chicken_hungry\" of farm farm-1: \"hunger\" is missing" + passed,
       kept_in("animals", hungry)},
      {"an animal with no picture path", [&](Folder& f) { f.add("animals", nameless); },
       save + "animal \"Chicken_nameless\" of farm farm-1: \"animalstats\" is missing" + passed,
       kept_in("animals", nameless)},
      {"two animals with one id", [&](Folder& f) { f.add("animals", twin_chicken); },
       save +
           "animal \"Chicken_good\" of farm farm-1: an earlier animal record has the same "
           "\"id\"" +
           passed,
       [&](const After& a) {
         kept_in("animals", twin_chicken)(a);
         // Both records carry this id, so as with the crops the restored one has to go and the
         // twin, with happiness 10, has to stay.
         a.game.game().saveloadmanager().remove_animal_data(farm, "Chicken_good");
         EXPECT_EQ(a.reopen()["animals"][farm], json::array({twin_chicken}));
       }},
      {"a feed key mistyped", [&](Folder& f) { f.add("feeds", wordy); },
       save +
           "feed \"Feed_wordy\" of farm farm-1: \"despawn_time\" is \"20\", not a number of "
           "seconds from 0" +
           passed,
       kept_in("feeds", wordy)},
      {"a feed naming a file out of the assets", [&](Folder& f) { f.add("feeds", escaped_feed); },
       save +
           "feed \"Feed_escaped\" of farm farm-1: \"feedstats\" is \"../../etc/passwd\", not "
           "the path of an item of the catalog" +
           passed,
       kept_in("feeds", escaped_feed)},
      {"a feed placed at 1e308", [&](Folder& f) { f.add("feeds", forever); },
       save + "feed \"Feed_forever\" of farm farm-1: \"placed_time\" is 1e+308, not a Unix time" +
           passed,
       kept_in("feeds", forever)},
      {"a feed with no placed time", [&](Folder& f) { f.add("feeds", timeless); },
       save + "feed \"Feed_timeless\" of farm farm-1: \"placed_time\" is missing" + passed,
       kept_in("feeds", timeless)},
      {"a pickup amount mistyped", [&](Folder& f) { f.add("pickups", heavy); },
       save +
           "pickup \"Pickup_heavy\" of farm farm-1: \"amount\" is \"200\", not a whole number "
           "from 0" +
           passed,
       kept_in("pickups", heavy)},
      {"a pickup naming a file out of the assets",
       [&](Folder& f) { f.add("pickups", escaped_pickup); },
       save +
           "pickup \"Pickup_escaped\" of farm farm-1: \"item\" is \"../../etc/passwd\", not "
           "the path of an item of the catalog" +
           passed,
       kept_in("pickups", escaped_pickup)},
      {"a decoration key missing", [&](Folder& f) { f.add("decorations", untyped); },
       save + "decoration at (7, 39) of farm farm-1: \"type\" is missing" + passed,
       kept_in("decorations", untyped)},
      {"a decoration naming a file out of the assets",
       [&](Folder& f) { f.add("decorations", outside); },
       save +
           "decoration at (7, 39) of farm farm-1: \"statsdecorations\" is "
           "\"../Catalog/Decorations/GardenBench.json\", not the path of an item of the "
           "catalog" +
           passed,
       kept_in("decorations", outside)},
      {"a farm with no farm_id", [&](Folder& f) { f.save["farms"].push_back(no_id); },
       save + "farm record number 2: \"farm_id\" is missing; not listed, kept as it was.",
       kept_in("farms", no_id)},
      {"a numeric farm_id", [&](Folder& f) { f.save["farms"].push_back(numeric_id); },
       save + "farm record number 2: \"farm_id\" is 17, not a text; not listed, kept as it was.",
       kept_in("farms", numeric_id)},
      {"two farms with one id", [&](Folder& f) { f.save["farms"].push_back(twin_farm); },
       save + "farm record farm-1 (number 2): an earlier farm record has the same \"farm_id\"; "
              "not listed, kept as it was.",
       kept_in("farms", twin_farm)},
      {"a farm created on no date", [&](Folder& f) { f.save["farms"].push_back(bad_date); },
       save + "farm record farm-2: \"create_time\" is \"yesterday\", not a date YYYY-MM-DD; "
              "shown as \"Unknown\", kept as it was.",
       [&](const After& a) {
         kept_in("farms", bad_date)(a);
         const auto listed = a.game.game().saveloadmanager().listed_farms();
         // This farm is listed in spite of its damage, unlike those with a missing, numeric or
         // repeated id, because only its date cannot be shown.
         ASSERT_EQ(listed.size(), 2u);
         EXPECT_EQ(listed[1].create_time, "Unknown");
       }},
      {"a numeric farm name", [&](Folder& f) { f.save["farms"].push_back(numeric_name); },
       save + "farm record farm-3: \"farm_name\" is 42, not a text; shown as \"Unnamed farm\", "
              "kept as it was.",
       [&](const After& a) {
         // Entered, the farm's record is written again: with its name as it was.
         a.game.game().saveloadmanager().save_farm_data("farm-3", "Unnamed farm", json::object(),
                                                        "2026-05-04");
         EXPECT_EQ(a.game.game().saveloadmanager().get_farm_data("farm-3")["farm_name"], 42);
         const auto listed = a.game.game().saveloadmanager().listed_farms();
         ASSERT_EQ(listed.size(), 2u);
         EXPECT_EQ(listed[1].farm_name, "Unnamed farm");
       }},
      {"a folder where the intent goes", [](Folder&) {},
       "Set aside a record of unfinished changes that cannot be followed (transaction.intent) "
       "as transaction.intent.unreadable-1780315200; none of it was written.",
       [](const After& a) {
         // The folder was moved aside as it stood, not deleted, which leaves the name free for the
         // next transaction.
         EXPECT_TRUE(
             std::filesystem::is_directory(a.dir / "transaction.intent.unreadable-1780315200"));
         EXPECT_FALSE(std::filesystem::exists(a.dir / engine::intent_file_name));
         // An action writing two files needs the intent's name again.
         game::FileTransaction action(a.game.game());
         // Two files change within one transaction, so commit has to write an intent, which would
         // fail if the folder still held that name.
         a.game.game().saveloadmanager().save_game();
         a.game.game().inventorymanager().save_shared_plant_inventory();
         EXPECT_TRUE(action.commit());
       },
       [](const std::filesystem::path& dir) {
         // A directory under the intent's name exists but cannot be read as a file.
         std::filesystem::create_directory(dir / engine::intent_file_name);
       }},
      {"an intent naming a file not the game's", [](Folder&) {},
       "Set aside a record of unfinished changes that cannot be followed (transaction.intent) "
       "as transaction.intent.unreadable-1780315200; none of it was written.",
       [](const After& a) {
         // No staged copy may be left over and notes.txt may not appear. That the first entry,
         // "not a save", was not written either is shown by the good records loading from
         // save_game.json.
         for (const auto& e : std::filesystem::directory_iterator(a.dir))
           EXPECT_EQ(e.path().filename().string().find(".staged-"), std::string::npos) << e.path();
         EXPECT_FALSE(std::filesystem::exists(a.dir / "notes.txt"));
       },
       [](const std::filesystem::path& dir) {
         // One name is the game's own and the other is not, so this checks that the foreign name
         // stops the whole intent and not just its own entry.
         ASSERT_TRUE(engine::write_intent(
             dir, {{"save_game.json", "not a save", ""}, {"notes.txt", "outside input", ""}}));
       }},
      {"a save that cannot be opened", [](Folder& f) { f.backup = f.save; },
       "Restored the previous save from save_game.json.bak.",
       [](const After& a) {
         // The unreadable bytes are kept under a new name exactly as they were.
         EXPECT_EQ(engine::read_file(a.dir / "save_game.json.unreadable-1780315200"),
                   "not a sealed save");
         EXPECT_EQ(a.game.game().toast().current(), "Damaged save: backup loaded");
       },
       [](const std::filesystem::path& dir) {
         // Runs after the folder was written and so replaces the sealed save. The backup is a copy
         // of the same data, which is why the good records still load.
         ASSERT_TRUE(engine::write_file_atomic(dir / "save_game.json", "not a sealed save"));
       }},
      {"a damaged backup", [](Folder&) {},
       "The previous save save_game.json.bak cannot be read; it is set aside before the next "
       "save replaces it.",
       [](const After& a) {
         // The file is set aside when a save is about to replace it, so this relies on the loop
         // calling save_game before the check.
         EXPECT_TRUE(std::filesystem::exists(a.dir / "save_game.json.bak.unreadable-1780315200"));
       },
       [](const std::filesystem::path& dir) {
         engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::minimum());
         // Sealed with the right pass phrase, so it opens; the damage is that the text inside is a
         // list and not an object.
         ASSERT_TRUE(engine::write_file_atomic(dir / "save_game.json.bak",
                                               *box.seal("[\"no container\"]")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs an empty folder. The quantity cases all expect the same file name for the
    // inventory set aside, so one left from the case before could make a later check pass or fail
    // wrongly.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    Folder folder;
    // Changes the folder in memory only, so it has to come before write. The on_disk step works on
    // the written files and comes after it, and both come before the game starts and reads them.
    c.spoil(folder);
    write(folder);
    if (c.on_disk) c.on_disk(dir.path());
    test::TestGame t(dir.path());
    enter(t);
    // The lambda is called at once but only when the check fails, and it then prints every
    // captured line to show what was reported instead.
    EXPECT_TRUE(t.console().has_line(c.line)) << [&] {
      std::string all;
      for (const auto& l : t.console().captured()) all += l + "\n";
      return all;
    }();
    expect_good_records(t);
    // Whatever was bought or placed since is written with the damaged records around it.
    t.game().saveloadmanager().save_game();
    // Reads the save back from disk, so the check judges what the game wrote and not what it holds
    // in memory.
    const auto file = open_save();
    ASSERT_TRUE(file);
    // If the save cannot be reopened later, reopen gives a null value, and the comparison in the
    // check fails without the optional being read while empty.
    c.kept(After{dir.path(), t, *file, folder, [this] { return open_save().value_or(json()); }});
  }
}

}  // namespace
