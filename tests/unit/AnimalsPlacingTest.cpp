/*
 * Checks how farm animals are placed from an inventory stack, written as JSON records and rebuilt
 * from them on entering the farm. Most tests prepare the save data or the item definition first,
 * enter the farm, then act through the placer or an animal's pop-up and compare live animals,
 * records, occupied cells and console lines. Records put into the save must be there before the
 * farm is entered, since that is when animals are rebuilt. Two tests make disk writes fail and
 * expect the action to be undone in memory as well as on disk. Times come from a controllable
 * clock, so ages, cooldowns and ids can be stated exactly.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "AnimalFarmFixture.h"
#include "GUI/AnimalPopUpBoard.h"
#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/AwaySummary.h"
#include "GUI/DeleteAnimalPop.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/Toast.h"
#include "GlobalAccess/Inventorymanager.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "ResourcesProduce/ResourcesProduceAbstract.h"
#include "engine/io/AtomicFile.h"

using engine::Vec2;
using game::AnimalAbstract;
using nlohmann::json;

namespace {

class AnimalPlacing : public test::AnimalFarm {
 protected:
  // A record as the placer writes it, of a chicken saved at `saved_at` in cell (4, 9).
  static json saved_chicken(double saved_at, const std::string& id = "Chicken_777") {
    // The age timestamp lies an hour before the save, so the current day of 86400 s has 23 hours
    // left at `saved_at`. Tests that need a day to end soon move that key.
    return {{"id", id},
            {"position", "(4, 9)"},
            {"animalstats", chicken},
            {"name", "Chicken"},
            {"happiness", 90.0},
            {"hunger", 0.0},
            {"day_age", 3},
            {"last_age_update_time", saved_at - 3600.0},
            {"last_production_time", 0.0},
            {"is_production_enabled", false},
            {"production_interval", 43200.0},
            {"SECONDS_IN_A_DAY", 86400.0},
            {"last_hunger_update_time", saved_at},
            {"last_happiness_update_time", saved_at},
            {"petting_clicks", 0},
            {"last_petting_time", -28800.0}};
  }
  // Replaces the whole list of this farm and writes the save to disk. Call it before enter(), or
  // the records are not the ones the farm is built from.
  void store(const json& records) {
    auto& save = t.game().saveloadmanager();
    save.edit_unsaved([&](nlohmann::json& c) { c["animals"][farm] = records; });
    save.save_game();
  }
};

}  // namespace

TEST_F(AnimalPlacing, TheLastAnimalOfASlotIsPlacedAndSavedWithEveryKey) {
  auto& store = t.game().inventorymanager();
  // A stack of exactly one, so that this placement empties the slot and the saved inventory file.
  store.shared_animal_inventory = {{"Animals/Chicken/Icon.svg", "Chicken", 1, chicken, 0}};
  enter();
  auto& grid = level().animals_grid();
  ASSERT_TRUE(grid.slots()[0]->stats());
  // This shared pointer keeps the definition alive after the slot has dropped its own on the last
  // placement.
  auto def = std::dynamic_pointer_cast<game::PlacingAnimal>(grid.slots()[0]->stats());
  // Moves the tick clock to 53.2105 s whatever it read before. The id takes whole milliseconds,
  // 53210, and the extra half millisecond keeps a rounding error in the sum from turning that into
  // 53209.
  t.clock().advance(53.2105 - static_cast<double>(t.clock().ticks_ms()) / 1000.0);
  point_at({300.0f, 1100.0f});
  placer().place_animals(def);

  ASSERT_EQ(animals().size(), 1u);
  AnimalAbstract& hen = *animals()[0];
  EXPECT_EQ(hen.unique_id, "Chicken_53210");
  EXPECT_EQ(hen.name(), "Chicken_53210") << "named by its id, for scripts";
  EXPECT_EQ(hen.global_position(), Vec2(300.0f, 1100.0f)) << "at the pointer, not a cell centre";
  EXPECT_FALSE(grid.slots()[0]->stats()) << "the emptied slot lets go of the item";
  EXPECT_TRUE(store.shared_animal_inventory.empty());
  std::ifstream file(dir.path() / "shared_animal_inventory.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "[]");
  EXPECT_TRUE(placer().animal_just_placed);
  const auto& occupied = level().block_tiles_placing().occupied_cells;
  // Cells are 32 units wide: 300 / 32 = 9.375 and 1100 / 32 = 34.375, both rounded down, give (9,
  // 34). The animal itself keeps the exact pointer position; only the record and the occupied list
  // use the cell.
  EXPECT_EQ(occupied.back(), (game::CellPos{9, 34}));

  ASSERT_EQ(records().size(), 1u);
  const json r = records()[0];
  for (const char* key : {"id", "position", "animalstats", "name", "happiness", "hunger", "day_age",
                          "last_age_update_time", "last_production_time", "is_production_enabled",
                          "production_interval", "SECONDS_IN_A_DAY", "last_hunger_update_time",
                          "last_happiness_update_time", "petting_clicks", "last_petting_time"})
    EXPECT_TRUE(r.contains(key)) << key;
  // The exact count also makes a newly added key fail here until it is listed above.
  EXPECT_EQ(r.size(), 16u);
  EXPECT_EQ(r["position"], "(9, 34)");
  EXPECT_EQ(r["animalstats"], chicken);
  EXPECT_EQ(r["happiness"], 20.0);
  EXPECT_DOUBLE_EQ(r["last_age_update_time"].get<double>(), t.game().clock().unix_time());
  EXPECT_EQ(r["last_petting_time"], -28800.0);
}

// Runs one refused placement per case and compares animals, records and occupied cells with the
// state just before it. Refusals over the ground or the path log a line; those over the press or
// the stack must log nothing at all.
TEST_F(AnimalPlacing, RefusalsChangeNothing) {
  const Vec2 free_cell{300.0f, 1100.0f};
  struct Case {
    const char* name;
    std::function<void()> setup;
    Vec2 at;
    const char* line;  // null: silent
  };
  const std::vector<Case> cases{
      {"the level's own ground",
       nullptr,
       {300.0f, floor_top + 8.0f},
       "Tile is occupied. Cannot place an animal here."},
      {"a painted or used cell",
       [&] {
         level().block_tiles_placing().occupied_cells.push_back({9, 34});
       },
       free_cell, "Tile is occupied. Cannot place an animal here."},
      {"an animal placed in this press", [&] { placer().animal_just_placed = true; }, free_cell,
       nullptr},
      {"an empty stack", [&] { definition()->quantity = 0; }, free_cell, nullptr},
      {"a definition without a path", [&] { definition()->resource_path.clear(); }, free_cell,
       "Warning: animalstats resource path is empty. Cannot place the animal."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter();
    auto def = definition();
    // The definition is reset on every round because earlier cases empty its stack or clear its
    // path. This has to come before the setup, which spoils it again for the current case.
    def->resource_path = chicken;
    def->quantity = 5;
    if (c.setup) c.setup();
    t.console().clear_captured();
    // A copy, taken after the setup, so that a cell the setup itself adds counts as part of the
    // state before the placement.
    const auto occupied = level().block_tiles_placing().occupied_cells;
    point_at(c.at);
    placer().place_animals(def);
    EXPECT_TRUE(animals().empty());
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(level().block_tiles_placing().occupied_cells, occupied);
    if (c.line != nullptr)
      EXPECT_TRUE(t.console().has_line(c.line));
    else
      EXPECT_TRUE(t.console().captured().empty());
  }
  // The last case leaves the path cleared, so it is put back before the test ends.
  definition()->resource_path = chicken;
}

// The id starts from the millisecond count and steps up past ids already in the save, on any farm.
// Here 53210 is taken on the other farm and 53211 on this one, so the new hen becomes 53212.
TEST_F(AnimalPlacing, IdsStayUniqueAcrossFarmsAndRuns) {
  t.clock().advance(53.2105 - static_cast<double>(t.clock().ticks_ms()) / 1000.0);
  // An earlier run left animals of that count, on this farm and another.
  auto& save = t.game().saveloadmanager();
  save.edit_unsaved([&](nlohmann::json& c) {
    c["animals"]["other-farm"] = json::array({saved_chicken(0.0, "Chicken_53210")});
  });
  save.edit_unsaved([&](nlohmann::json& c) {
    c["animals"][farm] = json::array({saved_chicken(0.0, "Chicken_53211")});
  });
  const AnimalAbstract& hen = place({300.0f, 1100.0f});
  EXPECT_EQ(hen.unique_id, "Chicken_53212");
  EXPECT_EQ(save.save_data()["animals"]["other-farm"].size(), 1u) << "nothing replaced";
  // The record that was already there and the new hen's.
  EXPECT_EQ(records().size(), 2u);
}

// Restores four records that differ in what they hold: a full one two days old, one without
// petting keys, one without need timestamps and one still in its petting cooldown. The optional
// keys may be missing without the record being passed over.
TEST_F(AnimalPlacing, ARestoredAnimalComesBackAtItsCellCaughtUp) {
  const double now = t.game().clock().unix_time();
  // Shares cell (4, 9) with the first hen. Both come back, so an occupied cell refuses a new
  // placement but not a restored animal.
  json no_petting = saved_chicken(now, "Chicken_2");
  no_petting.erase("petting_clicks");
  no_petting.erase("last_petting_time");
  json no_times = saved_chicken(now, "Chicken_3");
  no_times.erase("last_hunger_update_time");
  no_times.erase("last_happiness_update_time");
  no_times["position"] = "(12, 9)";
  json petted = saved_chicken(now, "Chicken_4");
  petted["position"] = "(15, 9)";
  petted["petting_clicks"] = 2;
  // Three hours into an eight-hour cooldown, which leaves the five hours that are jumped below.
  petted["last_petting_time"] = now - 3 * 3600.0;
  store(json::array({saved_chicken(now - 2 * 86400.0, "Chicken_1"), no_petting, no_times, petted}));
  enter();
  const auto all = animals();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_LT(all[0]->global_position().distance_to(level().tile_map().cell_center({4, 9})), 0.5f)
      << "at the centre of its cell, one step into its fall";
  EXPECT_EQ(all[0]->name(), "Chicken_1");
  EXPECT_DOUBLE_EQ(all[0]->needs.hunger, 100.0) << "two days away";
  EXPECT_NEAR(all[0]->needs.happiness, 90.0 - 80.0064, 1e-4) << "and one frame since";
  // The age timestamp is 2 days and 1 hour old, which holds two whole days: 3 + 2 = 5.
  EXPECT_EQ(all[0]->needs.day_age, 5);
  EXPECT_DOUBLE_EQ(all[2]->needs.hunger, 0.0) << "no save time: no time away";
  EXPECT_DOUBLE_EQ(all[2]->needs.happiness, 90.0);
  const auto& occupied = level().block_tiles_placing().occupied_cells;
  // A restored animal claims its cell just as a placed one does.
  EXPECT_NE(std::find(occupied.begin(), occupied.end(), game::CellPos{4, 9}), occupied.end());

  // No petting state: the pet button is on. Two pettings 3 hours ago: off for 5 hours more.
  all[1]->show_pop_up_board_button();
  EXPECT_FALSE(all[1]->pop_up_board().pet_button().disabled());
  all[3]->show_pop_up_board_button();
  EXPECT_TRUE(all[3]->pop_up_board().pet_button().disabled());
  t.clock().jump(5 * 3600.0);
  // The button follows the clock only when a frame runs, so the jump alone is not enough.
  t.frames(1);
  EXPECT_FALSE(all[3]->pop_up_board().pet_button().disabled());
}

// Each coordinate is clamped by itself to the level, columns 0 to 19 and rows 0 to 43. So (25, 10)
// becomes (19, 10) and keeps its row. The last case lies inside and must neither move nor log a
// line.
TEST_F(AnimalPlacing, ARecordOutsideTheLevelComesBackOnTheNearestCellInsideWithALine) {
  struct Case {
    const char* saved;
    const char* restored;
  };
  const Case cases[] = {{"(-2, 28)", "(0, 28)"}, {"(-13, 29)", "(0, 29)"}, {"(25, 10)", "(19, 10)"},
                        {"(5, 60)", "(5, 43)"},  {"(7, -4)", "(7, 0)"},    {"(4, 9)", "(4, 9)"}};
  const double now = t.game().clock().unix_time();
  json list = json::array();
  for (const Case& c : cases) {
    // The address difference is the index of the case. It makes the id unique and later finds the
    // animal, as animals come back in the order of their records.
    json r = saved_chicken(now, "Chicken_" + std::to_string(&c - cases));
    r["position"] = c.saved;
    list.push_back(r);
  }
  store(list);
  t.console().clear_captured();
  enter();
  const auto all = animals();
  ASSERT_EQ(all.size(), std::size(cases));
  int lines = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    const AnimalAbstract& hen = *all[static_cast<std::size_t>(&c - cases)];
    const game::CellPos cell = game::CellPos::from_text(c.restored);
    // Wider than the half unit allowed elsewhere, because in a border cell the animal's box is
    // pushed inwards, away from the cell centre.
    EXPECT_LT(hen.global_position().distance_to(level().tile_map().cell_center({cell.x, cell.y})),
              2.5f)
        << "its box held inside the border";
    const std::string line = "Animal " + hen.unique_id + " was outside the farm at " + c.saved +
                             "; restored at " + c.restored + ".";
    // One side is a std::string, so this compares the text and not two pointers.
    const bool moved = std::string(c.saved) != c.restored;
    EXPECT_EQ(t.console().has_line(line), moved) << line;
    lines += moved;
  }
  // has_line shows that a line is present but not how often, so the lines are counted too. Five of
  // the six cases move and five lines are expected.
  int said = 0;
  for (const std::string& l : t.console().captured())
    said += l.find("was outside the farm") != std::string::npos;
  EXPECT_EQ(said, lines) << "one line each";
}

// Spoils one record per entry: a required key missing, a wrong type, a number that is not finite,
// a day of zero length, an unknown stats path, or no object at all. A petting key may be absent,
// as the restore test shows, but one of the wrong type rules the record out.
TEST_F(AnimalPlacing, DamagedRecordsArePassedOverAndKept) {
  const double now = t.game().clock().unix_time();
  const std::vector<std::function<void(json&)>> damage{
      [](json& r) { r.erase("hunger"); },
      [](json& r) { r.erase("id"); },
      [](json& r) { r["happiness"] = "high"; },
      [](json& r) { r["day_age"] = json::array(); },
      [](json& r) { r["position"] = 49; },
      [](json& r) { r["petting_clicks"] = "two"; },
      [](json& r) { r["last_age_update_time"] = std::numeric_limits<double>::quiet_NaN(); },
      [](json& r) { r["hunger"] = std::numeric_limits<double>::infinity(); },
      [](json& r) { r["SECONDS_IN_A_DAY"] = 0.0; },
      [](json& r) { r["animalstats"] = "Catalog/Animals/Unicorn.json"; },
      [](json& r) { r["animalstats"] = "../../etc/passwd"; },
      [](json& r) {
        r = json::array({1, 2});
      },
  };
  json list = json::array();
  for (std::size_t i = 0; i < damage.size(); ++i) {
    json r = saved_chicken(now, "Chicken_" + std::to_string(i));
    damage[i](r);
    list.push_back(r);
  }
  list.push_back(saved_chicken(now, "Chicken_whole"));
  // Edited in memory only. Written out as JSON text, NaN and infinity would turn into null and the
  // two number cases would no longer test what they name.
  t.game().saveloadmanager().edit_unsaved([&](nlohmann::json& c) { c["animals"][farm] = list; });
  enter();
  ASSERT_EQ(animals().size(), 1u);
  EXPECT_EQ(animals()[0]->unique_id, "Chicken_whole");
  // Twelve damaged records and the whole one: skipping a record must not erase it from the
  // player's save.
  EXPECT_EQ(records().size(), damage.size() + 1) << "every record stays in the save";
}

TEST_F(AnimalPlacing, TheRecordFollowsTheAnimalsCell) {
  // The point (133, 318) lies near the lower left corner of cell (4, 9), well off its centre. The
  // record keeps only the cell, so after entering again the hen stands at the centre.
  AnimalAbstract& hen = place({4 * 32.0f + 5.0f, 9 * 32.0f + 30.0f});
  // Without this she could wander into another cell before the save.
  hen.wander_timer().stop();
  hen.is_idling = true;  // hangs in cell (4, 9)
  placer().save_animal_data(&hen);
  EXPECT_EQ(record_of(hen)["position"], "(4, 9)");
  t.console().clear_captured();
  // Saving no animal is a logged no-op, not a crash.
  placer().save_animal_data(nullptr);
  EXPECT_TRUE(t.console().has_line("No animal instance found to save."));
  enter();
  ASSERT_EQ(animals().size(), 1u);
  EXPECT_LT(animals()[0]->global_position().distance_to(level().tile_map().cell_center({4, 9})),
            0.5f);
}

// Files may grow no more than a few bytes while it lives: every write of the data folder fails.
class FullDisk final {
 public:
  // Ignoring SIGXFSZ makes a write past the limit return an error; by default the signal would end
  // the test process. Only the soft limit is lowered, so the destructor can raise it again without
  // special rights.
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    // The limit is in bytes per file and holds for the whole process. Content of up to 16 bytes,
    // such as an empty array, would still be written, so a test must use data longer than that.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
};

// Places one hen normally, then tries a second placement, a sale and a pickup while writes fail.
// Each must leave memory as it was, and the data folder must stay the same byte for byte.
// Afterwards the same sale is confirmed again and succeeds.
TEST_F(AnimalPlacing, ARefusedWriteTakesBackAPlacementASaleAndAPickupWhole) {
  auto& store = t.game().inventorymanager();
  // Three in the stack: one is placed for real, and the refused placement must leave the count at
  // two.
  store.shared_animal_inventory = {{"Animals/Chicken/Icon.svg", "Chicken", 3, chicken, 0}};
  enter();
  auto& slot = *level().animals_grid().slots()[0];
  auto def = std::dynamic_pointer_cast<game::PlacingAnimal>(slot.stats());
  point_at({300.0f, 1100.0f});
  placer().place_animals(def);
  // With the flag still set, the next placement would be turned down as part of the same press and
  // would never reach the disk.
  placer().animal_just_placed = false;
  ASSERT_EQ(animals().size(), 1u);
  AnimalAbstract& hen = *animals()[0];
  settle(hen);

  // Maps each file name in the data folder to its bytes, so a stray temporary file shows up as a
  // difference just as changed content does.
  auto files = [&] {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.is_regular_file()) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    return out;
  };
  const auto on_disk = files();
  const auto saved = records();
  const auto occupied = level().block_tiles_placing().occupied_cells;
  const double coins = level().wallet().currentcoins();
  {
    FullDisk full;
    point_at({400.0f, 1100.0f});
    placer().place_animals(def);
    t.frames(1);
    EXPECT_EQ(animals().size(), 1u) << "the second animal was taken back";
    EXPECT_EQ(def->quantity, 2);
    EXPECT_EQ(slot.quantity_label->text(), "2");
    EXPECT_EQ(level().block_tiles_placing().occupied_cells, occupied);
    EXPECT_EQ(records(), saved);

    hen.show_pop_up_board_button();
    hen.pop_up_board().sell_pressed();
    hen.pop_up_board().confirm_sale();
    EXPECT_FALSE(hen.is_sold());
    EXPECT_TRUE(hen.delete_animal_pop().visible()) << "still for sale";
    EXPECT_DOUBLE_EQ(level().wallet().currentcoins(), coins);
    EXPECT_EQ(records(), saved);

    auto pickup = std::make_unique<game::ResourcesProduceAbstract>();
    pickup->statsresources = def->producing_normal_scene;
    // The placer owns the pickup from here on, so the test keeps only a reference to it.
    auto& egg = static_cast<game::ResourcesProduceAbstract&>(placer().add_child(std::move(pickup)));
    egg.add_to_inventory();
    EXPECT_FALSE(egg.collected()) << "it stays to be tapped again";
    EXPECT_TRUE(level().resources_grid().get_inventory_data().empty());
    EXPECT_EQ(files(), on_disk);
  }
  t.seconds(1.0);
  ASSERT_EQ(animals().size(), 1u);
  // The refused sale left its confirmation open, so it can be confirmed again without going back
  // through the sell button.
  hen.pop_up_board().confirm_sale();
  EXPECT_TRUE(hen.is_sold()) << "sold once the disk takes it";
  EXPECT_DOUBLE_EQ(level().wallet().currentcoins(), coins + 150.0);
}

// For each action, takes a snapshot of the hen, blocks the save file, runs the action and expects
// the same snapshot. A later save caused by another animal must not carry the refused change to
// disk either.
TEST_F(AnimalPlacing, APettingOrACollectionRefusedByTheDiskLeavesNothingBehind) {
  struct Action {
    const char* name;
    std::function<void(AnimalAbstract&)> run;
  };
  const std::vector<Action> actions{
      {"petting", [](AnimalAbstract& hen) { hen.pop_up_board().pet_pressed(); }},
      {"collection", [](AnimalAbstract& hen) { hen.collect_produce(); }},
  };
  for (const Action& a : actions) {
    SCOPED_TRACE(a.name);
    AnimalAbstract& hen = place(spot());
    AnimalAbstract& other = place(spot());
    settle(hen);
    settle(other);
    // Old and happy enough to offer produce, which the frame below turns into a produce button.
    hen.needs.day_age = 6;
    hen.needs.happiness = 65.0;
    t.frames(1);
    ASSERT_NE(hen.produce_button(), nullptr);
    if (std::string(a.name) == "petting") hen.show_pop_up_board_button();
    // Gathers the hen's needs, her own petting state and that of her board, the produce button,
    // loose pickups, the petting pop-up and her saved record. As strings they compare in one step
    // and print readably on failure.
    const auto state = [&] {
      const game::AnimalNeeds& n = hen.needs;
      std::size_t pickups = 0;
      for (const auto& c : placer().children())
        pickups += dynamic_cast<game::ResourcesProduceAbstract*>(c.get()) != nullptr;
      return std::vector<std::string>{std::to_string(n.happiness),
                                      std::to_string(n.last_production_time),
                                      std::to_string(n.is_production_enabled),
                                      std::to_string(hen.get_petting_clicks()),
                                      std::to_string(hen.get_last_petting_time()),
                                      std::to_string(hen.pop_up_board().get_petting_clicks()),
                                      std::to_string(hen.pop_up_board().get_last_petting_time()),
                                      std::to_string(hen.produce_button() != nullptr),
                                      std::to_string(pickups),
                                      std::to_string(t.tree().find("PettingPopUp") != nullptr),
                                      record_of(hen).dump()};
    };
    const auto before = state();
    const std::string file_before =
        engine::read_file(dir.path() / game::Saveloadmanager::save_file_name).value_or("");
    // A folder where the save should be: no write of it goes through.
    std::filesystem::remove(dir.path() / game::Saveloadmanager::save_file_name);
    // The entry inside keeps the folder from being empty, so a finished temporary file cannot be
    // renamed over it. It is also why remove_all is needed to clear it.
    std::filesystem::create_directories(dir.path() / game::Saveloadmanager::save_file_name / "x");
    t.console().clear_captured();
    a.run(hen);
    t.frames(1);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(t.game().toast().current(), "The game could not be saved! Is the disk full?");
    std::filesystem::remove_all(dir.path() / game::Saveloadmanager::save_file_name);

    // The next save that goes through writes the hen as she was.
    other.feed();
    EXPECT_EQ(state(), before);
    EXPECT_NE(engine::read_file(dir.path() / game::Saveloadmanager::save_file_name), file_before);
    // Both leave the farm so that the next action starts with new hens.
    hen.remove_from_farm();
    other.remove_from_farm();
    t.seconds(3.0);
  }
}

TEST_F(AnimalPlacing, TheAwaySummaryCountsAnimalsThatAgedAndProduceWaiting) {
  const double saved_at = t.game().clock().unix_time();
  // A day ends 400 s after the save; the other is old and happy enough, and never collected.
  json ageing = saved_chicken(saved_at, "Chicken_1");
  // An hour away makes 86000 + 3600 = 89600 s, just over one day of 86400. The laying hen keeps
  // the default timestamp and reaches only 7200 s, so a single animal counts as older.
  ageing["last_age_update_time"] = saved_at - 86000.0;
  json laying = saved_chicken(saved_at, "Chicken_2");
  laying["position"] = "(12, 9)";
  laying["day_age"] = 6;
  store(json::array({ageing, laying}));
  // Away from the farm for an hour.
  t.tree().change_screen(std::make_unique<engine::Node>("Elsewhere"));
  // Lets the screen change take effect before the clock jumps, so the hour passes with the farm
  // left behind.
  t.frames(1);
  t.clock().jump(3600.0);
  enter();
  t.frames(1);
  auto& away = level().away_summary();
  EXPECT_TRUE(away.visible());
  // Compares the full list, so an extra line would fail as well. The two hens are counted
  // separately, one for each line.
  EXPECT_EQ(away.lines(),
            (std::vector<std::string>{"1 animal grew older", "1 animal has produce to collect"}));
}
