#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "GameLevel/map_level.h"
#include "engine/tilemap/TileMapData.h"

// The loading panel splits a level's load in two: the file read, on a worker thread, and the
// build of its nodes and pictures, on the main loop. The second is the frame the player may see
// stall, so it should stay well under a frame.
namespace {

constexpr const char* level_path = "GameLevel/Levels/NatureField.tmj";

void BM_ReadLevelOnTheWorker(benchmark::State& state) {
  for (auto _ : state) {
    auto data = engine::TileMapData::load(SKYACRE_TEST_ASSETS, level_path);
    if (!data) state.SkipWithError("the level does not read");
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_ReadLevelOnTheWorker)->Unit(benchmark::kMillisecond);

void BM_BuildLevelOnTheMainLoop(benchmark::State& state) {
  bench::BenchGame b;
  const auto data = engine::TileMapData::load(SKYACRE_TEST_ASSETS, level_path);
  if (!data) {
    state.SkipWithError("the level does not read");
    return;
  }
  // Pictures are cached per path after the first build, as they are on a second farm entry.
  for (auto _ : state) {
    auto level = game::map_level::create(*data, b.renderer());
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(BM_BuildLevelOnTheMainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
