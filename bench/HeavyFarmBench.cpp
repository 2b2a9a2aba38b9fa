// The heaviest farm the game has parts for (HeavyFarmSave.h), at night in a thunderstorm, with
// the inventory closed or open over it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "BenchGame.h"
#include "GUI/InventoryLayer.h"
#include "GameLevel/map_level.h"
#include "HeavyFarmSave.h"
#include "OthersFunction/DecorationPlacing.h"
#include "OthersFunction/FeedsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "WeatherSystem/WeatherSystem.h"

namespace {

constexpr const char* farm = "bench-farm";

class HeavyFarm {
 public:
  HeavyFarm()
      : bench_(
            {.seed = 3, .clock_start = bench::nine_in_the_evening(), .weather = "thunderstorm"}) {
    bench_.game().get_global().farm_id = farm;
    bench_.game().saveloadmanager().edit_unsaved([&](nlohmann::json& save) {
      bench::add_heavy_farm(save, farm, bench_.clock().unix_time());
    });
  }

  // The farm opens and the animals drop and settle for two seconds.
  bool enter(std::string& error) {
    auto level =
        game::map_level::load(build::assets_dir, bench::heavy_farm_level, bench_.renderer(), error);
    if (!level) return false;
    level_ = level.get();
    bench_.tree().change_screen(std::move(level));
    for (int i = 0; i < 120; ++i) update();
    bench_.console().clear_captured();
    return true;
  }
  void update() {
    bench_.clock().advance(1.0 / 60.0);
    bench_.tree().frame(1.0 / 60.0);
  }
  void draw() { bench_.tree().draw(bench_.renderer()); }
  void open_inventory() { level_->context().inventory_layer().show(); }
  engine::Renderer& renderer() { return bench_.renderer(); }

  void count(benchmark::State& state) {
    auto& tree = bench_.tree();
    state.counters["plants"] = static_cast<double>(tree.group(game::PlantsAbstract::group).size());
    state.counters["animals"] = static_cast<double>(tree.group(game::AnimalAbstract::group).size());
    state.counters["decorations"] =
        static_cast<double>(level_->context().decorations_placing().children().size());
    state.counters["feed"] =
        static_cast<double>(level_->context().feeds_placing().children().size());
    state.counters["rain"] = level_->context().weather_system().rain() != nullptr ? 1.0 : 0.0;
  }

 private:
  bench::BenchGame bench_;
  game::map_level* level_ = nullptr;
};

double seconds_of(auto&& work) {
  const auto from = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Update and physics of one frame, nothing drawn.
void BM_HeavyFarmUpdate(benchmark::State& state) {
  HeavyFarm heavy;
  std::string error;
  if (!heavy.enter(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) heavy.update();
  heavy.count(state);
}
BENCHMARK(BM_HeavyFarmUpdate)->Unit(benchmark::kMicrosecond);

// The headless draw of one frame (each after a frame's update, not timed), with the inventory
// open over the farm (1) or not (0). The same frame is drawn again with its picture copies
// recorded, and the record replayed by bare SDL calls on the same renderer: the same pictures at
// the same places (the interface's faces, the wide translucent shades and the tile map's layer
// pictures among them, as they are copies; those the game blends itself, or draws from a scaled
// or mirrored picture made once, SDL blends, scales and mirrors), with no scene tree, no world
// tint, no lights, no untextured fills. The iteration time is the game's draw; raw_sdl_us and
// ratio come from the same frames.
void BM_HeavyFarmDraw(benchmark::State& state) {
  HeavyFarm heavy;
  std::string error;
  if (!heavy.enter(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (state.range(0) == 1) heavy.open_inventory();
  engine::Renderer& renderer = heavy.renderer();
  std::vector<engine::Renderer::Copy> copies;
  double drawn = 0.0;
  double raw = 0.0;
  for (auto _ : state) {
    heavy.update();
    const double draw = seconds_of([&] {
      heavy.draw();
      renderer.flush();
    });
    copies.clear();
    renderer.record_copies(&copies);
    heavy.draw();
    renderer.record_copies(nullptr);
    renderer.flush();
    raw += seconds_of([&] {
      renderer.replay(copies);
      renderer.flush();
    });
    drawn += draw;
    state.SetIterationTime(draw);
  }
  heavy.count(state);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["raw_sdl_us"] = raw / frames * 1e6;
  state.counters["ratio"] = drawn / raw;
  state.counters["copies"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_HeavyFarmDraw)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole frame with the inventory open over the farm: update, physics and the headless draw.
void BM_HeavyFarmFrameWithInventory(benchmark::State& state) {
  HeavyFarm heavy;
  std::string error;
  if (!heavy.enter(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  heavy.open_inventory();
  for (auto _ : state) {
    heavy.update();
    heavy.draw();
    heavy.renderer().flush();
  }
  heavy.count(state);
}
BENCHMARK(BM_HeavyFarmFrameWithInventory)->Unit(benchmark::kMicrosecond);

// The frame in which the inventory first opens over the farm: update, physics and the headless
// draw, each run in a farm (and a renderer) of its own, so nothing of the board is made yet.
void BM_HeavyFarmInventoryOpeningFrame(benchmark::State& state) {
  for (auto _ : state) {
    HeavyFarm heavy;
    std::string error;
    if (!heavy.enter(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    heavy.update();
    heavy.draw();
    heavy.renderer().flush();
    state.SetIterationTime(seconds_of([&] {
      heavy.open_inventory();
      heavy.update();
      heavy.draw();
      heavy.renderer().flush();
    }));
  }
}
BENCHMARK(BM_HeavyFarmInventoryOpeningFrame)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
