#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchGame.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "Pumpkin.h"

namespace {

constexpr double start_time = 1'780'315'200.0;
constexpr const char* farm = "bench-farm";

// A headless game on the Nature Field level with 200 cells of mud in its sky, 20 wide and 10
// high, and a pumpkin record on each: 200 plants growing (pumpkins take hours a stage), well
// watered, so none matures, shows a button or dies while measured.
class PlantedFarm {
 public:
  PlantedFarm() {
    nlohmann::json records = nlohmann::json::array();
    for (int y = 10; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        cells_.push_back({x, y});
        records.push_back(bench::pumpkin({x, y}, start_time));
      }
    // Straight into the container: the records as a save would hold them, without writing.
    bench_.game().saveloadmanager().edit_unsaved(
        [&](nlohmann::json& c) { c["crops"][farm] = std::move(records); });
  }

  // Builds the level with its mud; the plant placer brings the plants back.
  bool enter(std::string& error) {
    return bench_.enter_farm("GameLevel/Levels/NatureField.tmj", farm, cells_, error);
  }
  game::PlantsPlacing& placer() {
    return game::map_level::of(*bench_.tree().current_screen()).plants_placing();
  }
  std::size_t plants() { return bench_.tree().group(game::PlantsAbstract::group).size(); }
  void frame(bool draw) { bench_.timed_frame(draw); }
  // The restore's two lines per plant are kept by the console; dropped between rounds.
  void forget_lines() { bench_.console().clear_captured(); }

 private:
  bench::BenchGame bench_{{.clock_start = start_time}};
  std::vector<engine::Cell> cells_;
};

// One frame of the farm with its 200 growing plants: the update alone (range 0), then the update
// and the headless draw (range 1).
void BM_FrameOf200GrowingPlants(benchmark::State& state) {
  PlantedFarm farm;
  std::string error;
  if (!farm.enter(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool draw = state.range(0) == 1;
  for (auto _ : state) farm.frame(draw);
  state.counters["plants"] = static_cast<double>(farm.plants());
}
BENCHMARK(BM_FrameOf200GrowingPlants)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The plants' own share of a frame: the per-frame update of each of the 200.
void BM_UpdateOf200Plants(benchmark::State& state) {
  PlantedFarm farm;
  std::string error;
  if (!farm.enter(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<engine::Node*> plants;
  for (const auto& child : farm.placer().children()) plants.push_back(child.get());
  for (auto _ : state)
    for (engine::Node* plant : plants) plant->process(1.0 / 60.0);
  state.counters["plants"] = static_cast<double>(plants.size());
}
BENCHMARK(BM_UpdateOf200Plants)->Unit(benchmark::kMicrosecond);

// Restoring the farm's 200 crop records: each plant made, added and caught up.
void BM_Load200CropRecords(benchmark::State& state) {
  PlantedFarm farm;
  std::string error;
  if (!farm.enter(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  game::PlantsPlacing& placer = farm.placer();
  for (auto _ : state) {
    state.PauseTiming();
    while (!placer.children().empty()) placer.remove_child(*placer.children().back());
    placer.occupied_cells.clear();
    farm.forget_lines();
    state.ResumeTiming();
    placer.load_crops_data();
  }
  state.counters["plants"] = static_cast<double>(placer.children().size());
}
BENCHMARK(BM_Load200CropRecords)->Unit(benchmark::kMillisecond);

}  // namespace
