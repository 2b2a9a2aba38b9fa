#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/CropRecord.h"
#include "Plants/PlantsAbstract.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr double start_time = 1'780'315'200.0;
constexpr const char* farm = "bench-weather";

std::size_t count_nodes(const engine::Node& node) {
  std::size_t n = 1;
  for (const auto& c : node.children()) n += count_nodes(*c);
  return n;
}

// A headless game in a thunderstorm on the Nature Field level: 400 cells of mud in twenty rows
// of twenty with a free row between each two, and 200 pumpkins on the upper ten rows. Growing
// ones lose water all the time, so every drop that falls by one waters it and rewrites the save
// file; ripe ones at full water keep it (a ripe plant is not updated), so the rain only looks
// at them: the weather's own cost.
class StormyFarm {
 public:
  explicit StormyFarm(bool ripe)
      : data_dir_(std::filesystem::temp_directory_path() /
                  ("skyacre-bench-weather-" + std::to_string(::getpid()))),
        renderer_(engine::Renderer::create_headless(SKYACRE_TEST_ASSETS)) {
    std::filesystem::create_directories(data_dir_);
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    game::GameOptions options;
    options.data_dir = data_dir_;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.seed = 17;
    options.weather = "thunderstorm";
    auto clock = std::make_unique<engine::FakeClock>(start_time);
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.audio_device = engine::AudioDevice::Dummy;
    options.fixed_frames = true;
    options.save_cost = engine::Argon2Cost::minimum();
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
    game_->get_global().farm_id = farm;
    nlohmann::json records = nlohmann::json::array();
    for (int row = 0; row < 20; ++row)
      for (int x = 0; x < 20; ++x) {
        const int y = 4 + 2 * row;
        cells_.push_back({x, y});
        if (row >= 10) continue;
        records.push_back(game::CropRecord{.position = {x, y},
                                           .statsplants = "Catalog/Plants/PumpkinSeed.json",
                                           .hydration = ripe ? 100.0 : 45.0,
                                           .current_stage = ripe ? 5 : 0,
                                           .planting_time = start_time,
                                           .last_hydration_time = start_time,
                                           .type = "Vegetables"}
                              .to_json());
      }
    game_->saveloadmanager().edit_unsaved(
        [&](nlohmann::json& c) { c["crops"][farm] = std::move(records); });
  }
  ~StormyFarm() {
    game_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  bool enter(std::string& error) {
    auto level = game::map_level::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/NatureField.tmj",
                                       *renderer_, error);
    if (!level) return false;
    level->tile_map().paint_terrain(1, cells_, 0, 0);
    game_->tree().change_screen(std::move(level));
    return true;
  }
  void frame() {
    clock_->advance(1.0 / 60.0);
    game_->tree().frame(1.0 / 60.0);
  }
  std::size_t nodes() { return count_nodes(game_->tree().root()); }
  std::size_t plants() { return game_->tree().group(game::PlantsAbstract::group).size(); }
  double mean_water() {
    double sum = 0.0;
    const auto& plants = game_->tree().group(game::PlantsAbstract::group);
    for (engine::Node* n : plants) sum += static_cast<game::PlantsAbstract*>(n)->hydration;
    return plants.empty() ? 0.0 : sum / static_cast<double>(plants.size());
  }

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Console console_{nullptr};
  engine::FakeClock* clock_ = nullptr;
  std::unique_ptr<game::Game> game_;
  std::vector<engine::Cell> cells_;
};

// Ten minutes of thunderstorm in fixed frames of 1/60 s, update and physics only (no drawing):
// the time per frame (mean, 99th percentile, worst), and the live node count, sampled every
// second, which must stay bounded.
void BM_TenMinutesOfThunderstorm(benchmark::State& state) {
  constexpr int frames = 10 * 60 * 60;
  for (auto _ : state) {
    state.PauseTiming();
    StormyFarm farm(state.range(0) == 1);
    std::string error;
    if (!farm.enter(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::vector<double> times;
    times.reserve(frames);
    std::size_t most_nodes = 0;
    std::size_t nodes_at_one_minute = 0;
    state.ResumeTiming();
    for (int i = 0; i < frames; ++i) {
      const auto from = std::chrono::steady_clock::now();
      farm.frame();
      times.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from)
              .count());
      if (i % 60 == 0) {
        state.PauseTiming();
        const std::size_t n = farm.nodes();
        most_nodes = std::max(most_nodes, n);
        if (i == 3600) nodes_at_one_minute = n;
        state.ResumeTiming();
      }
    }
    state.PauseTiming();
    double sum = 0.0;
    for (const double t : times) sum += t;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    state.counters["mean_us"] = sum / frames;
    state.counters["p99_us"] = sorted[static_cast<std::size_t>(frames * 0.99)];
    state.counters["max_us"] = sorted.back();
    state.counters["most_nodes"] = static_cast<double>(most_nodes);
    state.counters["nodes_1min"] = static_cast<double>(nodes_at_one_minute);
    state.counters["nodes_end"] = static_cast<double>(farm.nodes());
    state.counters["plants"] = static_cast<double>(farm.plants());
    state.counters["mean_water"] = farm.mean_water();
    state.ResumeTiming();
  }
}
// Range 0: 200 growing plants, watered and written; range 1: 200 ripe plants at full water.
BENCHMARK(BM_TenMinutesOfThunderstorm)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
