/*
 * Drives the main menu's farm list, create view, deletion dialog and loading panel through taps,
 * typed text and keys, then compares what the screen shows with the shared globals, the save
 * container and the console. A test usually seeds the container or the globals first, opens a
 * fresh menu, acts on it, and runs frames until the level replaces the menu. The order matters,
 * because the farm list and the chosen map are taken up when the menu opens. Time moves only by
 * the frames a test runs, which is why loading can be checked to the exact frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "Animals/AnimalAbstract.h"
#include "Animals/AnimalRecord.h"
#include "GUI/Toast.h"
#include "GameLevel/CellPos.h"
#include "GameLevel/FarmLevelContext.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/DeletedSaveFilePop.h"
#include "MainMenu/FarmIdentifier.h"
#include "MainMenu/LoadingPanel.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/MapListButton.h"
#include "MainMenu/SaveFileEntry.h"
#include "Music/IngameBackgroundFX.h"
#include "Music/MenuSoundFX.h"
#include "Music/SoundAssets.h"
#include "OtherObject/DecorationAbstract.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "OthersFunction/CoinWallets.h"
#include "OthersFunction/CropRecord.h"
#include "OthersFunction/DecorationPlacing.h"
#include "OthersFunction/DecorationRecord.h"
#include "OthersFunction/FeedsPlacing.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "ResourcesProduce/FeedRecord.h"
#include "ResourcesProduce/FoodFedAbstract.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DeviceId.h"
#include "engine/tilemap/TileMap.h"

namespace {

using nlohmann::json;

constexpr const char* nature_field = "GameLevel/Levels/NatureField.tmj";

// The children of `node` that are a `Kind`.
template <class Kind>
long children_of(const engine::Node& node) {
  // The cast also counts classes derived from Kind, so asking for an abstract base finds whatever
  // concrete plant, animal or feed was placed. Only direct children are looked at.
  return std::count_if(node.children().begin(), node.children().end(),
                       [](const auto& c) { return dynamic_cast<const Kind*>(c.get()) != nullptr; });
}

class AddFarmSlotTest : public ::testing::Test {
 protected:
  // The folder is declared before the game because members are built in order and destroyed in
  // reverse: it exists when the game starts and is still there while the game shuts down.
  // GoogleTest builds a new fixture for each test, so no save carries over.
  test::TempDir dir;
  test::TestGame t{dir.path()};

  game::GetGlobal& globals() { return t.game().get_global(); }
  game::Saveloadmanager& store() { return t.game().saveloadmanager(); }

  // A fresh main menu on the farm list.
  game::AddFarmSlot& open_list() {
    // The flag has to be set before the menu is created, so that it opens on the farm list and not
    // on its first page. The frame run after the change lets the new screen take its place before
    // it is looked up.
    t.game().show_save_file_list = true;
    t.tree().change_screen(std::make_unique<game::MainMenu>());
    t.frames(1);
    auto* menu = dynamic_cast<game::MainMenu*>(t.tree().current_screen());
    EXPECT_NE(menu, nullptr);
    return menu->farm_slot();
  }
  game::AddFarmSlot& slot() {
    // Casting to a reference throws when the current screen is not the main menu, so this is for
    // use only while the menu is up. It looks the layer up anew, which matters after a screen
    // change has replaced the menu an earlier reference came from.
    return dynamic_cast<game::MainMenu&>(*t.tree().current_screen()).farm_slot();
  }

  // The create view: a name typed, a map tapped (none for an empty button name), Create.
  void create(const std::string& name, const std::string& map_button) {
    // Starts from the list, since NewFarmButton is on that view. An empty map_button leaves the
    // choice in the globals as it was, which lets a test create a farm on a map that was set
    // beforehand, even one that no button offers.
    t.tap_node("NewFarmButton");
    t.tap_node("FarmNameEntry");
    t.tree().push_input(engine::InputEvent::make_text(name));
    t.frames(1);
    if (!map_button.empty()) t.tap_node(map_button);
    t.tap_node("CreateButton");
  }

  // Frames until the screen is a level. The game's frames are fixed, so the panel waits for its
  // read on its first frame and the count is exact whatever the machine's load.
  int frames_until_level() {
    // Returns how many frames were run, 0 if the level is already there. The limit of 600 is five
    // times the 120 frames a load takes, so a load that hangs ends in a failure and not in an
    // endless loop.
    for (int i = 0; i < 600; ++i) {
      if (dynamic_cast<game::map_level*>(t.tree().current_screen()) != nullptr) return i;
      t.frames(1);
    }
    ADD_FAILURE() << "the level never came";
    return 0;
  }

  // Puts a record straight into the container in memory, without buying the farm or writing the
  // file. Call it before open_list, so that the list is built with the record in it. A date of
  // nullopt leaves the create_time key out altogether, which is not the same as an empty string.
  void add_farm(const std::string& id, const std::string& name,
                const std::optional<std::string>& date, const std::string& map = nature_field) {
    json record = {{"farm_id", id},
                   {"farm_name", name},
                   {"farm_specific_data", json::object()},
                   {"selected_map_path", map}};
    if (date) record["create_time"] = *date;
    store().edit_unsaved([&](nlohmann::json& c) { c["farms"].push_back(record); });
  }

  std::vector<game::SaveFileEntry*> entries() {
    std::vector<game::SaveFileEntry*> out;
    // A deleted card can remain a child until the tree removes it, so cards queued for deletion
    // are skipped. The pointers are owned by the tree: fetch them again after anything that may
    // rebuild the list.
    for (const auto& c : t.find("FarmListContent")->children())
      if (auto* e = dynamic_cast<game::SaveFileEntry*>(c.get()); e && !e->is_queued_for_deletion())
        out.push_back(e);
    return out;
  }
};

TEST_F(AddFarmSlotTest, ExactlyTheCostBuysAFarmWhoseRecordIsSavedWithThePayment) {
  // The balance equals the cost, the lowest one that may still buy: 485 - 485 leaves exactly 0.
  globals().coinscurrency = 485.0;
  game::AddFarmSlot& layer = open_list();
  EXPECT_EQ(t.find("CoinLabel")->shown_text(), "485.00");
  create("Sunny Acres", "NatureFieldButton");

  EXPECT_EQ(layer.coin_wallet().currentcoins(), 0.0);
  EXPECT_EQ(globals().coinscurrency, 0.0);
  EXPECT_EQ(t.find("CoinLabel")->shown_text(), "0.00");
  // The balance and the FarmRecord are saved together before the level loads: a crash during
  // the load must not keep the coins without the farm.
  EXPECT_EQ(store().save_data()["coinscurrency"], 0.0);
  // An ASSERT and not an EXPECT, because the next lines index the first farm and must not run on
  // an empty list.
  ASSERT_EQ(store().save_data()["farms"].size(), 1u);
  EXPECT_EQ(store().save_data()["farms"][0]["farm_id"], globals().farm_id);
  EXPECT_TRUE(layer.loading_panel().visible());
  EXPECT_FALSE(t.find("CreateButton")->is_visible_in_tree());
  EXPECT_FALSE(t.find("BackToListButton")->is_visible_in_tree());

  // The press started the load and ran its first frame; the level comes on the 120th: two
  // seconds to the frame.
  EXPECT_EQ(2 + frames_until_level(), 120);
  EXPECT_TRUE(
      t.console().has_line("Entering farm " + globals().farm_id + " after 120 frames of loading."));
  ASSERT_EQ(store().save_data()["farms"].size(), 1u);
  const json& farm = store().save_data()["farms"][0];
  EXPECT_EQ(farm["farm_name"], "Sunny Acres");
  EXPECT_EQ(farm["create_time"], "2026-06-01");
  EXPECT_EQ(farm["selected_map_path"], nature_field);
  EXPECT_EQ(farm["farm_specific_data"], json::object());
  EXPECT_EQ(farm["farm_id"], globals().farm_id);
  // Sixteen hex digits of the installation's id, a dash, then a decimal number.
  EXPECT_TRUE(std::regex_match(globals().farm_id, std::regex("[0-9a-f]{16}-[0-9]+")));
  EXPECT_EQ(globals().farm_name, "Sunny Acres");
  EXPECT_EQ(dynamic_cast<game::map_level&>(*t.tree().current_screen()).type, "Nature Field");
  // The level's wallet starts from the lowered balance.
  EXPECT_EQ(t.find<game::InGameCoinWallet>("CoinWalletInGame")->currentcoins(), 0.0);
}

TEST_F(AddFarmSlotTest, CreateNeedsAMapANameThatIsNotEmptyAndTheCoins) {
  struct Case {
    const char* what;
    std::string name;
    std::string map;
    double coins;
    bool created;
    // What the refusal says on screen.
    std::string toast;
  };
  // Each refusal breaks a single condition and meets the others, so the toast shows which check
  // answered. Spaces count as a name, and 484.99 is one cent below the cost of 485.
  const std::vector<Case> cases = {
      {"a name of spaces", "   ", "OceanViewButton", 8500, true, ""},
      {"an empty name", "", "OceanViewButton", 8500, false, "Give the farm a name first"},
      {"no map", "Farm", "", 8500, false, "Choose a map for the farm first"},
      {"a cent too few", "Farm", "BeachVillaButton", 484.99, false, "Insufficient funds!"},
  };
  for (const Case& c : cases) {
    // Lets the toast of the case before run out, so that the text compared below can only come
    // from this case.
    t.seconds(game::Toast::shown_seconds);
    // A refused farm leaves its map chosen, so without the reset the case with no map would
    // inherit OceanView from the case before it. The balance is set after the reset, which would
    // otherwise undo it.
    globals().reset_globals();
    globals().coinscurrency = c.coins;
    game::AddFarmSlot& layer = open_list();
    create(c.name, c.map);
    EXPECT_EQ(globals().farm_name, c.name) << c.what << ": the typed name is taken either way";
    EXPECT_EQ(layer.loading_panel().visible(), c.created) << c.what;
    // A created farm takes 8500 to 8015; a refusal leaves the balance untouched.
    EXPECT_EQ(globals().coinscurrency, c.created ? c.coins - 485 : c.coins) << c.what;
    EXPECT_EQ(layer.create_view_shown(), !c.created) << c.what;
    EXPECT_EQ(t.game().toast().current(), c.toast) << c.what;
    // Lets the started load finish, so that the next case does not open its menu in the middle of
    // it.
    if (c.created) frames_until_level();
  }
}

TEST_F(AddFarmSlotTest, TwoFarmsOfOneRunGetDifferentIdentifiers) {
  // No balance is set, so the coins a new game starts with must cover both farms, 970 in all.
  open_list();
  create("First", "MountainGreenButton");
  frames_until_level();
  const std::string first = globals().farm_id;
  open_list();
  create("Second", "OceanViewButton");
  frames_until_level();
  EXPECT_NE(globals().farm_id, first);
  ASSERT_EQ(store().save_data()["farms"].size(), 2u);
  EXPECT_EQ(store().save_data()["farms"][1]["farm_id"], globals().farm_id);
  // Both begin with this installation's id, kept in the data folder.
  const std::string device = engine::read_file(dir.path() / engine::device_id_file_name).value();
  // The first 17 characters are the 16 of the installation's id and the dash; what differs between
  // the two farms comes after them.
  EXPECT_EQ(first.substr(0, 17), device.substr(0, 16) + "-");
  EXPECT_EQ(globals().farm_id.substr(0, 17), device.substr(0, 16) + "-");
}

TEST_F(AddFarmSlotTest, ANewIdentifierCountsOnPastEveryIdTheContainerKnows) {
  // Ids are taken from the farms and also from the keys of the per-farm lists, since a deleted
  // farm's lists stay in the save and a new farm with its id would inherit them. The number 7, the
  // string "junk" and the plain coinscurrency value must be passed over without an error.
  const json container = json::parse(R"({
      "farms": [{"farm_id": "dev-100"}, {"farm_id": 7}, "junk"],
      "crops": {"dev-101": []},
      "animals": {"dev-102": []},
      "coinscurrency": 8500})");
  struct Case {
    std::int64_t ms;
    const char* id;
  };
  // A free number is used as it is, even below the known ones: 99 stays 99. From 100 the count
  // passes 100 (farms), 101 (crops) and 102 (animals) and ends at 103; from 101 it ends there too,
  // while 104 is free.
  for (const Case& c :
       {Case{99, "dev-99"}, Case{100, "dev-103"}, Case{101, "dev-103"}, Case{104, "dev-104"}})
    EXPECT_EQ(game::new_farm_id("dev", c.ms, container), c.id) << c.ms;
  // An empty prefix still gets its dash, and a container with none of the lists is accepted.
  EXPECT_EQ(game::new_farm_id("", 5, json::object()), "-5");
}

TEST_F(AddFarmSlotTest, TheListShowsEveryRecordWithItsDateAndAge) {
  // From 29 May to 1 June, the test clock's day, is three days. The record without a date must
  // show an age of 0 and not fail.
  add_farm("a", "Old Farm", "2026-05-29");
  add_farm("b", "No Date", std::nullopt);
  add_farm("c", "Äöüäöüäöüäöüäöüäöüäöüäöü", "2026-06-01");
  open_list();
  const auto list = entries();
  ASSERT_EQ(list.size(), 3u);
  // Each card has labels of the same names, so the search starts at the card and not at the tree.
  auto text = [&](int i, const char* label) { return list[i]->find(label)->shown_text().value(); };
  EXPECT_EQ(text(0, "NameLabel"), "Old Farm");
  EXPECT_EQ(text(0, "DateLabel"), "Created on: 2026-05-29");
  EXPECT_EQ(text(0, "AgeLabel"), "Day Age: 3");
  EXPECT_EQ(text(1, "DateLabel"), "Created on: Unknown");
  EXPECT_EQ(text(1, "AgeLabel"), "Day Age: 0");
  EXPECT_FALSE(t.find("EmptyLabel")->visible());
  // A name too long for the card is cut at a whole letter and ends in an ellipsis.
  const std::string cut = text(2, "NameLabel");
  // The ellipsis U+2026 takes three bytes in UTF-8. More than three means some of the name is
  // left, and keeps the subtraction below from wrapping round.
  ASSERT_GT(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
  // rfind with position 0 can match only at the start, so this asks whether the uncut name begins
  // with what was kept.
  EXPECT_EQ(std::string("Äöüäöüäöüäöüäöüäöüäöüäöü").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
  EXPECT_EQ((cut.size() - 3) % 2, 0u) << "every letter of this name is two bytes";
  EXPECT_LE(t.renderer().measure_text(cut, 32, true).x,
            list[2]->find_as<engine::Control>("NameLabel")->size().x);
}

TEST_F(AddFarmSlotTest, TheDeleteDialogNamesTheFarmAndWarnsWhenNoNewFarmCouldBeBought) {
  struct Case {
    int farms;
    double coins;
    const char* warning;
  };
  const char* plain = "It cannot be brought back.";
  const char* poor = "It cannot be brought back, and a new farm costs 485.00 coins.";
  // The cost is mentioned only when both hold: this is the last farm and the balance is below 485.
  // With two farms even 0 coins gives the plain text, since a farm remains to play.
  for (const Case c : {Case{1, 484.99, poor}, Case{1, 485.0, plain}, Case{2, 0.0, plain}}) {
    SCOPED_TRACE(std::to_string(c.farms) + " farms, " + std::to_string(c.coins) + " coins");
    // Empties the list so that farms of earlier cases do not count. Inside the lambda c is the
    // container, not the test case.
    store().edit_unsaved([&](nlohmann::json& c) { c["farms"] = json::array(); });
    for (int i = 0; i < c.farms; ++i) add_farm(std::to_string(i), "Sunny Acres", "2026-06-01");
    globals().coinscurrency = c.coins;
    open_list();
    // Every card has its own DeleteButton, so the first card's button is found within the card and
    // tapped by its place on the screen.
    t.tap(entries()[0]->find("DeleteButton")->screen_rect()->center());
    EXPECT_EQ(t.find("QuestionLabel")->shown_text(), "Delete Sunny Acres?");
    EXPECT_EQ(t.find("WarningLabel")->shown_text(), c.warning);
    EXPECT_EQ(t.find("YesButton")->shown_text(), "Delete");
    EXPECT_EQ(t.find("NoButton")->shown_text(), "Keep");
  }
}

TEST_F(AddFarmSlotTest, DecliningOneDeletionAndConfirmingAnotherDeletesOnlyTheSecond) {
  add_farm("a", "Keep", "2026-06-01");
  add_farm("b", "Drop", "2026-06-01");
  // Gives the farm to be deleted a crop, so that the end of the test can tell removing the farm's
  // record from removing its lists.
  store().edit_unsaved([&](nlohmann::json& c) {
    c["crops"]["b"] = json::array({json{{"position", "(1, 2)"}}});
  });
  open_list();
  auto* pop = t.find("DeletedSaveFilePop");

  t.tap(entries()[0]->find("DeleteButton")->screen_rect()->center());
  EXPECT_TRUE(pop->visible());
  t.tap_node("NoButton");
  EXPECT_FALSE(pop->visible());
  // Esc answers No too, and leaves the layer where it is.
  t.tap(entries()[0]->find("DeleteButton")->screen_rect()->center());
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  EXPECT_FALSE(pop->visible());
  EXPECT_TRUE(t.find("NewFarmButton")->is_visible_in_tree());
  // The second card is chosen after the first was declined twice, so a dialog that still
  // remembered the earlier farm would delete "a" here.
  t.tap(entries()[1]->find("DeleteButton")->screen_rect()->center());
  t.tap_node("YesButton");
  EXPECT_FALSE(pop->visible());

  ASSERT_EQ(store().save_data()["farms"].size(), 1u);
  EXPECT_EQ(store().save_data()["farms"][0]["farm_id"], "a");
  EXPECT_EQ(store().save_data()["crops"]["b"].size(), 1u) << "a deleted farm's lists stay";
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0]->farm_id(), "a");
}

TEST_F(AddFarmSlotTest, EnteringASavedFarmTakesItsRecordAndRewritesIt) {
  add_farm("a", "Old Farm", "2026-05-29", "GameLevel/Levels/BeachVilla.tmj");
  open_list();
  t.tap_node("EnterButton");
  EXPECT_EQ(globals().farm_id, "a");
  EXPECT_EQ(globals().farm_name, "Old Farm");
  EXPECT_EQ(globals().create_time, "2026-05-29");
  EXPECT_EQ(globals().selected_map, "GameLevel/Levels/BeachVilla.tmj");
  EXPECT_FALSE(t.find("BackToMenuButton")->is_visible_in_tree());
  frames_until_level();
  EXPECT_EQ(dynamic_cast<game::map_level&>(*t.tree().current_screen()).type, "Beach Villa");
  // Entering replaces the record and does not append a second one. Its date stays 29 May, where a
  // record made anew would carry the test clock's 1 June.
  ASSERT_EQ(store().save_data()["farms"].size(), 1u);
  EXPECT_EQ(store().save_data()["farms"][0]["create_time"], "2026-05-29");
}

// The panel's last frames hold the level's entry; on the frame that switches to it, first drawn,
// every record is there and its ambience starts, and not a frame before.
TEST_F(AddFarmSlotTest, AFarmShowsAllItsRecordsOnItsFirstDrawnFrame) {
  add_farm("a", "Old Farm", "2026-05-29");
  // All saved times are set back from the test clock, so the ages of the records do not depend on
  // the day the test is run.
  const double now = t.clock().unix_time();
  constexpr int n = 3;
  store().edit_unsaved([&](json& save) {
    for (int i = 0; i < n; ++i) {
      // Indexing creates the missing farm key, and push_back turns its null value into an array,
      // so no list has to be set up first.
      save["block_tiles"]["a"].push_back({{"position", game::CellPos{i, 0}.text()},
                                          {"quantity", 40},
                                          {"tile_layer_index", 1},
                                          {"terrain_set_index", 0},
                                          {"terrain_index", 0},
                                          {"type", "Mud Tiles"}});
      // The crops stand on the same cells as the mud tiles above, (0, 0) to (2, 0); the
      // decorations go to row 3 and share no cell with them.
      save["crops"]["a"].push_back(
          game::CropRecord{.position = {i, 0},
                           .statsplants = "Catalog/Plants/PumpkinSeed.json",
                           .hydration = 90.0,
                           .current_stage = 1,
                           .planting_time = now - 600.0,
                           .last_hydration_time = now - 600.0,
                           .type = "Vegetables"}
              .to_json());
      save["decorations"]["a"].push_back(
          game::DecorationRecord{.position = {i, 3},
                                 .statsdecorations = "Catalog/Decorations/GardenBench.json",
                                 .type = "Furnitures"}
              .to_json());
      // Finds the row for the centre of a pig whose box rests on y = 35 * 32 = 1120, the lower
      // edge of row 34. The cast drops the fraction: a half height of 16, say, gives 1104 / 32 =
      // 34.5 and so row 34.
      const float half_height = game::AnimalAbstract::box_for("Pig")->y * 0.5f;
      // The timers last ran 600 seconds ago, far less than the production interval of 43,200 or
      // the day of 86,400, so neither is over when the farm is entered.
      save["animals"]["a"].push_back(
          game::AnimalRecord{.id = "Pig_" + std::to_string(i),
                             .position = {2 * i, static_cast<int>((35 * 32 - half_height) / 32)},
                             .animalstats = "Catalog/Animals/Pig.json",
                             .name = "Pig",
                             .happiness = 80.0,
                             .hunger = 70.0,
                             .day_age = 3,
                             .last_age_update_time = now - 600.0,
                             .last_production_time = now - 600.0,
                             .production_interval = 43'200.0,
                             .SECONDS_IN_A_DAY = 86'400.0,
                             .last_hunger_update_time = now - 600.0,
                             .last_happiness_update_time = now - 600.0,
                             .petting_clicks = 0,
                             .last_petting_time = now - 600.0}
              .to_json());
      // Placed 5 seconds ago with 20 to live, a feed has 15 left. That outlasts the two seconds of
      // loading, so all of them must still be there.
      save["feeds"]["a"].push_back(game::FeedRecord{.id = "Coops Feed_" + std::to_string(i),
                                                    .position = {14 + i, 34},
                                                    .feedstats = "Catalog/Feed/CoopsFeed.json",
                                                    .type = "Coops Feed",
                                                    .despawn_time = 20.0,
                                                    .placed_time = now - 5.0}
                                       .to_json());
    }
  });
  open_list();
  t.tap_node("EnterButton");
  game::map_level* level = nullptr;
  bool was_held = false;
  for (int i = 0; i < 600 && level == nullptr; ++i) {
    // Looked at before each frame is run, so the level is checked while it waits behind the panel.
    // With nothing held the cast gives null and the check is skipped.
    if (auto* held = dynamic_cast<game::map_level*>(t.tree().held_screen())) {
      was_held = true;
      EXPECT_FALSE(held->context().background_fx().is_playing()) << "silent while held";
    }
    t.frames(1);
    t.tree().draw(t.renderer());
    // Read right after the draw, so the loop ends on the first frame that shows the level and the
    // counts below see it before another frame could add late records.
    level = dynamic_cast<game::map_level*>(t.tree().current_screen());
  }
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(was_held);
  game::FarmLevelContext& parts = level->context();
  // Layer 1 is the tile_layer_index the block tiles were saved with.
  EXPECT_EQ(parts.tile_map().used_cells(1).size(), static_cast<std::size_t>(n));
  EXPECT_EQ(children_of<game::PlantsAbstract>(parts.plants_placing()), n);
  EXPECT_EQ(children_of<game::DecorationAbstract>(parts.decorations_placing()), n);
  EXPECT_EQ(children_of<game::AnimalAbstract>(parts.animals_placing()), n);
  EXPECT_EQ(children_of<game::FoodFedAbstract>(parts.feeds_placing()), n);
  EXPECT_EQ(parts.background_fx().current_sound(), game::sounds::nature_birds);
  EXPECT_TRUE(parts.background_fx().is_playing());
  // Told in the order of the entry: the line, the farm's record written, then what the level's
  // entry said.
  const auto& lines = t.console().captured();
  const auto entering =
      std::find(lines.begin(), lines.end(), "Entering farm a after 120 frames of loading.");
  // The search goes on from the line about entering, so an earlier save is not taken for this one.
  // If that line is missing, this search also ends at lines.end() and the assertion below stops
  // the test.
  const auto saved = std::find(entering, lines.end(), "Game saved successfully.");
  ASSERT_NE(saved, lines.end());
  for (auto it = std::next(entering); it != saved; ++it)
    EXPECT_TRUE(it->starts_with("Saved block tiles")) << "before the record's write: " << *it;
}

TEST_F(AddFarmSlotTest, AMenuLeftWhileItsLevelIsHeldTakesTheLevelWithIt) {
  add_farm("a", "Old Farm", "2026-05-29");
  open_list();
  t.tap_node("EnterButton");
  // Stops on the first frame with a held level, when it is already built but the menu is still the
  // screen.
  for (int i = 0; i < 600 && t.tree().held_screen() == nullptr; ++i) t.frames(1);
  // The handle turns false once its node is deleted, which a plain pointer could not tell.
  engine::NodeHandle<engine::Node> held(t.tree().held_screen());
  ASSERT_TRUE(held);
  t.tree().change_screen(std::make_unique<game::MainMenu>());
  t.frames(1);
  EXPECT_FALSE(held);
  EXPECT_EQ(t.tree().held_screen(), nullptr);
  // Runs on for longer than the rest of the load would need, so a level that survived its menu
  // would have time to take over the screen.
  t.seconds(1.0);
  EXPECT_NE(dynamic_cast<game::MainMenu*>(t.tree().current_screen()), nullptr);
  // A tile map still in this group would mean that part of the dropped level lives on.
  EXPECT_TRUE(t.tree().group(game::map_level::tile_map_group).empty());
  EXPECT_FALSE(slot().loading_panel().has_failed());
}

TEST_F(AddFarmSlotTest, ALevelThatCannotLoadSendsThePlayerBackAndRefundsANewFarm) {
  struct Case {
    const char* what;
    std::string map;
  };
  // Three ways to have no usable level: a path with no file, a path that climbs out of the assets
  // to the save itself, and an empty path.
  for (const Case& c : {Case{"missing file", "GameLevel/Levels/Gone.tmj"},
                        Case{"outside the assets", "../save_game.json"}, Case{"no map", ""}}) {
    add_farm("broken", "Broken", "2026-06-01", c.map);
    globals().coinscurrency = 8500;
    game::AddFarmSlot& layer = open_list();
    t.tap_node("EnterButton");
    // Told at once: on the frame of the press.
    EXPECT_TRUE(layer.loading_panel().has_failed()) << c.what;
    EXPECT_LT(layer.loading_panel().shown_progress(), 0.02) << c.what;
    EXPECT_EQ(t.find("LoadingPanel/TitleLabel")->shown_text(),
              "This farm's map could not be loaded.");
    // The extra 0.2 seconds take the test past the end of the pause, not just up to it.
    t.seconds(game::AddFarmSlot::failure_pause + 0.2);
    EXPECT_FALSE(layer.loading_panel().visible()) << c.what;
    EXPECT_TRUE(t.find("EnterButton")->is_visible_in_tree()) << c.what;
    EXPECT_EQ(globals().coinscurrency, 8500) << c.what << ": entering costs nothing";
    // Clears the list so that the next case has a single EnterButton to tap, and so that the
    // purchase below starts with no farms. Here too the lambda's c hides the test case.
    store().edit_unsaved([&](nlohmann::json& c) { c["farms"] = json::array(); });
  }

  // A farm just bought for a level that cannot load gets its cost back, saved.
  globals().coinscurrency = 8500;
  // Set directly, since no button offers a missing map, and before the menu opens, which picks up
  // the map already chosen.
  globals().selected_map = "GameLevel/Levels/Gone.tmj";
  game::AddFarmSlot& layer = open_list();
  // Drops the lines of the cases above, so that the count of two saves covers this purchase alone:
  // 8500 to 8015, then back to 8500.
  t.console().clear_captured();
  create("Unlucky", "");
  ASSERT_TRUE(layer.loading_panel().visible());
  ASSERT_TRUE(layer.loading_panel().has_failed());
  // Saved twice: the balance after the cost, then after the refund.
  EXPECT_EQ(std::count(t.console().captured().begin(), t.console().captured().end(),
                       "Game saved successfully."),
            2);
  EXPECT_EQ(layer.coin_wallet().currentcoins(), 8500);
  EXPECT_EQ(globals().coinscurrency, 8500);
  EXPECT_EQ(store().save_data()["coinscurrency"], 8500);
  // The refund also takes the new record out; otherwise the player would keep a farm that can
  // never be entered, and for free.
  EXPECT_TRUE(store().save_data()["farms"].empty());
  t.seconds(game::AddFarmSlot::failure_pause + 0.2);
  EXPECT_TRUE(t.find("NewFarmButton")->is_visible_in_tree());
  EXPECT_EQ(t.find("CoinLabel")->shown_text(), "8500.00");
}

TEST_F(AddFarmSlotTest, TheChosenMapStaysHighlightedUntilABackButtonClearsIt) {
  game::AddFarmSlot& layer = open_list();
  t.tap_node("NewFarmButton");
  t.tap_node("BeachVillaButton");
  t.tap_node("NatureFieldButton");
  // Looks the button up on each call, so it reports the state at that moment.
  auto selected = [&](const char* name) { return t.find<game::MapListButton>(name)->selected(); };
  EXPECT_TRUE(selected("NatureFieldButton"));
  EXPECT_FALSE(selected("BeachVillaButton"));
  EXPECT_EQ(globals().selected_map, nature_field);
  // A tap that slides off the postcard before it lifts chooses nothing.
  const auto ocean = t.find("OceanViewButton")->screen_rect().value();
  t.tree().push_input(
      engine::InputEvent::make_pointer(engine::PointerEvent::Type::Press, ocean.center(), true));
  t.frames(1);
  t.tree().push_input(
      engine::InputEvent::make_pointer(engine::PointerEvent::Type::Release, {5, 5}));
  t.frames(1);
  EXPECT_EQ(globals().selected_map, nature_field);

  t.tap_node("FarmNameEntry");
  t.tree().push_input(engine::InputEvent::make_text("Half typed"));
  t.frames(1);
  // Esc on the create view goes back to the list, clearing the choice and the name.
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  EXPECT_FALSE(layer.create_view_shown());
  EXPECT_TRUE(t.find("NewFarmButton")->is_visible_in_tree());
  EXPECT_FALSE(globals().selected_map.has_value());
  EXPECT_EQ(layer.name_entry().text(), "");
  EXPECT_FALSE(layer.name_entry().has_focus()) << "no keyboard stays up over the list";
  EXPECT_FALSE(selected("NatureFieldButton"));
  // The map buttons were tied again, not twice: one choice plays one sound and sets one map.
  EXPECT_EQ(t.find<game::MapListButton>("OceanViewButton")->map_level_selected.connection_count(),
            1u);

  // Esc on the list goes back to the menu.
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  EXPECT_FALSE(layer.visible());
}

TEST_F(AddFarmSlotTest, AFarmLeftThroughTheFarmListKeepsItsMapChosen) {
  // Stands for the map left in the globals by a farm just played; it must be set before open_list
  // for its button to come up selected.
  globals().selected_map = "GameLevel/Levels/MountainGreen.tmj";
  open_list();
  create("Again", "");
  EXPECT_TRUE(t.find<game::MapListButton>("MountainGreenButton")->selected());
  EXPECT_TRUE(slot().loading_panel().visible()) << "no new map choice is needed";
  frames_until_level();
}

}  // namespace

namespace {

TEST_F(AddFarmSlotTest, EveryActionPlaysItsMenuSound) {
  add_farm("a", "Old Farm", "2026-05-29");
  open_list();
  game::MenuSoundFX& sound = dynamic_cast<game::MainMenu&>(*t.tree().current_screen()).menu_sound();
  struct Step {
    const char* tap;
    std::string_view sound;
  };
  // The order is part of the test, since each tap needs what the one before it left on screen.
  // CreateButton is pressed with no name typed, so it is refused and BackToListButton can still be
  // reached. EnterButton comes last because it starts a load that hides the menu's buttons.
  const std::vector<Step> steps = {
      {"DeleteButton", game::sounds::tap_notify},
      {"NoButton", game::sounds::tap_notify},
      {"NewFarmButton", game::sounds::tap_notify},
      {"OceanViewButton", game::sounds::menu_selection},
      {"CreateButton", game::sounds::button_pressed},
      {"BackToListButton", game::sounds::tap_notify},
      {"EnterButton", game::sounds::tap_notify},
  };
  for (const Step& step : steps) {
    // Several steps in a row expect the same sound, so one left over from the step before would
    // hide a button that plays nothing.
    sound.stop();
    t.tap_node(step.tap);
    EXPECT_EQ(sound.current_sound(), step.sound) << step.tap;
    EXPECT_TRUE(sound.is_playing()) << step.tap;
  }
}

}  // namespace
