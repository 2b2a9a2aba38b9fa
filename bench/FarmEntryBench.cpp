// Entering a farm whose save holds N records of each kind (blocks, crops, decorations, animals,
// feed), as the loading panel hands over to the level. The benchmark's time is the handover
// frame: the level's build with the panel's write of the farm's record, its entry into the tree
// (where the placers restore their records) and its headless draw. Counters split it (build_ms,
// enter_ms, draw_ms) and add the level's next whole frame (next_frame_ms, its update alone
// next_update_ms), the 59 frames after it (settle_ms, their updates alone settle_update_ms, where
// animals and feed land and save), what the panel's worker does off the main loop inside its 2 s
// (worker_ms: the level file's read, its sounds' decode and its pictures made ahead), the save
// writes made from the handover to the end of that first second (writes) and how many animals
// and feed have landed by then (landed, out of twice the records). The cost should grow
// with the records, not with their square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "Animals/AnimalRecord.h"
#include "BenchGame.h"
#include "GameLevel/CellPos.h"
#include "GameLevel/map_level.h"
#include "Music/IngameBackgroundFX.h"
#include "OthersFunction/CropRecord.h"
#include "OthersFunction/DecorationRecord.h"
#include "OthersFunction/FeedsPlacing.h"
#include "ResourcesProduce/FeedRecord.h"
#include "ResourcesProduce/FoodFedAbstract.h"
#include "WeatherSystem/WeatherSystem.h"
#include "engine/tilemap/TileMapData.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* level_path = "GameLevel/Levels/NatureField.tmj";
constexpr const char* farm = "bench-farm";
constexpr double now = 1'780'315'200.0;
// The level's own ground is rows 35 to 44 of 20 columns. Blocks are painted from the top down
// over rows 0 to 24, so that rows 25 to 34 stay open over the ground for the animals and feed:
// the block placer never paints over an animal.
constexpr int columns = 20;
constexpr int block_rows = 25;
constexpr int ground_row = 35;
constexpr float tile = 32.0f;
constexpr const char* animals[] = {"Chicken", "Duck", "Pig", "Goat", "Sheep", "Cow"};
constexpr const char* decorations[] = {"LampPost", "GardenBench", "WoodenFence"};

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Painted from the top down, row by row; every fifth column is plank wall (a background, not
// solid), the rest mud (solid).
game::CellPos block_cell(int i) {
  const int k = i % (columns * block_rows);
  return {k % columns, k / columns};
}
bool is_mud(const game::CellPos& cell) { return cell.x % 5 != 4; }

// Valid records as the placers write them: blocks from the top down; crops and decorations on
// the painted mud cells; animals and feed on the open ground below, apart. There are 500 cells
// for blocks, so past that (and for crops and decorations past the mud cells painted) cells
// repeat: no player's save repeats one, but each record costs the same.
void fill(nlohmann::json& save, int n) {
  std::vector<game::CellPos> mud;
  auto& blocks = save["block_tiles"][farm] = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    const game::CellPos cell = block_cell(i);
    const bool m = is_mud(cell);
    if (m && i < columns * block_rows) mud.push_back(cell);
    blocks.push_back({{"position", cell.text()},
                      {"quantity", 40},
                      {"tile_layer_index", 1},
                      {"terrain_set_index", m ? 0 : 1},
                      {"terrain_index", 0},
                      {"type", m ? "Mud Tiles" : "Wall Tiles"}});
  }
  auto& crops = save["crops"][farm] = nlohmann::json::array();
  auto& decos = save["decorations"][farm] = nlohmann::json::array();
  auto& herd = save["animals"][farm] = nlohmann::json::array();
  auto& feeds = save["feeds"][farm] = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    const game::CellPos on_mud = mud[static_cast<std::size_t>(i) % mud.size()];
    // Saved ten minutes ago, growing and well watered: the catch-up neither matures nor kills.
    crops.push_back(game::CropRecord{.position = on_mud,
                                     .statsplants = "Catalog/Plants/PumpkinSeed.json",
                                     .hydration = 90.0,
                                     .current_stage = 1,
                                     .planting_time = now - 600.0,
                                     .last_hydration_time = now - 600.0,
                                     .type = "Vegetables"}
                        .to_json());
    decos.push_back(game::DecorationRecord{
        .position = on_mud,
        .statsdecorations = std::string("Catalog/Decorations/") + decorations[i % 3] + ".json",
        .type = i % 3 == 0 ? "Lights" : "Furnitures"}
                        .to_json());
    // Animals on the left, feed on the right, too far apart for any to eat in the frames
    // measured. An animal's cell is the one that holds its centre as it stands on the ground.
    const std::string kind = animals[i % 6];
    const float half_height = game::AnimalAbstract::box_for(kind)->y * 0.5f;
    const game::CellPos standing{i % 8, static_cast<int>((ground_row * tile - half_height) / tile)};
    const game::CellPos lying{14 + i % 4, ground_row - 1};
    herd.push_back(game::AnimalRecord{.id = kind + "_" + std::to_string(1000 + i),
                                      .position = standing,
                                      .animalstats = "Catalog/Animals/" + kind + ".json",
                                      .name = kind,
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
    // Put down five seconds ago: fifteen of its twenty seconds left.
    feeds.push_back(game::FeedRecord{.id = "Chicken Feed_" + std::to_string(1000 + i),
                                     .position = lying,
                                     .feedstats = "Catalog/Feed/CoopsFeed.json",
                                     .type = "Coops Feed",
                                     .despawn_time = 20.0,
                                     .placed_time = now - 5.0}
                        .to_json());
  }
}

long landed(const engine::SceneTree& tree) {
  long n = 0;
  for (const engine::Node* node : tree.group(game::AnimalAbstract::group))
    n += static_cast<const game::AnimalAbstract*>(node)->has_landed ? 1 : 0;
  for (const auto& child : game::map_level::of(*tree.current_screen()).feeds_placing().children())
    if (const auto* feed = dynamic_cast<const game::FoodFedAbstract*>(child.get()))
      n += feed->feed_has_landed ? 1 : 0;
  return n;
}

long save_writes(const engine::Console& console) {
  const auto& lines = console.captured();
  return std::count(lines.begin(), lines.end(), "Game saved successfully.");
}

struct Times {
  double worker = 0, build = 0, enter = 0, draw = 0, next_frame = 0, next_update = 0, settle = 0,
         settle_update = 0;
  long writes = 0;
  long landed = 0;
};

// One frame, its update's time added to `update`.
void frame(bench::BenchGame& b, double& update) {
  const auto start = Clock::now();
  b.tree().frame(1.0 / 60.0);
  update += ms_since(start);
  b.tree().draw(b.renderer());
}

// One entry into a game that has `n` records of each kind; the game's pictures and sounds are
// as earlier entries of `b` left them.
Times enter(bench::BenchGame& b, int n) {
  Times t;
  b.game().get_global().farm_id = farm;
  b.game().saveloadmanager().edit_unsaved([&](nlohmann::json& save) { fill(save, n); });
  // The screen the level replaces, as light as the loading panel.
  b.tree().change_screen(std::make_unique<engine::Node>("Panel"));
  b.frame();
  b.console().clear_captured();

  auto start = Clock::now();
  // What the loading panel's worker does: the level's read, the decode of its ambience and its
  // weather's sounds, and the pictures an earlier entry noted for the level (none left to make
  // on a repeat entry).
  const auto data = engine::TileMapData::load(SKYACRE_TEST_ASSETS, level_path);
  std::vector<std::string> names(game::WeatherSystem::sounds.begin(),
                                 game::WeatherSystem::sounds.end());
  names.emplace_back(game::IngameBackgroundFX::ambience_of(data->property("type")));
  auto sounds = b.game().audio().decoder().decode(names);
  auto pictures =
      b.renderer().picture_store().make_all(b.renderer().pictures_to_prepare(level_path));
  t.worker = ms_since(start);
  start = Clock::now();
  b.game().audio().adopt(std::move(sounds));
  b.renderer().adopt(std::move(pictures));
  auto level = game::map_level::create(*data, b.renderer());
  // The panel writes the farm's record as it hands over.
  b.game().saveloadmanager().save_farm_data(farm, "Bench farm", nlohmann::json::object(),
                                            "2026-06-01");
  t.build = ms_since(start);
  start = Clock::now();
  b.tree().change_screen(std::move(level));
  b.tree().frame(1.0 / 60.0);
  t.enter = ms_since(start);
  start = Clock::now();
  b.tree().draw(b.renderer());
  t.draw = ms_since(start);
  start = Clock::now();
  frame(b, t.next_update);
  t.next_frame = ms_since(start);
  start = Clock::now();
  for (int i = 0; i < 59; ++i) frame(b, t.settle_update);
  t.settle = ms_since(start);
  t.writes = save_writes(b.console());
  t.landed = landed(b.tree());
  return t;
}

// Range(1): 1 a farm entered before, its pictures and sounds already made, so only the records'
// share remains; 0 the first entry of the process, its pictures made ahead on the worker from the
// cache folder an earlier game filled, as after start-up; 2 the very first run, no cache folder,
// every picture rasterised on the main loop as the level asks for it.
void BM_EnterFarm(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int mode = static_cast<int>(state.range(1));
  bench::TempFolder cache;
  const auto setup = [&] {
    return bench::BenchSetup{.cache_dir = mode == 2 ? std::nullopt : std::optional(cache.path())};
  };
  std::unique_ptr<bench::BenchGame> b = std::make_unique<bench::BenchGame>(setup());
  // Fills the cache folder (written as the game ends) or, for a repeat, the game's own pictures.
  enter(*b, n);
  if (mode != 1) b.reset();
  Times sum;
  for (auto _ : state) {
    if (mode != 1) b = std::make_unique<bench::BenchGame>(setup());
    const Times t = enter(*b, n);
    state.SetIterationTime((t.build + t.enter + t.draw) / 1000.0);
    sum.worker += t.worker;
    sum.build += t.build;
    sum.enter += t.enter;
    sum.draw += t.draw;
    sum.next_frame += t.next_frame;
    sum.next_update += t.next_update;
    sum.settle += t.settle;
    sum.settle_update += t.settle_update;
    sum.writes += t.writes;
    sum.landed += t.landed;
  }
  const auto avg = [&](double v) {
    return benchmark::Counter(v, benchmark::Counter::kAvgIterations);
  };
  state.counters["worker_ms"] = avg(sum.worker);
  state.counters["build_ms"] = avg(sum.build);
  state.counters["enter_ms"] = avg(sum.enter);
  state.counters["draw_ms"] = avg(sum.draw);
  state.counters["next_frame_ms"] = avg(sum.next_frame);
  state.counters["next_update_ms"] = avg(sum.next_update);
  state.counters["settle_ms"] = avg(sum.settle);
  state.counters["settle_update_ms"] = avg(sum.settle_update);
  state.counters["writes"] = avg(static_cast<double>(sum.writes));
  state.counters["landed"] = avg(static_cast<double>(sum.landed));
}
BENCHMARK(BM_EnterFarm)
    ->ArgsProduct({{100, 400, 1600, 6400}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
