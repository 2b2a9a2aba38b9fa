// Entering a farm whose save holds N records of each kind (blocks, crops, decorations, animals,
// feed) through the loading panel, as the game does in a window (its frames do not wait for its
// worker). The benchmark's time is the handover frame, the one on which the level becomes the
// screen, update and headless draw (handover_draw_ms its draw). Counters give the panel's frames
// from the load's start (panel_frames, the worst of them panel_worst_ms: the frame the level is
// built on, the frame it enters held and its records are restored, hold_ms, and the frames its
// first draw's work is done on, the worst of them prepare_ms, among them), the level's next whole
// frame (next_frame_ms, its update alone next_update_ms), the 59 frames after it (settle_ms, their
// updates alone settle_update_ms, where animals and feed land and save), the save writes made
// from the load's start to the end of that first second (writes) and how many animals and
// feed have landed by then (landed, out of twice the records). The cost should grow with the
// records, not with their square.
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
#include "GlobalAccess/GetGlobal.h"
#include "MainMenu/LoadingPanel.h"
#include "OthersFunction/CropRecord.h"
#include "OthersFunction/DecorationRecord.h"
#include "OthersFunction/FeedsPlacing.h"
#include "ResourcesProduce/FeedRecord.h"
#include "ResourcesProduce/FoodFedAbstract.h"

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
  double handover = 0, handover_draw = 0, panel_worst = 0, hold = 0, prepare = 0, next_frame = 0,
         next_update = 0, settle = 0, settle_update = 0;
  long panel_frames = 0, writes = 0, landed = 0;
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
  game::GetGlobal& globals = b.game().get_global();
  globals.farm_id = farm;
  globals.farm_name = "Bench farm";
  globals.selected_map = level_path;
  b.game().saveloadmanager().edit_unsaved([&](nlohmann::json& save) { fill(save, n); });
  // The screen the level replaces: the panel over a plain screen, light as the menu under it.
  auto menu = std::make_unique<engine::Node>("Menu");
  auto& panel = menu->add<game::LoadingPanel>();
  b.tree().change_screen(std::move(menu));
  b.frame();
  b.console().clear_captured();

  panel.start_loading(farm, "2026-06-01");
  bool held = false;
  // The panel stays two seconds: past ten, the level is not coming.
  for (int i = 0; i < 600; ++i) {
    auto start = Clock::now();
    b.tree().frame(1.0 / 60.0);
    const bool shown = dynamic_cast<game::map_level*>(b.tree().current_screen()) != nullptr;
    const auto drawn = Clock::now();
    b.tree().draw(b.renderer());
    const double ms = ms_since(start);
    if (shown) {
      t.handover = ms;
      t.handover_draw = ms_since(drawn);
      break;
    }
    ++t.panel_frames;
    t.panel_worst = std::max(t.panel_worst, ms);
    if (!held && b.tree().held_screen() != nullptr) {
      held = true;
      t.hold = ms;
    } else if (held) {
      t.prepare = std::max(t.prepare, ms);
    }
  }
  auto start = Clock::now();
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
    return bench::BenchSetup{.cache_dir = mode == 2 ? std::nullopt : std::optional(cache.path()),
                             .fixed_frames = false};
  };
  std::unique_ptr<bench::BenchGame> b = std::make_unique<bench::BenchGame>(setup());
  // Fills the cache folder (written as the game ends) or, for a repeat, the game's own pictures.
  enter(*b, n);
  if (mode != 1) b.reset();
  Times sum;
  for (auto _ : state) {
    if (mode != 1) b = std::make_unique<bench::BenchGame>(setup());
    const Times t = enter(*b, n);
    state.SetIterationTime(t.handover / 1000.0);
    sum.handover_draw += t.handover_draw;
    sum.panel_worst += t.panel_worst;
    sum.hold += t.hold;
    sum.prepare += t.prepare;
    sum.next_frame += t.next_frame;
    sum.next_update += t.next_update;
    sum.settle += t.settle;
    sum.settle_update += t.settle_update;
    sum.panel_frames += t.panel_frames;
    sum.writes += t.writes;
    sum.landed += t.landed;
  }
  const auto avg = [&](double v) {
    return benchmark::Counter(v, benchmark::Counter::kAvgIterations);
  };
  state.counters["handover_draw_ms"] = avg(sum.handover_draw);
  state.counters["panel_worst_ms"] = avg(sum.panel_worst);
  state.counters["hold_ms"] = avg(sum.hold);
  state.counters["prepare_ms"] = avg(sum.prepare);
  state.counters["next_frame_ms"] = avg(sum.next_frame);
  state.counters["next_update_ms"] = avg(sum.next_update);
  state.counters["settle_ms"] = avg(sum.settle);
  state.counters["settle_update_ms"] = avg(sum.settle_update);
  state.counters["panel_frames"] = avg(static_cast<double>(sum.panel_frames));
  state.counters["writes"] = avg(static_cast<double>(sum.writes));
  state.counters["landed"] = avg(static_cast<double>(sum.landed));
}
BENCHMARK(BM_EnterFarm)
    ->ArgsProduct({{100, 400, 1600, 6400}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
