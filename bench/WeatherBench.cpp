#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "GameLevel/map_level.h"
#include "Plants/PlantsAbstract.h"
#include "Pumpkin.h"

namespace {

constexpr double start_time = 1'780'315'200.0;
constexpr const char* farm_id = "bench-weather";

std::size_t count_nodes(const engine::Node& node) {
  std::size_t n = 1;
  for (const auto& c : node.children()) n += count_nodes(*c);
  return n;
}

// A headless game in a thunderstorm on the Nature Field level: 400 cells of mud in twenty rows
// of twenty with a free row between each two, and 200 pumpkins on the upper ten rows. Growing
// ones lose water all the time, so every drop that falls by one waters it and rewrites its
// record (the save waits up to 10 s to take them together); ripe ones start at full water, so
// the rain mostly only looks at them: about the weather's own cost.
class StormyFarm {
 public:
  explicit StormyFarm(bool ripe) {
    nlohmann::json records = nlohmann::json::array();
    for (int row = 0; row < 20; ++row)
      for (int x = 0; x < 20; ++x) {
        const int y = 4 + 2 * row;
        cells_.push_back({x, y});
        if (row >= 10) continue;
        records.push_back(bench::pumpkin({x, y}, start_time, ripe ? 100.0 : 45.0, ripe ? 5 : 0));
      }
    bench_.game().saveloadmanager().edit_unsaved(
        [&](nlohmann::json& c) { c["crops"][farm_id] = std::move(records); });
  }

  bool enter(std::string& error) {
    return bench_.enter_farm("GameLevel/Levels/NatureField.tmj", farm_id, cells_, error);
  }
  // The save lines of the rain's waterings are kept by the console; counted and dropped as they
  // come.
  void frame() {
    bench_.timed_frame(false);
    const auto& lines = bench_.console().captured();
    writes_ += std::count(lines.begin(), lines.end(), "Game saved successfully.");
    bench_.console().clear_captured();
  }
  // Sealed-save writes since the farm was entered.
  long writes() const { return writes_; }
  double now() { return bench_.game().clock().unix_time(); }
  const std::filesystem::path& data_dir() { return bench_.game().saveloadmanager().data_dir(); }
  // Each plant's water now, by its cell's text.
  std::map<std::string, double> water() {
    std::map<std::string, double> out;
    for (engine::Node* n : bench_.tree().group(game::PlantsAbstract::group)) {
      const auto* plant = static_cast<game::PlantsAbstract*>(n);
      out[plant->cell().text()] = plant->hydration;
    }
    return out;
  }
  std::size_t nodes() { return count_nodes(bench_.tree().root()); }
  std::size_t plants() { return bench_.tree().group(game::PlantsAbstract::group).size(); }
  double mean_water() {
    double sum = 0.0;
    const auto& plants = bench_.tree().group(game::PlantsAbstract::group);
    for (engine::Node* n : plants) sum += static_cast<game::PlantsAbstract*>(n)->hydration;
    return plants.empty() ? 0.0 : sum / static_cast<double>(plants.size());
  }

 private:
  bench::BenchGame bench_{{.seed = 17, .clock_start = start_time, .weather = "thunderstorm"}};
  std::vector<engine::Cell> cells_;
  long writes_ = 0;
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

namespace {

// Ten minutes of thunderstorm over 200 thirsty plants: the sealed-save writes, and a kill every
// 30 s of play (the save on disk read by a fresh game, as the next start would) against what was
// shown: `lost_beyond_10s` counts plants whose file lacks a watering shown more than 10 s before
// the kill (0 wanted); `most_unsaved` is the most water shown but not yet on disk at a kill.
void BM_StormSaveWrites(benchmark::State& state) {
  constexpr int seconds = 10 * 60;
  constexpr double rate = 0.001;
  for (auto _ : state) {
    StormyFarm farm(false);
    std::string error;
    if (!farm.enter(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    const long entry_writes = farm.writes();
    std::deque<std::map<std::string, double>> shown;  // a second apart, the newest last
    long lost = 0;
    double most_unsaved = 0.0;
    for (int s = 1; s <= seconds; ++s) {
      for (int f = 0; f < 60; ++f) farm.frame();
      shown.push_back(farm.water());
      if (shown.size() > 11) shown.pop_front();
      if (s % 30 != 0 || shown.size() < 11) continue;
      const double now = farm.now();
      bench::BenchGame reader({.data_dir = farm.data_dir()});
      reader.game().saveloadmanager().finish_loading();
      for (const auto& record : reader.game().saveloadmanager().get_saved_crop_data(farm_id)) {
        const std::string cell = record.value("position", "");
        const double on_disk = record.value("hydration", 0.0) -
                               rate * (now - record.value("last_hydration_time", 0.0));
        const auto then = shown.front().find(cell);
        const auto live = shown.back().find(cell);
        if (then == shown.front().end() || live == shown.back().end()) continue;
        if (on_disk < then->second - rate * 10.0 - 1e-6) ++lost;
        most_unsaved = std::max(most_unsaved, live->second - on_disk);
      }
    }
    state.counters["writes"] = static_cast<double>(farm.writes() - entry_writes);
    state.counters["lost_beyond_10s"] = static_cast<double>(lost);
    state.counters["most_unsaved"] = most_unsaved;
    state.counters["plants"] = static_cast<double>(farm.plants());
  }
}
BENCHMARK(BM_StormSaveWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
