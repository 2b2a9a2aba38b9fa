/*
 * Exercises a plant's life on the farm through a running test game: seeds are placed, watered,
 * grown, slashed and harvested, and the crops picked up. Most tests share a fixture that builds a
 * fresh game on a small map with painted mud, aims the pointer at a cell and then calls the placer
 * or the plant. They compare the live nodes, the placer's list of occupied cells, the inventory
 * and the saved records, which have to change together or not at all. Time is moved by jumping the
 * game's clock, so a plant's water and stages can be checked both while played and after an
 * absence. The later tests cover refused writes, the plant slots and the summary shown on return.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingPlants.h"
#include "GUI/AwaySummary.h"
#include "GUI/FloatingButton.h"
#include "GUI/FlyingPicture.h"
#include "GUI/ItemCollectedMSGLayer.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "OtherObject/DecorationAbstract.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/CropRecord.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "Plants/PlantsAbstract.h"
#include "TestGame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"
#include "engine/ui/Button.h"

using engine::Cell;
using engine::Vec2;
using game::CellPos;
using game::CropRecord;
using game::CropsAbstract;
using game::GrowthStage;
using game::PlacingPlants;
using game::PlantsAbstract;
using game::PlantsPlacing;
using nlohmann::json;

namespace {

// The key the farm's crop records are filed under, set as the global farm id and used again when a
// test writes records into the save itself.
constexpr const char* farm = "farm-3";
constexpr const char* lettuce_path = "Catalog/Plants/LettuceSeed.json";
constexpr int mud_set = 0;
// The mud is painted on this layer and the seeds made in memory name it as theirs; the two must
// agree or such a seed finds no ground.
constexpr int seed_layer = 1;

// Mud on layer 1 of the small test map, row 2 from x = 1 to 4 and under (2, 2) at (2, 3); the
// plank at (2, 1) says no to seeds and (5, 1) has no tile at all.
const std::vector<Cell> mud_cells{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {2, 3}};

// Tests with a table of cases call SetUp() again for a new field, which makes plants, grids and
// seeds taken from the earlier game stale.
class PlantField : public ::testing::Test {
 protected:
  // A fresh game in a fresh data folder, on the level with its mud.
  void SetUp() override {
    // The old game goes before its folder is replaced, so it is never left running on a deleted
    // one.
    t.reset();
    dir = std::make_unique<test::TempDir>();
    t = std::make_unique<test::TestGame>(dir->path());
    t->game().get_global().farm_id = farm;
    enter();
    // Painted after the level is entered, which is enough here because a new folder holds no
    // plants to restore. come_back_after() has to paint first.
    map().paint_terrain(seed_layer, mud_cells, mud_set, 0);
  }

  // Builds the level again from the records, as entering the farm does.
  void enter() {
    // A failed ASSERT in a helper returns from the helper alone; the test goes on, though it is
    // marked as failed.
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    ASSERT_TRUE(data) << error;
    t->tree().change_screen(game::map_level::create(*data, t->renderer()));
    t->frames(1);
  }
  // Leaves the farm, lets `seconds` pass with the game closed, and enters again: the recorded
  // mud is painted again before the plants come back, as the block placer does.
  void come_back_after(double seconds) {
    // The farm is left before the clock jumps, so no plant updates on screen during that time and
    // the return must work it out from the stamps.
    t->tree().change_screen(std::make_unique<engine::Node>("Elsewhere"));
    t->frames(1);
    t->clock().jump(seconds);
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    ASSERT_TRUE(data) << error;
    auto level = game::map_level::create(*data, t->renderer());
    level->tile_map().paint_terrain(seed_layer, mud_cells, mud_set, 0);
    t->tree().change_screen(std::move(level));
    t->frames(1);
  }

  // Asked of the current screen on each call, so these accessors follow a screen change. A
  // reference kept from before the change does not.
  game::FarmLevelContext& level() { return game::map_level::of(*t->tree().current_screen()); }
  PlantsPlacing& placer() { return level().plants_placing(); }
  engine::TileMap& map() { return level().tile_map(); }
  game::PlantsInventoryGrid& grid() { return level().plants_grid(); }

  // The placer takes no cell as an argument: planting and slashing act where the pointer last was,
  // so a test sends this motion first.
  void point_at(Vec2 p) {
    t->tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, p));
  }
  // Cells are 32 units wide, and this aims at the middle of one: cell (1, 2) gives the point (48,
  // 80).
  void point_at(Cell c) { point_at(Vec2{c.x * 32.0f + 16.0f, c.y * 32.0f + 16.0f}); }

  // Returns the same definition object that the grid counts down, so tests read the seeds left
  // straight from its quantity.
  std::shared_ptr<PlacingPlants> lettuce(int quantity) {
    auto seed = t->game().registry().load_as<PlacingPlants>(lettuce_path);
    grid().plants_add_item(seed, quantity);
    return seed;
  }
  // A seed made in memory whose stages last `times` seconds (no picture, no record path).
  static std::shared_ptr<PlacingPlants> seed_lasting(std::array<std::int64_t, 6> times) {
    // The times are given in growth order, from SPROUT to MATURE_PLANT.
    auto seed = std::make_shared<PlacingPlants>();
    seed->name = "Test Seed";
    seed->type = "Vegetables";
    seed->quantity = 10;
    seed->tile_layer_index = seed_layer;
    seed->SPROUT = times[0];
    seed->SEMI_SPROUT = times[1];
    seed->LEAFSPROUT = times[2];
    seed->SMALL_PLANT = times[3];
    seed->MEDIUM_PLANT = times[4];
    seed->MATURE_PLANT = times[5];
    return seed;
  }

  bool plant(const std::shared_ptr<PlacingPlants>& seed, Cell c) {
    point_at(c);
    const bool planted = placer().place_plants(seed);
    // The placer refuses to plant while this flag is set, so it is cleared here to let a test
    // plant several seeds in a row. A test that checks the flag itself must call place_plants()
    // directly.
    placer().plant_just_planted = false;
    return planted;
  }
  // The standing plant of a cell (not one harvested), or null.
  PlantsAbstract* plant_at(Cell c) { return placer().plant_at({c.x, c.y}); }
  // A plant with these stamps entering the level, as a restored one does.
  PlantsAbstract& add_plant(std::shared_ptr<PlacingPlants> seed, Cell c, double planted_ago,
                            double hydration, double watered_ago) {
    // Named as a planted one is, for example "Plant(1, 2)", so lookups by name find it too.
    auto made = std::make_unique<PlantsAbstract>("Plant" + CellPos{c.x, c.y}.text());
    made->statsplants = std::move(seed);
    made->hydration = hydration;
    // The stamps lie in the past by the given seconds. A negative value puts them in the future,
    // as if the clock had been set back since.
    made->planting_time = now() - planted_ago;
    made->last_hydration_time = now() - watered_ago;
    made->set_position(map().standing_point(c));
    // Going round place_plants() means nobody else notes the cell, so it is entered by hand. No
    // seed is taken here either.
    placer().occupied_cells.push_back({c.x, c.y});
    // The plant's start step runs as it is added, which is why its definition, water, stamps and
    // position are all set before this.
    return static_cast<PlantsAbstract&>(placer().add_child(std::move(made)));
  }

  double now() { return t->clock().unix_time(); }
  json records() { return t->game().saveloadmanager().get_saved_crop_data(farm); }
  // The whole file as raw bytes, so that a test can show an action left the save untouched, not
  // just the crop records.
  std::string save_bytes() {
    std::ifstream in(dir->path() / game::Saveloadmanager::save_file_name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool occupied(Cell c) {
    const auto& cells = placer().occupied_cells;
    return std::find(cells.begin(), cells.end(), CellPos{c.x, c.y}) != cells.end();
  }

  // Declared before the game because members are destroyed in reverse order: the game closes
  // first, then its folder goes.
  std::unique_ptr<test::TempDir> dir;
  std::unique_ptr<test::TestGame> t;
};

// The shortest text that reads back as the number, as the restore lines print it.
std::string shortest(double value) {
  char buffer[32];
  // to_chars without a precision gives the shortest round-trip form and writes no terminator, so
  // the string is built from the range up to the returned end. 32 characters are more than a
  // double needs in that form.
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

}  // namespace

// Follows one planting through everything it touches: the flag, the answer shown, the node, the
// occupied cell, the slot's label, the stored inventory and the crop record.
TEST_F(PlantField, PlantingTakesOneSeedAndWritesTheInventoryAndTheNineKeyRecord) {
  const auto seed = lettuce(3);
  // A decoration on the cell does not stand in the way: the two lists are independent.
  auto& bench = level().block_tiles_placing().add<game::DecorationAbstract>();
  bench.set_position(map().standing_point({1, 2}));

  point_at(Cell{1, 2});
  // Called directly and not through plant(), which would clear the flag checked next.
  ASSERT_TRUE(placer().place_plants(seed));
  EXPECT_TRUE(placer().plant_just_planted);
  EXPECT_EQ(t->answers(), std::vector<std::string>{"+1"});
  auto* plant = t->find<PlantsAbstract>("Plant(1, 2)");
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->parent(), &placer());
  EXPECT_EQ(plant->position(), map().standing_point({1, 2}));
  EXPECT_TRUE(plant->is_in_group(PlantsAbstract::group));
  EXPECT_TRUE(occupied({1, 2}));
  EXPECT_EQ(seed->quantity, 2);
  EXPECT_EQ(grid().plants_inventory_slots[0]->quantity_label->text(), "2");
  const auto& stored = t->game().inventorymanager().shared_plant_inventory;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].quantity, 2);

  const json saved = records();
  ASSERT_EQ(saved.size(), 1u);
  const json& r = saved[0];
  // The exact count guards the format: a key added or dropped shows up here even if the nine
  // checked below are right.
  EXPECT_EQ(r.size(), 9u) << r.dump();
  EXPECT_EQ(r["position"], "(1, 2)");
  EXPECT_EQ(r["statsplants"], lettuce_path);
  // A new seed starts half full, at 50 of 100, and its two time stamps are both the moment of
  // planting.
  EXPECT_EQ(r["hydration"], 50.0);
  EXPECT_EQ(r["is_dry"], false);
  EXPECT_EQ(r["is_dead"], false);
  EXPECT_EQ(r["current_stage"], 0);
  EXPECT_EQ(r["planting_time"], now());
  EXPECT_EQ(r["last_hydration_time"], now());
  EXPECT_EQ(r["type"], "Vegetables");
}

// Takes a snapshot before each refused planting and expects the count, the save file, the occupied
// cells, the flag and the placer's children to be the same after it.
TEST_F(PlantField, RefusedSeedsChangeNothing) {
  struct Case {
    const char* name;
    Cell cell;
    std::function<void(PlacingPlants&)> setup;
  };
  // The setup functions reach the placer when they run, after the case's own SetUp(), so they act
  // on the current game.
  const std::vector<Case> cases{
      {"no tile on the seed's layer", {5, 1}, nullptr},
      {"a tile that says no to seeds", {2, 1}, nullptr},
      {"a cell that carries a plant", {3, 2}, nullptr},
      {"the pace flag set", {4, 2}, [&](PlacingPlants&) { placer().plant_just_planted = true; }},
      {"no seed left", {4, 2}, [](PlacingPlants& seed) { seed.quantity = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const auto seed = lettuce(3);
    // This plant is what makes (3, 2) an occupied cell, and it is the single child expected at the
    // end of each case.
    ASSERT_TRUE(plant(seed, {3, 2}));
    if (c.setup) c.setup(*seed);
    // The snapshot follows the setup, so a quantity set to 0 or a raised flag counts as the
    // starting state and not as a change.
    const std::int64_t before = seed->quantity;
    const std::string saved = save_bytes();
    const auto cells = placer().occupied_cells;
    const bool flag = placer().plant_just_planted;

    point_at(c.cell);
    EXPECT_FALSE(placer().place_plants(seed));
    EXPECT_EQ(seed->quantity, before);
    EXPECT_EQ(save_bytes(), saved);
    EXPECT_EQ(placer().occupied_cells, cells);
    EXPECT_EQ(placer().plant_just_planted, flag);
    EXPECT_EQ(placer().children().size(), 1u);
  }
}

// At zero the slot lets go of its definition and picture, while its label reads "0", and the
// stored inventory keeps no row for the seed.
TEST_F(PlantField, TheLastSeedEmptiesItsSlot) {
  const auto seed = lettuce(1);
  ASSERT_TRUE(plant(seed, {1, 2}));
  const auto* slot = grid().plants_inventory_slots[0];
  EXPECT_EQ(slot->stats(), nullptr);
  EXPECT_EQ(slot->icon->texture(), nullptr);
  EXPECT_EQ(slot->quantity_label->text(), "0");
  EXPECT_TRUE(t->game().inventorymanager().shared_plant_inventory.empty());
}

TEST_F(PlantField, TheSlasherTakesThePlantOfTheCellUnderThePointerOnly) {
  const auto seed = lettuce(5);
  ASSERT_TRUE(plant(seed, {2, 2}));
  ASSERT_TRUE(plant(seed, {2, 3}));
  ASSERT_TRUE(plant(seed, {1, 2}));

  // The bottom edge of (2, 2), a unit from the plant standing on (2, 3) and 31 from its own.
  PlantsAbstract* slashed = plant_at({2, 2});
  // A plant stands on the top edge of its cell: y 64 for (2, 2) and y 96 for (2, 3). The point
  // (80, 95) is therefore nearest to the plant of (2, 3), yet 95 / 32 gives row 2. Choosing by
  // distance would slash the wrong one.
  point_at(Vec2{80.0f, 95.0f});
  ASSERT_TRUE(placer().remove_plants());
  // Rain in the frame of the slash, and a press on its button, bring no record back.
  slashed->water_by_rain(10.0);
  slashed->water_plant(100.0);
  t->frames(1);
  EXPECT_EQ(plant_at({2, 2}), nullptr);
  EXPECT_NE(plant_at({2, 3}), nullptr);
  EXPECT_NE(plant_at({1, 2}), nullptr);
  EXPECT_FALSE(occupied({2, 2}));
  EXPECT_TRUE(placer().plant_just_removed);
  json left = json::array();
  for (const json& r : records()) left.push_back(r["position"]);
  // The remaining records keep the order of planting, with the slashed one taken out from the
  // front.
  EXPECT_EQ(left, (json{"(2, 3)", "(1, 2)"}));
  EXPECT_EQ(seed->quantity, 2) << "the slasher gives nothing back";

  // Nothing more while the flag is set, nothing on an empty cell.
  point_at(Cell{1, 2});
  // The cell does carry a plant, so it is the flag alone that refuses here; with the flag cleared,
  // the empty cell refuses next.
  EXPECT_FALSE(placer().remove_plants());
  placer().plant_just_removed = false;
  point_at(Cell{3, 2});
  EXPECT_FALSE(placer().remove_plants());
  EXPECT_EQ(records().size(), 2u);
}

// A harvested plant stays in the tree for a moment under the same name and on the same cell as the
// new seed. The slasher must pass over it and take the new one.
TEST_F(PlantField, ASeedPlantedWhereAPlantWasJustHarvestedIsTheOneTheSlasherTakes) {
  const auto seed = lettuce(5);
  auto& ripe = add_plant(seed, {1, 2}, 10'000.0, 100.0, 0.0);
  ASSERT_NE(ripe.harvest_button(), nullptr);
  ripe.harvest();
  ASSERT_TRUE(plant(seed, {1, 2})) << "the harvest freed the cell at once";
  point_at(Cell{1, 2});
  ASSERT_TRUE(placer().remove_plants());
  // Longer than the harvested plant lingers, so the lookup by name proves that both plants are
  // gone.
  t->seconds(0.5);
  EXPECT_EQ(t->find<PlantsAbstract>("Plant(1, 2)"), nullptr);
  EXPECT_TRUE(records().empty());
  EXPECT_FALSE(occupied({1, 2}));
}

TEST_F(PlantField, ANewSeedAsksForWaterAndOnePressFillsIt) {
  const auto seed = lettuce(2);
  ASSERT_TRUE(plant(seed, {1, 2}));
  t->frames(1);
  PlantsAbstract* p = plant_at({1, 2});
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->watering_button(), nullptr);
  EXPECT_EQ(p->watering_button()->name(), "WateringButton");
  // In the band above the picture, as wide as it.
  const auto picture = p->SpritePlants().texture();
  ASSERT_TRUE(picture);
  // Relative to the plant's foot: half the picture's width to the left, and 20 units above the
  // picture's top.
  EXPECT_EQ(p->watering_button()->position(), Vec2(-picture->width() / 2, -picture->height() - 20));

  // Checked before the tap, so the splash found afterwards can only come from it.
  EXPECT_EQ(t->find("Splash"), nullptr);
  t->tap_node("Plant(1, 2)/WateringButton");
  EXPECT_NEAR(p->hydration, 100.0, 0.001);
  EXPECT_EQ(p->watering_button(), nullptr);
  EXPECT_EQ(p->child("WateringButton"), nullptr);
  EXPECT_EQ(records()[0]["hydration"], 100.0);
  // Answered with a splash at its foot and its sound; the rain's waterings are not.
  const engine::Node* splash = t->find("Splash");
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->global_position(), p->global_position());
  EXPECT_EQ(p->find_as<game::SoundPlayer>("PlantSoundFX")->current_sound(),
            game::sounds::water_splash);
  t->seconds(1.0);
  EXPECT_EQ(t->find("Splash"), nullptr);
  // Set low so that the rain has water to add, since a full plant would ignore it and prove
  // nothing about the splash.
  p->hydration = 10.0;
  p->water_by_rain(10.0);
  EXPECT_EQ(t->find("Splash"), nullptr);
}

// Water falls by 0.001 a second, so from 100 it reaches 50 after 50'000 s, 10 after 90'000 s and 0
// after 100'000 s. The marks lie 10 s to either side of these points, and each is checked once
// with the farm running and once with it left.
TEST_F(PlantField, WaterMarksAreTheSameWhetherTheGameRunsOrIsClosed) {
  // Stages long enough that nothing matures within the test.
  const auto slow = seed_lasting({1'000'000, 1'000'000, 1'000'000, 1'000'000, 1'000'000, 1});
  struct Mark {
    double after;
    bool thirsty, dry, alive;
  };
  const std::vector<Mark> marks{{49'990.0, false, false, true}, {50'010.0, true, false, true},
                                {89'990.0, true, false, true},  {90'010.0, true, true, true},
                                {99'990.0, true, true, true},   {100'010.0, false, false, false}};
  for (const Mark& m : marks) {
    SCOPED_TRACE("after " + std::to_string(m.after) + " s");
    // Played: the updates of many frames, a thousand seconds between them.
    {
      auto& p = add_plant(slow, {1, 2}, 0.0, 100.0, 0.0);
      // A dead plant's node is freed, which would leave the reference dangling. The handle turns
      // empty instead, and the reference is used only where the plant is expected to live.
      engine::NodeHandle<PlantsAbstract> alive(&p);
      for (double passed = 0.0; passed < m.after;) {
        // The last step is cut to land on the mark: 49'990 s is 49 steps of 1000 s and one of 990
        // s.
        const double step = std::min(1000.0, m.after - passed);
        t->clock().jump(step);
        passed += step;
        t->frames(1);
      }
      ASSERT_EQ(static_cast<bool>(alive), m.alive);
      if (m.alive) {
        EXPECT_EQ(p.watering_button() != nullptr, m.thirsty);
        EXPECT_EQ(p.is_dry, m.dry);
        EXPECT_NEAR(p.hydration, 100.0 - 0.001 * m.after, 0.01);
        p.queue_free();
        t->frames(1);
      }
      // The plant was taken away by queue_free() and not by the placer, so its cell is cleared by
      // hand.
      placer().occupied_cells.clear();
    }
    // Closed: the same time away from a farm whose record says 100.
    {
      SetUp();
      const auto seed = lettuce(2);
      ASSERT_TRUE(plant(seed, {1, 2}));
      // Watering writes the record anew, so the absence is counted from a saved 100 and not from
      // the seed's 50.
      plant_at({1, 2})->water_plant(100.0);
      // Lettuce ripens within minutes; what matters here is the water.
      come_back_after(m.after);
      PlantsAbstract* p = plant_at({1, 2});
      ASSERT_EQ(p != nullptr, m.alive);
      EXPECT_EQ(occupied({1, 2}), m.alive);
      EXPECT_EQ(records().size(), m.alive ? 1u : 0u);
      if (m.alive) {
        EXPECT_EQ(p->watering_button() != nullptr, m.thirsty);
        EXPECT_EQ(p->is_dry, m.dry);
      } else {
        EXPECT_TRUE(plant(seed, {1, 2})) << "the cell takes a seed at once";
      }
      // The next mark's played half starts on a fresh field, without the plant or record left from
      // this half.
      SetUp();
    }
  }
}

// The plants are checked right after they are added, before a frame runs, so these values come
// from the start step alone.
TEST_F(PlantField, TheStartStepCatchesUpOnStagesAndWater) {
  // 150 s at 60 s a stage: two stages passed and 30 s into LEAFSPROUT.
  auto& caught_up = add_plant(seed_lasting({60, 60, 60, 60, 60, 60}), {1, 2}, 150.0, 80.0, 150.0);
  EXPECT_EQ(caught_up.current_stage, GrowthStage::LEAFSPROUT);
  // The stamp moves on with each stage passed, so it marks the start of the current one: 150 - 60
  // - 60 leaves 30 s.
  EXPECT_DOUBLE_EQ(caught_up.planting_time, now() - 30.0);
  // 150 s at 0.001 a second costs 0.15 of water.
  EXPECT_DOUBLE_EQ(caught_up.hydration, 80.0 - 0.15);

  // Five stages of no time: mature at the first update, with one harvest button; its updates
  // go on, a ripe plant drying as it does while away.
  auto& at_once = add_plant(seed_lasting({0, 0, 0, 0, 0, 0}), {2, 2}, 0.0, 100.0, 0.0);
  EXPECT_EQ(at_once.current_stage, GrowthStage::MATURE_PLANT);
  EXPECT_NE(at_once.harvest_button(), nullptr);
  EXPECT_TRUE(at_once.is_processing());

  // A clock set back: water comes back by the rate, up to the cap, and no stage passes.
  auto& back = add_plant(seed_lasting({60, 60, 60, 60, 60, 60}), {3, 2}, -500.0, 70.0, -500.0);
  EXPECT_EQ(back.current_stage, GrowthStage::SPROUT);
  // The stamp lies 500 s ahead, so the loss turns into a gain: 70 + 500 * 0.001 = 70.5.
  EXPECT_DOUBLE_EQ(back.hydration, 70.5);
  auto& capped = add_plant(seed_lasting({60, 60, 60, 60, 60, 60}), {4, 2}, 0.0, 99.9, -500.0);
  // 99.9 + 0.5 would be 100.4 and is held at 100.
  EXPECT_DOUBLE_EQ(capped.hydration, 100.0);

  // Growth goes on while dry; water above 10 ends the dry state at the next update.
  auto& dry = add_plant(seed_lasting({60, 60, 60, 60, 60, 60}), {2, 3}, 0.0, 9.0, 0.0);
  EXPECT_TRUE(dry.is_dry);
  t->clock().jump(61.0);
  t->frames(1);
  EXPECT_EQ(dry.current_stage, GrowthStage::SEMI_SPROUT);
  // This lifts the water from about 8.9 to 18.9, over the mark of 10, but the dry state is settled
  // by the update and not by the watering. That is why it still holds before the frame.
  dry.water_plant(10.0);
  EXPECT_TRUE(dry.is_dry);
  t->frames(1);
  EXPECT_FALSE(dry.is_dry);
}

// Watering does two different things here: on a thirsty plant it raises the water, drops the
// button and writes the record, while on a full one it changes nothing and does not touch the
// file.
TEST_F(PlantField, RainOfTenAt45RemovesTheButtonAndAtFullWritesNothing) {
  const auto seed = lettuce(2);
  ASSERT_TRUE(plant(seed, {1, 2}));
  ASSERT_TRUE(plant(seed, {2, 2}));
  t->frames(1);
  PlantsAbstract* thirsty = plant_at({1, 2});
  PlantsAbstract* full = plant_at({2, 2});
  // Set in memory alone, with no record written, so the 55 read from the save below must come from
  // the watering.
  thirsty->hydration = 45.0;
  full->water_plant(100.0);
  ASSERT_NE(thirsty->watering_button(), nullptr);

  thirsty->water_plant(10.0);
  EXPECT_DOUBLE_EQ(thirsty->hydration, 55.0);
  EXPECT_EQ(thirsty->watering_button(), nullptr);
  EXPECT_EQ(records()[0]["hydration"], 55.0);

  const std::string saved = save_bytes();
  // No frame runs between the first filling and the second watering, so the plant is exactly full
  // and its stamp can be compared for equality.
  const double stamp = full->last_hydration_time;
  full->water_plant(10.0);
  EXPECT_EQ(full->hydration, 100.0);
  EXPECT_EQ(full->last_hydration_time, stamp);
  EXPECT_EQ(save_bytes(), saved) << "a full plant writes nothing";
}

// Takes one plant from ripeness to the inventory. The harvest frees the cell and drops a crop, the
// crop falls to the mud, and a tap turns it into weight, a message and a picture in flight.
TEST_F(PlantField, HarvestDropsOnePickupAndTheTapPutsItsWeightIntoThePlantsTab) {
  const auto seed = lettuce(1);
  ASSERT_TRUE(plant(seed, {1, 2}));
  // Low enough that the plant is ripe and thirsty at once: 1000 s take about 1 off the 40, and
  // lettuce ripens sooner than that. The harvest then has both buttons to remove.
  plant_at({1, 2})->hydration = 40.0;
  t->clock().jump(1000.0);
  t->frames(2);
  PlantsAbstract* p = plant_at({1, 2});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->current_stage, GrowthStage::MATURE_PLANT);
  ASSERT_NE(p->watering_button(), nullptr);
  ASSERT_NE(p->harvest_button(), nullptr);
  EXPECT_NE(p->harvest_button()->child("HarvestingIcon"), nullptr);

  t->tap_node("Plant(1, 2)/HarvestButton");
  EXPECT_EQ(p->child("HarvestButton"), nullptr);
  EXPECT_EQ(p->child("WateringButton"), nullptr);
  EXPECT_TRUE(records().empty());
  EXPECT_FALSE(occupied({1, 2}));
  EXPECT_EQ(p->sound_player().current_sound(), "Music/Music/AnimalPlacing.mp3");
  p->water_plant(10.0);
  EXPECT_TRUE(records().empty()) << "rain on a harvested plant brings no record back";
  // Counted by type among the placer's children, since a second crop from the same harvest would
  // not show in a lookup by name.
  int pickups = 0;
  for (const auto& child : placer().children())
    pickups += dynamic_cast<CropsAbstract*>(child.get()) != nullptr;
  EXPECT_EQ(pickups, 1);
  EXPECT_NE(t->find("Plant(1, 2)"), nullptr) << "the plant stays 0.2 s";
  t->seconds(0.25);
  EXPECT_EQ(t->find("Plant(1, 2)"), nullptr);

  // It jumps, falls and comes to rest on the mud it grew on.
  auto* crop = t->find<CropsAbstract>("CropPickup");
  ASSERT_NE(crop, nullptr);
  t->seconds(3.0);
  // The crop's position is its centre, so half the picture's height is added to get its lower
  // edge. That should meet the top of row 2, at 2 * 32 = 64.
  const float half = static_cast<float>(crop->SpriteCrops().texture()->height()) / 2.0f;
  EXPECT_NEAR(crop->global_position().y + half, 64.0f, 1.5f);
  EXPECT_NEAR(crop->body().velocity().y, 0.0f, 1.0f);
  const std::int64_t weight = crop->weight;
  EXPECT_GE(weight, 150);
  EXPECT_LE(weight, 300);

  // Two quick taps: the weight goes in once, the message shows once.
  const Vec2 at = crop->global_position();
  t->tap(at);
  t->tap(at);
  // The seed's definition points to that of its crop, and the crop's weight there is the amount
  // the player holds.
  const auto crop_def = seed->harvested_item_scene;
  EXPECT_EQ(crop_def->weight, weight);
  EXPECT_EQ(crop->sound_player().current_sound(), "Music/Music/happyPop.mp3");
  EXPECT_EQ(level().item_collected_msg_layer().label().shown_text(),
            " Lettuce : " + std::to_string(weight) + " g\n");
  EXPECT_EQ(t->answers(), std::vector<std::string>{"+" + std::to_string(weight) + " g"});
  // Its picture flies into the floating button, once, and is gone within its flight.
  std::vector<engine::Node*> flying;
  for (engine::Node* n : t->tree().visible_nodes_in_draw_order())
    if (n->class_name() == "FlyingPicture") flying.push_back(n);
  ASSERT_EQ(flying.size(), 1u);
  t->seconds(0.25);
  EXPECT_EQ(t->find("CropPickup"), nullptr);
  Vec2 last;
  int frames = 0;
  // Follows the picture frame by frame and keeps its last centre before it disappears. The limit
  // of 120 frames ends the loop if it never does.
  for (; t->find("FlyingPicture") != nullptr && frames < 120; ++frames) {
    last = t->find("FlyingPicture")->screen_rect()->center();
    t->frames(1);
  }
  EXPECT_LE(frames, static_cast<int>(game::FlyingPicture::seconds * 60.0));
  const Vec2 button = level().floating_button().rect().center();
  // The last centre seen is from the frame before the picture goes, so it may fall a little short
  // of the button.
  EXPECT_NEAR(last.x, button.x, 3.0f);
  EXPECT_NEAR(last.y, button.y, 3.0f);
}

TEST_F(PlantField, CropPickupsMeetOnlyTheTilesAndTheBorder) {
  // Two crops dropped on one spot, as a harvested row drops them side by side: neither pushes
  // the other; both rest on the mud where they fell.
  const auto seed = lettuce(2);
  std::vector<CropsAbstract*> crops;
  for (int i = 0; i < 2; ++i) {
    auto made = std::make_unique<CropsAbstract>();
    made->statscrops = seed->harvested_item_scene;
    // The standing point is on the map while the position is relative to the placer, so the
    // placer's own offset is taken off.
    made->set_position(map().standing_point({1, 2}) - placer().global_position());
    crops.push_back(&static_cast<CropsAbstract&>(placer().add_child(std::move(made))));
  }
  t->seconds(3.0);
  for (const CropsAbstract* crop : crops) {
    const float half = static_cast<float>(crop->SpriteCrops().texture()->height()) / 2.0f;
    EXPECT_NEAR(crop->global_position().y + half, 64.0f, 1.5f);
    // Both stay at the middle of their cell, x = 32 + 16 = 48. Had they pushed each other apart,
    // at least one would be off by more than the tolerance.
    EXPECT_NEAR(crop->global_position().x, 48.0f, 2.0f);
  }
}

// A refused pick-up must leave the crop uncollected and still lying there, add no weight and tell
// the player why. The same crop can then be collected once there is room.
TEST_F(PlantField, ACropWithoutRoomStaysWhereItLiesUntilThereIsRoom) {
  const auto seed = lettuce(1);
  auto& ripe = add_plant(seed, {1, 2}, 10'000.0, 100.0, 0.0);
  ripe.harvest();
  t->seconds(3.0);
  auto* crop = t->find<CropsAbstract>("CropPickup");
  ASSERT_NE(crop, nullptr);
  // The crop weight cap leaves less room than the pickup weighs.
  auto pumpkin = t->game().registry().load_as<PlacingPlants>("Catalog/Plants/PumpkinCrop.json");
  // Fills the store to one gram less room than the crop needs. With a crop of 200 g the pumpkins
  // weigh 99'800 g, which leaves 199 g below 99'999.
  ASSERT_TRUE(grid().stack_plants_purchase(pumpkin, 99'999 - crop->weight + 1, true));

  crop->add_to_inventory();
  EXPECT_FALSE(crop->is_collected());
  EXPECT_EQ(seed->harvested_item_scene->weight, 0);
  const std::string note = "No room for Lettuce in the plants inventory";
  EXPECT_TRUE(t->console().has_line(note));
  EXPECT_EQ(level().item_collected_msg_layer().label().shown_text(), note + "\n");
  t->seconds(1.0);
  ASSERT_NE(t->find("CropPickup"), nullptr);

  // The grid holds this same definition, so emptying it here makes the room.
  pumpkin->weight = 0;
  crop->add_to_inventory();
  EXPECT_TRUE(crop->is_collected());
  EXPECT_EQ(seed->harvested_item_scene->weight, crop->weight);
}

// One ripe plant with water to spare and one without go through the same absence: the first has to
// return as it was, the second has to be cleared away with its cell and record.
TEST_F(PlantField, RestoredPlantsComeBackAsTheirRecordsSay) {
  const auto seed = lettuce(3);
  ASSERT_TRUE(plant(seed, {1, 2}));
  ASSERT_TRUE(plant(seed, {2, 2}));
  plant_at({1, 2})->water_plant(100.0);
  // (2, 2) is left at 50: a day away is more than its water allows.
  t->clock().jump(1000.0);
  t->frames(1);
  ASSERT_EQ(plant_at({1, 2})->current_stage, GrowthStage::MATURE_PLANT);

  // Drops the lines logged so far, so the ones checked below were printed by this return.
  t->console().clear_captured();
  // The watered plant comes down from about 99 to 39 and lives, while the other starts from about
  // 49 and runs out.
  come_back_after(60'000.0);
  PlantsAbstract* ripe = plant_at({1, 2});
  ASSERT_NE(ripe, nullptr);
  EXPECT_EQ(ripe->current_stage, GrowthStage::MATURE_PLANT);
  // Counted and not just looked up, because a restore that also grew the plant into ripeness might
  // add a second button.
  int buttons = 0;
  for (const auto& child : ripe->children()) buttons += child->name() == "HarvestButton";
  EXPECT_EQ(buttons, 1);
  EXPECT_TRUE(ripe->SpritePlants().texture());
  EXPECT_TRUE(t->console().has_line("Loaded hydration:" + shortest(ripe->hydration)));
  EXPECT_TRUE(
      t->console().has_line("Loaded last_hydration_time:" + shortest(ripe->last_hydration_time)));
  const double water = ripe->hydration;
  t->clock().jump(5000.0);
  t->frames(2);
  EXPECT_NEAR(ripe->hydration, water - 5.0, 0.01) << "a ripe plant dries on screen too";

  // The plant at 50 died in its start step: it never showed, its cell and record are gone.
  EXPECT_EQ(plant_at({2, 2}), nullptr);
  EXPECT_FALSE(occupied({2, 2}));
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0]["position"], "(1, 2)");
  EXPECT_TRUE(plant(seed, {2, 2}));
}

// A record that cannot be read grows no plant, but it is not deleted either, and it does not stop
// the records that follow it.
TEST_F(PlantField, UnreadableRecordsArePassedOverAndKept) {
  const json good = CropRecord{.position = {1, 2},
                               .statsplants = lettuce_path,
                               .hydration = 90.0,
                               .current_stage = 1,
                               .planting_time = now(),
                               .last_hydration_time = now(),
                               .type = "Vegetables"}
                        .to_json();
  // Both helpers change a copy of the good record, so each bad one differs from it in a single
  // key.
  const auto without = [&](const char* key) {
    json r = good;
    r.erase(key);
    return r;
  };
  const auto with = [&](const char* key, json value) {
    json r = good;
    r[key] = std::move(value);
    return r;
  };
  // Covers missing keys, wrong types such as the text "50" for a number or 0 for a boolean, stages
  // that are out of range or not whole, and plant definitions that cannot be loaded. Stage 6 is
  // one past the end, as the six stages count from 0.
  const std::vector<json> bad{without("hydration"),
                              without("is_dry"),
                              without("current_stage"),
                              without("planting_time"),
                              with("hydration", "50"),
                              with("is_dead", 0),
                              with("current_stage", 6),
                              with("current_stage", 2.5),
                              with("position", json::array({1, 2})),
                              with("last_hydration_time", nullptr),
                              with("statsplants", ""),
                              with("statsplants", "Catalog/Plants/NoSuchSeed.json"),
                              with("statsplants", "../save_game.json"),
                              json("not a record")};
  for (const json& record : bad) {
    SCOPED_TRACE(record.dump());
    json list = json::array({record, with("position", "(3, 2)")});
    // Replaces the farm's whole list, so nothing is left over from the record tried before.
    t->game().saveloadmanager().edit_unsaved([&](nlohmann::json& c) { c["crops"][farm] = list; });
    come_back_after(1.0);
    EXPECT_EQ(records(), list) << "both stay in the save";
    EXPECT_EQ(plant_at({1, 2}), nullptr);
    EXPECT_NE(plant_at({3, 2}), nullptr) << "the readable record after it is restored";
  }
  // A record without "type", which restoring does not read, restores.
  t->game().saveloadmanager().edit_unsaved(
      [&](nlohmann::json& c) { c["crops"][farm] = json::array({without("type")}); });
  come_back_after(1.0);
  EXPECT_NE(plant_at({1, 2}), nullptr);
}

TEST(CropRecord, ReadsBackWhatItWritesAndTakesWholeRealsAsStages) {
  const CropRecord record{.position = {-4, 17},
                          .statsplants = lettuce_path,
                          .hydration = 49.999,
                          .is_dry = false,
                          .is_dead = false,
                          .current_stage = 3,
                          .planting_time = 1'780'315'200.25,
                          .last_hydration_time = 1'780'315'260.5,
                          .type = "Vegetables"};
  // Goes through text and back, as a save does, which also checks that the fractions and the
  // negative cell survive printing and parsing.
  EXPECT_EQ(CropRecord::from_json(json::parse(record.to_json().dump())), record);
  json real_stage = record.to_json();
  // JSON may hold a whole number as a real. 3.0 is taken as stage 3, while the 2.5 tried above is
  // refused.
  real_stage["current_stage"] = 3.0;
  EXPECT_EQ(CropRecord::from_json(real_stage), record);
}

// Draws the weight many times and looks at the extremes. The lower bound does come up; the upper
// one is not expected unless both bounds are equal.
TEST(CropsAbstract, WeightsLieBetweenTheBoundsAndEqualBoundsGiveThatBound) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  auto screen = std::make_unique<engine::Node>("Screen");
  engine::Node& holder = *screen;
  t.tree().change_screen(std::move(screen));
  struct Case {
    std::int64_t min, max;
  };
  for (const Case c : {Case{20, 30}, Case{25, 25}}) {
    auto crop_def = std::make_shared<PlacingPlants>();
    crop_def->min_weight = c.min;
    crop_def->max_weight = c.max;
    crop_def->harvested_item_texture = "Plants/Lettuce/CropSmall.svg";
    // Each starts at the opposite bound, so the first draw already replaces both.
    std::int64_t lowest = c.max, highest = c.min;
    // The range 20 to 30 gives the ten weights 20 to 29, so with evenly spread draws 200 tries all
    // but surely meet both ends.
    for (int i = 0; i < 200; ++i) {
      auto& crop = holder.add<CropsAbstract>();
      crop.statscrops = crop_def;
      // The definition is set after the crop was added, so its start step is called by hand to
      // draw a weight from it.
      crop.ready();
      lowest = std::min(lowest, crop.weight);
      highest = std::max(highest, crop.weight);
      holder.remove_child(crop);
    }
    EXPECT_EQ(lowest, c.min);
    EXPECT_EQ(highest, c.min == c.max ? c.max : c.max - 1) << "the top only on an exact draw";
  }
}

// The crop lies on a plain screen with a physics world but no farm level, so there is nowhere to
// put it. The tap must neither collect it nor remove it, and a second tap must behave like the
// first.
TEST(CropsAbstract, WithoutTheLevelsItemIntakeEachTapOnlyPlaysAndLogs) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  auto screen = std::make_unique<engine::Node>("Screen");
  screen->add<engine::PhysicsWorld>();
  auto& crop = screen->add<CropsAbstract>();
  crop.statscrops = t.game().registry().load_as<PlacingPlants>("Catalog/Plants/LettuceCrop.json");
  crop.set_position({320.0f, 400.0f});
  t.tree().change_screen(std::move(screen));
  t.seconds(1.0);
  for (int tap = 0; tap < 2; ++tap) {
    // Cleared before each tap, so the second one has to log its own line.
    t.console().clear_captured();
    t.tap(crop.global_position());
    EXPECT_TRUE(t.console().has_line("Error: Inventory script not found!"));
    EXPECT_EQ(crop.sound_player().current_sound(), "Music/Music/happyPop.mp3");
    EXPECT_FALSE(crop.is_collected());
  }
  t.seconds(1.0);
  EXPECT_NE(t.find("CropPickup"), nullptr);
}

// Each action is tried twice: first with its file blocked, when the state must stay as it was,
// then unblocked, when the same action must succeed. The second try also shows that the refusal
// left nothing half done in its way.
TEST_F(PlantField, ActionsWhoseWritesAreRefusedLeaveTheFieldAsItWas) {
  // A folder where the file should be: no write of it can go through.
  const auto block = [&](const char* file) {
    std::filesystem::remove(dir->path() / file);
    // The folder is given a child because an empty one could be replaced by a rename, while one
    // with content cannot.
    std::filesystem::create_directories(dir->path() / file / "in the way");
  };
  const auto unblock = [&](const char* file) { std::filesystem::remove_all(dir->path() / file); };
  struct Action {
    const char* name;
    const char* blocked;
    std::function<bool()> run;
  };
  // Declared ahead of the actions, which capture it by reference, and filled anew for each case
  // once the new game exists.
  std::shared_ptr<PlacingPlants> seed;
  // Each function returns whether its action took effect, read from the field where the call
  // itself is not asked.
  const std::vector<Action> actions{
      {"planting", game::Saveloadmanager::save_file_name,
       [&] {
         point_at(Cell{4, 2});
         return placer().place_plants(seed);
       }},
      {"slashing", game::Saveloadmanager::save_file_name,
       [&] {
         point_at(Cell{1, 2});
         return placer().remove_plants();
       }},
      {"watering", game::Saveloadmanager::save_file_name,
       [&] {
         plant_at({2, 2})->water_plant(100.0);
         return plant_at({2, 2})->hydration == 100.0;
       }},
      {"harvest", game::Saveloadmanager::save_file_name,
       [&] {
         plant_at({3, 2})->harvest();
         return plant_at({3, 2}) == nullptr;
       }},
      {"crop pickup", "shared_plant_inventory.json",
       [&] {
         auto* crop = t->find<CropsAbstract>("CropPickup");
         crop->add_to_inventory();
         return crop->is_collected();
       }},
  };
  for (const Action& a : actions) {
    SCOPED_TRACE(a.name);
    SetUp();
    seed = lettuce(5);
    ASSERT_TRUE(plant(seed, {1, 2}));
    ASSERT_TRUE(plant(seed, {2, 2}));
    // The field offers every action its target: (1, 2) to slash, (2, 2) to water, this ripe plant
    // to harvest, the crop dropped from (2, 3) to pick up, and (4, 2) left free for planting.
    add_plant(seed, {3, 2}, 10'000.0, 100.0, 0.0);
    add_plant(seed, {2, 3}, 10'000.0, 100.0, 0.0).harvest();
    t->frames(2);
    // Gathers the state as lines of text, so one comparison covers the counts, the records, the
    // nodes and the cells, and a failure prints what differs.
    const auto before = [&] {
      std::vector<std::string> state{
          std::to_string(seed->quantity), std::to_string(seed->harvested_item_scene->weight),
          records().dump(), t->game().saveloadmanager().get_saved_pickup_data(farm).dump()};
      // No crop dropped by a refused harvest, none gone by a refused pick-up.
      for (const auto& child : placer().children())
        if (auto* crop = dynamic_cast<CropsAbstract*>(child.get());
            crop && !crop->is_queued_for_deletion())
          state.push_back(std::string("crop ") + (crop->is_collected() ? "collected" : "lying"));
      for (const auto& child : placer().children())
        if (auto* p = dynamic_cast<PlantsAbstract*>(child.get()); p && !p->is_harvested())
          state.push_back(p->name() + " " + p->state_text() +
                          (p->watering_button() ? " thirsty" : ""));
      for (const CellPos& c : placer().occupied_cells) state.push_back(c.text());
      // A refused action floats no answer up.
      state.push_back(std::to_string(t->answers().size()));
      return state;
    };
    const auto state = before();
    block(a.blocked);
    EXPECT_FALSE(a.run());
    // A frame runs before the comparison, so a removal that was only queued by the refused action
    // would show.
    t->frames(1);
    EXPECT_EQ(before(), state);
    unblock(a.blocked);
    EXPECT_TRUE(a.run()) << "goes through once the file can be written";
  }
}

// Goes through the real taps, from the floating button to the slot and its use button, where other
// tests call the placer directly.
TEST_F(PlantField, ThePlantSlotPlantsSeedsAndSlashesInUseMode) {
  // The order of adding decides the slots: the lettuce goes into Slot0 and the slasher into Slot1.
  const auto seed = lettuce(3);
  grid().plants_add_item(
      t->game().registry().load_as<PlacingPlants>("Catalog/Plants/PlantSlasher.json"), 1);
  const auto at = [](Cell c) { return Vec2{c.x * 32.0f + 16.0f, c.y * 32.0f + 16.0f}; };
  t->tap_node("FloatingButton");
  const Vec2 wheel = t->find("SelectionWheel")->screen_rect()->center();
  t->tap(wheel + Vec2{100.0f, -100.0f});  // the Inventory sector, upper right
  t->tap_node("PlantsTab");
  t->tap_node("PlantsInventoryGrid/Slot0");
  t->tap_node("PlantsInventoryGrid/UseButton");
  ASSERT_TRUE(grid().use_mode_active);
  t->tap(at({1, 2}));
  t->tap(at({3, 2}));
  t->tap(at({1, 2}));  // planted already
  // Three taps take two seeds, as the repeated cell is refused. The second tap succeeds without
  // the test clearing the flag by hand.
  EXPECT_EQ(seed->quantity, 1);
  EXPECT_EQ(records().size(), 2u);
  // Out of use mode the inventory shows again, on the plants tab.
  t->tap_node("CancleFunctionContainer");
  t->tap_node("PlantsInventoryGrid/Slot1");
  t->tap_node("PlantsInventoryGrid/UseButton");
  ASSERT_TRUE(grid().use_mode_active);
  t->tap(at({1, 2}));
  t->tap(at({2, 2}));  // nothing there
  EXPECT_EQ(records().size(), 1u);
  t->tap(at({3, 2}));
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(seed->quantity, 1) << "the slasher gives nothing back";
}

TEST_F(PlantField, ARipePlantDriesOnScreenAsItDoesWhileAway) {
  // Ripe, full of water, the game running: at the thresholds it thirsts, turns dry and dies.
  const auto seed = lettuce(1);
  auto& ripe = add_plant(seed, {1, 2}, 10'000.0, 100.0, 0.0);
  ASSERT_EQ(ripe.current_stage, GrowthStage::MATURE_PLANT);
  const engine::NodeHandle<PlantsAbstract> handle(&ripe);
  t->frames(1);
  EXPECT_EQ(ripe.watering_button(), nullptr);
  // One second past each threshold: the water stands just under 50 here, just under 10 after
  // 90'001 s in all, and below 0 after 100'001 s.
  t->clock().jump(50'001.0);
  t->frames(1);
  EXPECT_NEAR(ripe.hydration, 50.0, 0.01);
  EXPECT_NE(ripe.watering_button(), nullptr);
  EXPECT_NE(ripe.harvest_button(), nullptr) << "still ripe";
  t->clock().jump(40'000.0);
  t->frames(1);
  EXPECT_TRUE(ripe.is_dry);
  t->clock().jump(10'000.0);
  t->frames(2);
  EXPECT_FALSE(handle) << "gone as it would be at the next entry";
  EXPECT_FALSE(occupied({1, 2}));
}

TEST_F(PlantField, TheAwaySummarySaysWhatHappenedSinceThePlayerLeft) {
  // (1, 2) is watered to 100, (2, 2) left at 50; both ripen 690 s after planting, (2, 2) dries
  // out 40'000 s after it and dies 50'000 s after it.
  // A pumpkin at (2, 2) instead, with 5 water, dies 5'000 s after planting, long before it
  // would ripen (25'200 s).
  struct Case {
    const char* name;
    double on_farm;
    double away;
    std::vector<std::string> lines;
    // The lines are made even when the panel stays hidden, so both are checked separately.
    bool shown;
    bool pumpkin = false;
  };
  // The first number is the time spent on the farm after planting, the second the absence. With
  // 660 s and then 50 s, the 690 s mark is passed while away, so the ripening is news, but the
  // absence is too short for the panel to show. The same start with 120 s away does show it.
  const std::vector<Case> cases{
      {"ripe, one dry",
       0.0,
       45'000.0,
       {"2 crops ripened", "1 plant dried out", "2 ripe crops to harvest"},
       true},
      {"ripe, one withered",
       0.0,
       60'000.0,
       {"1 crop ripened", "1 ripe crop withered", "1 ripe crop to harvest"},
       true},
      {"one died unripe",
       0.0,
       10'000.0,
       {"1 crop ripened", "1 plant died", "1 ripe crop to harvest"},
       true,
       true},
      {"ripened in view, withered away",
       700.0,
       60'000.0,
       {"1 ripe crop withered", "1 ripe crop to harvest"},
       true},
      // What only waits, as it did when the player left, is no news.
      {"ripened in view before leaving", 700.0, 120.0, {"2 ripe crops to harvest"}, false},
      {"ripened after leaving, away 50 s",
       660.0,
       50.0,
       {"2 crops ripened", "2 ripe crops to harvest"},
       false},
      {"ripened after leaving, away 2 min",
       660.0,
       120.0,
       {"2 crops ripened", "2 ripe crops to harvest"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const auto seed = lettuce(2);
    ASSERT_TRUE(plant(seed, {1, 2}));
    if (c.pumpkin) {
      const auto pumpkin =
          t->game().registry().load_as<PlacingPlants>("Catalog/Plants/PumpkinSeed.json");
      grid().plants_add_item(pumpkin, 1);
      ASSERT_TRUE(plant(pumpkin, {2, 2}));
      plant_at({2, 2})->hydration = 5.0;
      // The water was set in memory alone, and the return reads the record, so the record is
      // written again here.
      placer().save_crop_data({2, 2}, *plant_at({2, 2}));
    } else {
      ASSERT_TRUE(plant(seed, {2, 2}));
    }
    plant_at({1, 2})->water_plant(100.0);
    t->clock().jump(c.on_farm);
    t->frames(1);
    // The panel must stay hidden before the first absence, even where crops have already ripened
    // in view.
    EXPECT_FALSE(level().away_summary().visible()) << "nothing to tell on the first visit";
    come_back_after(c.away);
    t->frames(1);
    auto& away = level().away_summary();
    EXPECT_EQ(away.lines(), c.lines);
    EXPECT_EQ(away.visible(), c.shown);
  }
}

// The panel is closed in both ways, with a new absence between them, which also shows that it
// comes up again after being dismissed.
TEST_F(PlantField, TheAwaySummaryBlocksNothingAndClosesOnATapOrAfterEightSeconds) {
  const auto seed = lettuce(2);
  ASSERT_TRUE(plant(seed, {1, 2}));
  // The seed was never watered, so 45'000 s bring it from 50 down to 5: ripe and dry, but alive.
  come_back_after(45'000.0);
  t->frames(1);
  ASSERT_NE(t->find("AwaySummary"), nullptr);
  EXPECT_TRUE(t->find("AwaySummary")->is_visible_in_tree());
  EXPECT_EQ(t->find("AwaySummary/AwayBoard/AwayText")->shown_text(),
            "1 crop ripened\n1 plant dried out\n1 ripe crop to harvest");
  // The farm takes its taps while it shows.
  t->tap_node("Plant(1, 2)/HarvestButton");
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(t->find("AwaySummary")->is_visible_in_tree());
  t->tap_node("AwaySummary");
  EXPECT_FALSE(t->find("AwaySummary")->is_visible_in_tree());

  ASSERT_TRUE(plant(seed, {2, 2}));
  come_back_after(45'000.0);
  t->frames(1);
  // Stops just short of the time limit and then steps over it, which pins the closing to the limit
  // from both sides.
  t->seconds(game::AwaySummary::shown_seconds - 0.1);
  EXPECT_TRUE(t->find("AwaySummary")->is_visible_in_tree());
  t->seconds(0.1);
  EXPECT_FALSE(t->find("AwaySummary")->is_visible_in_tree());
}
