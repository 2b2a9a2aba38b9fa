#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "GameLevel/map_level.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"
#include "engine/tilemap/TileSet.h"

namespace {

constexpr int mud_set = 0;
constexpr int wall_set = 1;
constexpr int block_layer = 1;

std::shared_ptr<const engine::TileSet> farm_tiles() {
  auto set = engine::TileSet::load(SKYACRE_TEST_ASSETS, "GameLevel/Tiles/FarmTiles.tsj");
  return set ? std::make_shared<const engine::TileSet>(std::move(*set)) : nullptr;
}

// 200 cells of one block, 20 wide and 10 high, in the order a player paints them.
std::vector<engine::Cell> block_of_200() {
  std::vector<engine::Cell> cells;
  for (int y = 10; y < 20; ++y)
    for (int x = 0; x < 20; ++x) cells.push_back({x, y});
  return cells;
}

// The block placer paints the whole list of its terrain set each time, so the 200th paint of a
// visit refits all 200 cells and their neighbours. Measured: that last paint alone, with the
// solid outline rebuilt in the physics world (range 1) or without a world (range 0).
void BM_LastOf200PaintsOneAtATime(benchmark::State& state) {
  const auto tiles = farm_tiles();
  if (!tiles) {
    state.SkipWithError("no tile set");
    return;
  }
  engine::PhysicsWorld world;
  engine::TileMap map("TileMapLevel", tiles, 2);
  if (state.range(0) == 1) map.set_physics_world(&world);
  const auto cells = block_of_200();
  std::vector<engine::Cell> painted;
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    painted.push_back(cells[i]);
    map.paint_terrain(block_layer, painted, mud_set, 0);
  }
  painted.push_back(cells.back());
  for (auto _ : state) {
    state.PauseTiming();
    map.erase(block_layer, cells.back());
    state.ResumeTiming();
    map.paint_terrain(block_layer, painted, mud_set, 0);
  }
  state.counters["cells"] = static_cast<double>(painted.size());
}
BENCHMARK(BM_LastOf200PaintsOneAtATime)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One whole frame (update and draw, headless) of the Ocean View level with 500 block tiles
// painted in its sky, half mud and half wall, on top of its own ground.
void BM_FrameOfLevelWith500Tiles(benchmark::State& state) {
  bench::BenchGame b;
  std::string error;
  auto level = game::map_level::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/OceanView.tmj",
                                     b.renderer(), error);
  if (!level) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<engine::Cell> mud;
  std::vector<engine::Cell> wall;
  for (int y = 5; y < 30; ++y)
    for (int x = 0; x < 20; ++x) (x < 10 ? mud : wall).push_back({x, y});
  level->tile_map().paint_terrain(block_layer, mud, mud_set, 0);
  level->tile_map().paint_terrain(block_layer, wall, wall_set, 0);
  const std::size_t tiles =
      level->tile_map().used_cells(0).size() + level->tile_map().used_cells(1).size();
  b.tree().change_screen(std::move(level));
  for (auto _ : state) b.frame();
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_FrameOfLevelWith500Tiles)->Unit(benchmark::kMicrosecond);

}  // namespace
