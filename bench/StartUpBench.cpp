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
  auto renderer = engine::Renderer::create_headless(build::assets_dir);
  engine::Console quiet(nullptr);
  game::GameOptions options;
  options.data_dir = dir;
  options.assets_dir = build::assets_dir;
  options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
  options.audio_device = engine::AudioDevice::None;
  options.save_cost = cost;
  game::Game game(std::move(options), *renderer, quiet);
  bench::fill_farms(game.saveloadmanager().save_data, 200);
  game.saveloadmanager().save_game();
}

struct Run {
  std::unique_ptr<engine::Renderer> renderer;
  engine::Console console{nullptr};
  std::unique_ptr<game::Game> game;
};

// As main does it for `--headless --frames 1`, less SDL's start and the process.
std::unique_ptr<Run> start(const std::filesystem::path& data, const std::filesystem::path& cache,
                           engine::Argon2Cost cost) {
  auto run = std::make_unique<Run>();
  run->renderer = engine::Renderer::create_headless(build::assets_dir, cache);
  run->renderer->set_fonts(build::font_path, build::bold_font_path);
  game::GameOptions options;
  options.data_dir = data;
  options.assets_dir = build::assets_dir;
  options.seed = 1;
  options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
  options.audio_device = engine::AudioDevice::Dummy;
  options.save_cost = cost;
  options.fixed_frames = true;
  run->game = std::make_unique<game::Game>(std::move(options), *run->renderer, run->console);
  run->game->start();
  run->game->tree().frame(1.0 / 60.0);
  run->game->tree().draw(*run->renderer);
  return run;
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
