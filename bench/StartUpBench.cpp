// Start-up, headless, to the first drawn frame, with a save of 600 KB: the renderer and the game
// made (the save read, its key derived), the splash's first frame run and drawn. What follows the
// frame (the menu's pictures made on a worker, writes to the cache) is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "BenchGame.h"

namespace {

using bench::TempFolder;

// The save as a player's run leaves it, sealed at `cost`.
void write_save(const std::filesystem::path& dir, engine::Argon2Cost cost) {
  bench::BenchGame b({.data_dir = dir, .cache_dir = std::nullopt, .save_cost = cost});
  b.game().saveloadmanager().edit_unsaved([](nlohmann::json& c) { bench::fill_farms(c, 200); });
  b.game().saveloadmanager().save_game();
}

// As main does it for a headless run, less SDL's start and the process.
std::unique_ptr<bench::BenchGame> start(const std::filesystem::path& data,
                                        const std::filesystem::path& cache,
                                        engine::Argon2Cost cost) {
  auto b = std::make_unique<bench::BenchGame>(
      bench::BenchSetup{.data_dir = data, .cache_dir = cache, .save_cost = cost});
  b->game().start();
  b->frame();
  return b;
}

// Range(0): 0 the first run (an empty cache folder, every picture rasterised), 1 a later run (the
// folder as the run before left it). Range(1): the save sealed at the game's cost (1) or the
// least (0), which leaves the key derivation out.
void BM_StartToFirstFrame(benchmark::State& state) {
  const bool warm = state.range(0) == 1;
  const engine::Argon2Cost cost =
      state.range(1) == 1 ? engine::Argon2Cost::interactive() : engine::Argon2Cost::minimum();
  TempFolder data;
  TempFolder cache;
  write_save(data.path(), cost);
  if (warm) start(data.path(), cache.path(), cost);
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      std::filesystem::remove_all(cache.path() / "pictures");
      std::filesystem::remove_all(cache.path() / "screens");
      state.ResumeTiming();
    }
    auto run = start(data.path(), cache.path(), cost);
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["save_bytes"] = static_cast<double>(
      std::filesystem::file_size(data.path() / game::Saveloadmanager::save_file_name));
}
BENCHMARK(BM_StartToFirstFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
