/*
 * Plays through setting, hammering away, saving and restoring decorations on a small farm map. The
 * pointer chooses the cell, the placer changes the tree, its list of occupied cells, the inventory
 * slot and the saved records, and the tests compare these with each other and with the files on
 * disk. After a success the placer raises a pace flag that refuses the next action of that kind,
 * so a test must lower it before going on. The later tests move the clock past six and eighteen
 * o'clock to watch the lights, and make writes fail to see that nothing is left half done.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <ctime>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GameLevel/DayNightCycle.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OtherObject/DecorationAbstract.h"
#include "OthersFunction/BlockTilesPlacing.h"
#include "OthersFunction/DecorationPlacing.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/PointLight.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

using engine::Cell;
using engine::Vec2;
using game::CellPos;
using game::DecorationAbstract;
using game::DecorationPlacing;
using game::PlacingDecoration;
using nlohmann::json;

namespace {

constexpr const char* farm = "farm-3";
constexpr const char* lamp_path = "Catalog/Decorations/LampPost.json";
constexpr const char* fence_path = "Catalog/Decorations/WoodenFence.json";
constexpr const char* bench_path = "Catalog/Decorations/GardenBench.json";
// Terrain sets of the small test tile set: 0 is mud (takes seeds), 1 plank (refuses them).
constexpr int mud_set = 0;
constexpr int plank_set = 1;
// The layer that paint() draws on and that the lamp needs a tile on; without one there, setting it
// is refused.
constexpr int block_layer = 1;

double local_time(int hour, int minute, int second = 0) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return static_cast<double>(std::mktime(&t));
}

// A farm level on the small test map (6 x 4 cells, its own ground on row 3), at noon unless a
// test starts it at another local time.
class Decorations : public ::testing::Test {
 protected:
  void SetUp() override { start(local_time(12, 0)); }

  // A fresh game on a fresh data folder.
  void start(double unix_time) {
    // The old game goes before its folder is replaced, so it never outlives the directory it was
    // given.
    t.reset();
    dir = std::make_unique<test::TempDir>();
    t = std::make_unique<test::TestGame>(dir->path(), unix_time);
    // Records are kept per farm, so the id is set before the level is entered and looks for its
    // own.
    t->game().get_global().farm_id = farm;
    enter();
  }
  // Also called on its own to visit the farm again within the same game: the level is built anew
  // while the store and its records carry on.
  void enter() {
    std::string error;
    const auto data = engine::TileMapData::load(SKYACRE_TEST_DATA, "tiles/TestMap.tmj", &error);
    ASSERT_TRUE(data) << error;
    t->tree().change_screen(game::map_level::create(*data, t->renderer()));
    t->frames(1);
  }

  // Looked up at each call because enter() and start() replace the screen; a reference held across
  // either of them would dangle.
  game::FarmLevelContext& level() { return game::map_level::of(*t->tree().current_screen()); }
  DecorationPlacing& placer() { return level().decorations_placing(); }
  engine::TileMap& map() { return level().tile_map(); }
  game::DecorationsInventoryGrid& grid() { return level().decorations_grid(); }

  void paint(Cell c, int set = mud_set) {
    map().paint_terrain(block_layer, std::vector<Cell>{c}, set, 0);
  }
  // place_decorations and remove_decorations take no position. They act where the last pointer
  // motion left off, which is why place() and hammer() send one first.
  void point_at(Vec2 p) {
    t->tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, p));
  }
  // Aims at the middle of a 32 pixel cell: (2, 1) gives the point (80, 48).
  void point_at(Cell c) { point_at(Vec2{c.x * 32.0f + 16.0f, c.y * 32.0f + 16.0f}); }

  // The catalog's item, put in the decoration inventory with `quantity`.
  std::shared_ptr<PlacingDecoration> stock(const char* path, int quantity) {
    auto item = t->game().registry().load_as<PlacingDecoration>(path);
    EXPECT_TRUE(item) << path;
    grid().decorations_add_item(item, quantity);
    return item;
  }
  bool place(const std::shared_ptr<PlacingDecoration>& item, Cell c) {
    point_at(c);
    return placer().place_decorations(item);
  }
  bool hammer(Cell c) {
    point_at(c);
    return placer().remove_decorations();
  }
  // Finds the node by the name the placer derives from the cell, and gives null when none stands
  // there.
  DecorationAbstract* decoration(CellPos c) {
    return t->find<DecorationAbstract>(DecorationPlacing::decoration_name(c));
  }
  // These are the records held by the running game; save_file() below reads what has reached the
  // disk. The tests compare both, since one can change without the other.
  json records() { return t->game().saveloadmanager().get_saved_decoration_data(farm); }
  std::string inventory_file() {
    // A file that does not exist reads as an empty string, so comparing before and after also
    // works when nothing has been written yet.
    return engine::read_file(dir->path() / "shared_decoration_inventory.json").value_or("");
  }
  std::string save_file() {
    return engine::read_file(dir->path() / game::Saveloadmanager::save_file_name).value_or("");
  }

  std::unique_ptr<test::TempDir> dir;
  std::unique_ptr<test::TestGame> t;
};

TEST_F(Decorations, SettingNamesItRecordsItAndTakesOneFromTheFirstSlotOfItsName) {
  auto lamp = stock(lamp_path, 2);
  paint({2, 1});
  paint({3, 1});
  ASSERT_TRUE(place(lamp, {2, 1}));

  DecorationAbstract* set = decoration({2, 1});
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->parent(), &placer());
  EXPECT_EQ(set->global_position(), map().standing_point({2, 1}));
  EXPECT_TRUE(set->is_in_group(DecorationAbstract::group));
  // Compared as pointers: the node shares the item and holds no copy.
  EXPECT_EQ(set->statsdecorations, lamp);
  // The cell is saved as text, the item as its catalog path.
  EXPECT_EQ(records(), json::parse(R"j([{"position":"(2, 1)",
      "statsdecorations":"Catalog/Decorations/LampPost.json","type":"Lights"}])j"));
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{2, 1}}));
  EXPECT_TRUE(placer().decorations_just_placed);
  EXPECT_EQ(lamp->quantity, 1);
  EXPECT_EQ(grid().slots()[0]->quantity_label->text(), "1");
  EXPECT_NE(inventory_file().find(R"("quantity":1)"), std::string::npos) << inventory_file();

  // The last one empties its slot, and the file holds no lamp.
  placer().decorations_just_placed = false;
  // The placement above raised the pace flag, and without lowering it this one would be refused.
  // It takes the quantity from 1 to 0, which clears the slot's item and icon, though the slot
  // itself stays.
  ASSERT_TRUE(place(lamp, {3, 1}));
  EXPECT_EQ(lamp->quantity, 0);
  const auto* slot = grid().slots()[0];
  EXPECT_EQ(slot->stats(), nullptr);
  EXPECT_EQ(slot->icon->texture(), nullptr);
  EXPECT_EQ(slot->quantity_label->text(), "0");
  EXPECT_EQ(inventory_file(), "[]");
  EXPECT_EQ(records().size(), 2u);
}

// Each case spoils one condition and leaves the others fit for placing, so a refusal can be traced
// to that condition. Where the cell is not painted, the missing tile is the very condition under
// test.
TEST_F(Decorations, RefusalsChangeNothingAndSayNothing) {
  struct Case {
    const char* name;
    int quantity;
    std::function<void()> setup;
  };
  const Cell cell{2, 1};
  const std::vector<Case> cases{
      {"none left", 0, [&] { paint(cell); }},
      {"the pace flag set", 3,
       [&] {
         paint(cell);
         placer().decorations_just_placed = true;
       }},
      {"a decoration there", 3,
       [&] {
         paint(cell);
         // Just the list is filled and no node is made, which shows that the placer judges a cell
         // by its list.
         placer().occupied_cells.push_back({2, 1});
       }},
      {"no tile on the item's layer", 3, nullptr},
      {"a tile that refuses seeds", 3, [&] { paint(cell, plank_set); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(local_time(12, 0));
    auto lamp = stock(lamp_path, 3);
    // Set after stocking, so the slot still holds the item while its count is 0.
    lamp->quantity = c.quantity;
    if (c.setup) c.setup();
    // The snapshots come after the setup, because the setup itself may change the list.
    const auto occupied = placer().occupied_cells;
    const std::string file = inventory_file();
    const std::string save = save_file();
    t->console().clear_captured();

    EXPECT_FALSE(place(lamp, cell));
    EXPECT_EQ(lamp->quantity, c.quantity);
    EXPECT_EQ(decoration({2, 1}), nullptr);
    EXPECT_EQ(placer().occupied_cells, occupied);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(inventory_file(), file);
    EXPECT_EQ(save_file(), save);
    EXPECT_TRUE(t->console().captured().empty());
  }
}

TEST_F(Decorations, SharesCellsWithPlantsAndOutlivesThePickaxeUnderIt) {
  auto lamp = stock(lamp_path, 2);
  // A plant's cell: the plant placer's list is its own.
  paint({1, 1});
  level().plants_placing().occupied_cells.push_back({1, 1});
  level().plants_placing().add<game::PlantsAbstract>().set_position(map().standing_point({1, 1}));
  EXPECT_TRUE(place(lamp, {1, 1}));
  EXPECT_TRUE(level().plants_placing().occupied_cells == (std::vector<CellPos>{{1, 1}}));

  // A painted block, then a lamp on it, then the pickaxe.
  auto mud = t->game().registry().load_as<game::PlacingObjectTiles>("Catalog/Tiles/MudTiles.json");
  // The item is given the same layer and terrain as paint() uses, so the block it places will take
  // a lamp.
  mud->quantity = 1;
  mud->tile_layer_index = block_layer;
  mud->terrain_set_index = mud_set;
  mud->terrain_index = 0;
  game::BlockTilesPlacing& blocks = level().block_tiles_placing();
  point_at(Cell{4, 1});
  blocks.place_block(*mud);
  ASSERT_TRUE(map().has_tile(block_layer, {4, 1}));
  placer().decorations_just_placed = false;
  ASSERT_TRUE(place(lamp, {4, 1}));
  point_at(Cell{4, 1});
  // The pickaxe takes the tile from under the lamp. A tile is needed to set a decoration but not
  // to keep it, so its node, record and occupied cell must all survive.
  blocks.remove_block();
  EXPECT_FALSE(map().has_tile(block_layer, {4, 1}));
  ASSERT_NE(decoration({4, 1}), nullptr);
  EXPECT_EQ(decoration({4, 1})->global_position(), map().standing_point({4, 1}));
  EXPECT_EQ(records().size(), 2u);
  EXPECT_EQ(placer().occupied_cells.size(), 2u);
}

TEST_F(Decorations, TheHammerTakesADecorationTappedOnItsPictureAsWellAsOnItsCell) {
  auto lamp = stock(lamp_path, 1);
  paint({2, 2});
  ASSERT_TRUE(place(lamp, {2, 2}));
  // The rectangle the sprite really covers on screen, so that the taps below follow the picture
  // rather than the grid.
  const engine::Rect drawn = decoration({2, 2})->DecorationSprite().screen_rect().value();
  // Its post, over the cell above its own, where nothing stands.
  const Vec2 post{drawn.center().x, map().standing_point({2, 2}).y - 40.0f};
  ASSERT_GT(post.y, drawn.y) << "the lamp reaches that high";
  // The same height as the post but 8 pixels past the right edge, so what fails is the sideways
  // reach alone.
  point_at(Vec2{drawn.x + drawn.w + 8.0f, post.y});
  EXPECT_FALSE(placer().remove_decorations()) << "beside it";
  point_at(post);
  ASSERT_TRUE(placer().remove_decorations());
  t->frames(1);
  EXPECT_EQ(decoration({2, 2}), nullptr);
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(placer().occupied_cells.empty());
}

// Two fences side by side make the choice ambiguous, as their pictures come close to each other.
// The pointed cell's own decoration must win. Five are stocked and two set, so three must remain
// to the end, whatever the hammer does.
TEST_F(Decorations, TheHammerTakesTheCellsOwnDecorationAndItsRecordAndGivesNothingBack) {
  auto fence = stock(fence_path, 5);
  for (const Cell c : {Cell{2, 1}, Cell{3, 1}}) {
    paint(c);
    placer().decorations_just_placed = false;
    ASSERT_TRUE(place(fence, c));
  }
  const std::string file = inventory_file();

  // The left edge of (3, 1): nearer its neighbour's feet than half a fence's height.
  point_at(Vec2{96.5f, 40.0f});
  ASSERT_TRUE(placer().remove_decorations());
  t->frames(1);
  EXPECT_EQ(decoration({3, 1}), nullptr);
  ASSERT_NE(decoration({2, 1}), nullptr);
  EXPECT_EQ(records(), json::parse(R"j([{"position":"(2, 1)",
      "statsdecorations":"Catalog/Decorations/WoodenFence.json","type":"Fences"}])j"));
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{2, 1}}));
  EXPECT_TRUE(placer().decorations_just_removed);
  // This fence is there to be taken, so the refusal comes from the flag alone; the same call
  // succeeds below once it is lowered.
  EXPECT_FALSE(hammer({2, 1})) << "the pace flag holds it back";

  placer().decorations_just_removed = false;
  // Read after the first removal was saved, so the comparison shows that a miss does not write a
  // different file.
  const std::string save = save_file();
  EXPECT_FALSE(hammer({4, 1})) << "no decoration there";
  EXPECT_FALSE(hammer({3, 1})) << "nor any more here";
  EXPECT_EQ(save_file(), save);
  EXPECT_TRUE(hammer({2, 1}));
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(fence->quantity, 3);
  EXPECT_EQ(inventory_file(), file) << "the hammer gives nothing back";
}

TEST_F(Decorations, TheNextVisitRebuildsGoodRecordsAndPassesOverTheRestLeavingThemSaved) {
  // Two records that must be rebuilt. The second has an invented type, which shows that the type
  // has to be text but need not match the item.
  json list = json::array({
      {{"position", "(1, 1)"}, {"statsdecorations", lamp_path}, {"type", "Lights"}},
      {{"position", "(2, 2)"}, {"statsdecorations", bench_path}, {"type", "Anything"}},
  });
  // Records of the wrong shape: not an object, or with a field that is absent or of the wrong
  // kind. Those that name a cell share (3, 0), so one lookup shows that none was built.
  const std::vector<json> malformed{
      7,
      json::array(),
      {{"statsdecorations", lamp_path}, {"type", "Lights"}},
      {{"position", 12}, {"statsdecorations", lamp_path}, {"type", "Lights"}},
      {{"position", "(3, 0)"}, {"type", "Lights"}},
      {{"position", "(3, 0)"}, {"statsdecorations", nullptr}, {"type", "Lights"}},
      {{"position", "(3, 0)"}, {"statsdecorations", lamp_path}},
      {{"position", "(3, 0)"}, {"statsdecorations", lamp_path}, {"type", 1}},
  };
  // Records of the right shape whose path leads to no decoration: empty, naming no catalog item,
  // naming a tile item, or climbing out of the catalog folder. They share the cell (4, 0).
  const std::vector<json> unknown{
      {{"position", "(4, 0)"}, {"statsdecorations", ""}, {"type", "Lights"}},
      {{"position", "(4, 0)"},
       {"statsdecorations", "Catalog/Decorations/Nope.json"},
       {"type", "Lights"}},
      {{"position", "(4, 0)"},
       {"statsdecorations", "Catalog/Tiles/MudTiles.json"},
       {"type", "Lights"}},
      {{"position", "(4, 0)"},
       {"statsdecorations", "../Catalog/Decorations/LampPost.json"},
       {"type", "Lights"}},
  };
  for (const json& r : malformed) list.push_back(r);
  for (const json& r : unknown) list.push_back(r);
  auto& store = t->game().saveloadmanager();
  // Writes the list straight into the store, past the placer, which would not produce such records
  // itself.
  store.edit_unsaved([&](nlohmann::json& c) { c["decorations"][farm] = list; });
  store.save_game();
  const std::string save = save_file();
  t->console().clear_captured();

  enter();
  ASSERT_NE(decoration({1, 1}), nullptr);
  ASSERT_NE(decoration({2, 2}), nullptr);
  EXPECT_EQ(decoration({2, 2})->statsdecorations->name, "Garden Bench");
  EXPECT_EQ(decoration({1, 1})->global_position(), map().standing_point({1, 1}));
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{1, 1}, {2, 2}}));
  EXPECT_EQ(decoration({3, 0}), nullptr);
  EXPECT_EQ(decoration({4, 0}), nullptr);
  int lines = 0;
  // One line is expected for each bad record, 8 malformed and 4 unknown, so 12; starts_with adds 1
  // for a match and 0 otherwise.
  for (const std::string& line : t->console().captured())
    lines += line.starts_with("Damaged record in save_game.json, decoration ");
  EXPECT_EQ(lines, static_cast<int>(malformed.size() + unknown.size()));
  // All 14 records are kept, so an entry that cannot be read now is not lost by visiting the farm.
  EXPECT_EQ(records(), list) << "every record stays";
  EXPECT_EQ(save_file(), save) << "restoring writes nothing";
}

TEST_F(Decorations, LampsLightAtEighteenAndGoDarkAtSixByTheLevelsCycle) {
  // Half a minute before the hour, so that 31 seconds bring the clock to 18:00:01.
  start(local_time(17, 59, 30));
  auto lamp = stock(lamp_path, 3);
  paint({2, 1});
  paint({3, 1});
  ASSERT_TRUE(place(lamp, {2, 1}));
  DecorationAbstract& post = *decoration({2, 1});
  // Joins the animation with both light switches in one text, so a lamp that changes just one of
  // the three shows up in the comparison.
  const auto state = [](const DecorationAbstract& d) {
    return d.DecorationSprite().animation() + (d.light().enabled() ? " on" : " off") +
           (d.light().visible() ? " shown" : " hidden");
  };
  EXPECT_EQ(state(post), "OFF off hidden");
  EXPECT_EQ(post.state_text(), "OFF, light off");
  // The picture has to come from the lamp's own frames and be the first one of OFF.
  EXPECT_EQ(post.DecorationSprite().frame_texture()->path(),
            t->game().sprite_frames().get(lamp->AnimatedSpriteIcon)->find("OFF")->frames.front());

  t->seconds(31);
  EXPECT_EQ(level().day_night_cycle().current_hour(), 18);
  EXPECT_EQ(state(post), "ON on shown");
  EXPECT_EQ(post.state_text(), "ON, light on");

  // The clock is moved while the lamp stands, so it follows the cycle's ticks and not its own
  // placement. At 5:59 it must still burn, and 31 seconds later, at 6:00:01, be dark.
  t->clock().set_unix_time(local_time(5, 59, 30));
  t->frames(1);
  EXPECT_EQ(state(post), "ON on shown");
  t->seconds(31);
  EXPECT_EQ(state(post), "OFF off hidden");

  // A lamp set at 23:30 is lit at once.
  start(local_time(23, 30));
  lamp = stock(lamp_path, 1);
  paint({3, 1});
  ASSERT_TRUE(place(lamp, {3, 1}));
  EXPECT_EQ(state(*decoration({3, 1})), "ON on shown");
}

TEST_F(Decorations, FencesAndBenchesPlayTheirOwnOnAndOffByTheSameHours) {
  for (const char* path : {fence_path, bench_path}) {
    SCOPED_TRACE(path);
    // At 5:59:30 it still counts as night, so one start shows ON first and OFF after 31 seconds.
    start(local_time(5, 59, 30));
    auto item = stock(path, 1);
    paint({2, 1});
    ASSERT_TRUE(place(item, {2, 1}));
    const engine::AnimatedSprite& sprite = decoration({2, 1})->DecorationSprite();
    // The frames are fetched by the item's own key, so a fence drawn with another item's pictures
    // would fail.
    const auto own = t->game().sprite_frames().get(item->AnimatedSpriteIcon);
    ASSERT_TRUE(own);
    EXPECT_EQ(sprite.animation(), "ON");
    EXPECT_EQ(sprite.frame_texture()->path(), own->find("ON")->frames.front());
    t->seconds(31);
    EXPECT_EQ(sprite.animation(), "OFF");
    EXPECT_EQ(sprite.frame_texture()->path(), own->find("OFF")->frames.front());
    EXPECT_FALSE(decoration({2, 1})->is_lit());
  }
}

TEST_F(Decorations, WithoutTheLevelsCycleALampSaysSoAndOutsideALevelItDoesNothing) {
  auto lamp = t->game().registry().load_as<PlacingDecoration>(lamp_path);
  t->tree().change_screen(game::map_level::create_interface_only());
  t->frames(1);
  // Drops whatever entering the screen printed, so the comparison below holds the decoration's
  // message and nothing else.
  t->console().clear_captured();
  auto& in_level = t->tree().current_screen()->add<DecorationAbstract>("Decoration(0, 0)");
  in_level.statsdecorations = lamp;
  EXPECT_EQ(t->console().captured(),
            std::vector<std::string>{"time_tick signal not found in DayNightCycle system."});

  t->tree().change_screen(std::make_unique<engine::Node>("Menu"));
  t->frames(1);
  t->console().clear_captured();
  // The item is given before the node joins the tree, yet no frames may load: having an item is
  // not enough without a level around it.
  auto decoration = std::make_unique<DecorationAbstract>();
  decoration->statsdecorations = lamp;
  auto& outside = t->tree().current_screen()->add_child(std::move(decoration));
  EXPECT_EQ(outside.state_text(), "");
  EXPECT_FALSE(static_cast<DecorationAbstract&>(outside).DecorationSprite().has_frames());
  EXPECT_TRUE(t->console().captured().empty());
}

}  // namespace

namespace {

// Files of more than a few bytes cannot be written while it lives (a full disk, for anyone,
// root too).
class FullDisk final {
 public:
  // Lowers the largest size a file of this process may reach. A write beyond it raises SIGXFSZ,
  // which would end the process by default; with the signal ignored, the write fails with an error
  // the game can handle.
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    // Just the soft limit changes. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special rights.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }
  // A copy would put the limit and the signal handler back a second time, perhaps while another
  // object still relies on them.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// One lamp is set beforehand so that both directions can fail: setting a second one and hammering
// the first. The quantity goes from 2 to 1 by that first placement and must stay there.
TEST_F(Decorations, AWriteThatFailsLeavesTheDecorationTheSlotAndBothFilesAsTheyWere) {
  auto lamp = stock(lamp_path, 2);
  paint({2, 1});
  paint({3, 1});
  ASSERT_TRUE(place(lamp, {3, 1}));
  placer().decorations_just_placed = false;
  const std::string file = inventory_file();
  const std::string save = save_file();
  {
    // The limit holds for the whole process, so it is confined to this block; the checks and the
    // retry after it run with normal writing.
    FullDisk full;
    t->console().clear_captured();
    EXPECT_FALSE(place(lamp, {2, 1}));
    EXPECT_FALSE(t->console().captured().empty()) << "the console says why";
    EXPECT_FALSE(hammer({3, 1}));
  }
  t->frames(1);
  EXPECT_EQ(decoration({2, 1}), nullptr);
  EXPECT_NE(decoration({3, 1}), nullptr) << "a refused hammer leaves it standing";
  EXPECT_EQ(lamp->quantity, 1);
  EXPECT_EQ(grid().slots()[0]->quantity_label->text(), "1");
  EXPECT_EQ(placer().occupied_cells, (std::vector<CellPos>{{3, 1}}));
  // A failed action must not raise its pace flag, or the retry below would be refused although the
  // disk has room.
  EXPECT_FALSE(placer().decorations_just_placed);
  EXPECT_FALSE(placer().decorations_just_removed);
  EXPECT_EQ(records().size(), 1u);
  EXPECT_EQ(inventory_file(), file);
  EXPECT_EQ(save_file(), save);

  // The retry uses the same cell and lamp, so it would fail if the first attempt had left the cell
  // occupied or used up the item.
  EXPECT_TRUE(place(lamp, {2, 1})) << "and it works once the disk has room";
  EXPECT_TRUE(hammer({3, 1}));
}

}  // namespace
