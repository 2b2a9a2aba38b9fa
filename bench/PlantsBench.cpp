#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/CropRecord.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr double start_time = 1'780'315'200.0;
constexpr const char* farm = "bench-farm";

// A headless game on the Nature Field level with 200 cells of mud in its sky, 20 wide and 10
// high, and a pumpkin record on each: 200 plants growing (pumpkins take hours a stage), well
// watered, so none matures, shows a button or dies while measured.
class PlantedFarm {
 public:
  PlantedFarm()
      : data_dir_(std::filesystem::temp_directory_path() /
                  ("skyacre-bench-plants-" + std::to_string(::getpid()))),
        renderer_(engine::Renderer::create_headless(SKYACRE_TEST_ASSETS)) {
    std::filesystem::create_directories(data_dir_);
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    game::GameOptions options;
    options.data_dir = data_dir_;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    auto clock = std::make_unique<engine::FakeClock>(start_time);
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.audio_device = engine::AudioDevice::Dummy;
    options.save_cost = engine::Argon2Cost::minimum();
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
    game_->get_global().farm_id = farm;
    nlohmann::json records = nlohmann::json::array();
    for (int y = 10; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        cells_.push_back({x, y});
        records.push_back(game::CropRecord{.position = {x, y},
                                           .statsplants = "Catalog/Plants/PumpkinSeed.json",
                                           .hydration = 100.0,
                                           .planting_time = start_time,
                                           .last_hydration_time = start_time,
                                           .type = "Vegetables"}
                              .to_json());
      }
    // Straight into the container: the records as a save would hold them, without writing.
    game_->saveloadmanager().edit_unsaved(
        [&](nlohmann::json& c) { c["crops"][farm] = std::move(records); });
  }
  ~PlantedFarm() {
    game_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  // Builds the level with its mud; `restore` lets the plant placer bring the plants back.
  bool enter(std::string& error) {
    auto level = game::map_level::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/NatureField.tmj",
                                       *renderer_, error);
    if (!level) return false;
    level->tile_map().paint_terrain(1, cells_, 0, 0);
    game_->tree().change_screen(std::move(level));
    return true;
  }
  game::PlantsPlacing& placer() {
    return game::map_level::of(*game_->tree().current_screen()).plants_placing();
  }
  std::size_t plants() { return game_->tree().group(game::PlantsAbstract::group).size(); }
  void frame(bool draw) {
    clock_->advance(1.0 / 60.0);
    game_->tree().frame(1.0 / 60.0);
    if (draw) game_->tree().draw(*renderer_);
  }

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<engine::Renderer> renderer_;
  // Lines go nowhere: the restore's two lines per plant would measure the terminal.
  engine::Console console_{nullptr};
  engine::FakeClock* clock_ = nullptr;
  std::unique_ptr<game::Game> game_;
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
    state.ResumeTiming();
    placer.load_crops_data();
  }
  state.counters["plants"] = static_cast<double>(placer.children().size());
}
BENCHMARK(BM_Load200CropRecords)->Unit(benchmark::kMillisecond);

}  // namespace
