// Entering a farm whose save holds many block records: the level's build, its entry into the
// tree (where the placers restore their records) and the first frame, as the loading panel hands
// over. The cost should grow with the records, not with their square.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "GameLevel/CellPos.h"
#include "GameLevel/map_level.h"
#include "engine/tilemap/TileMapData.h"

namespace {

constexpr const char* level_path = "GameLevel/Levels/NatureField.tmj";
constexpr const char* farm = "bench-farm";

// `count` block records in the sky over the level, 80 a row, mud on the left half of a row and
// wall (solid) on the right, as a player's painting leaves them.
nlohmann::json block_records(int count) {
  nlohmann::json records = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const int x = i % 80;
    const bool mud = x < 40;
    records.push_back({{"position", game::CellPos{x, -1 - i / 80}.text()},
                       {"quantity", 40},
                       {"tile_layer_index", 1},
                       {"terrain_set_index", mud ? 0 : 1},
                       {"terrain_index", 0},
                       {"type", mud ? "Mud Tiles" : "Wall Tiles"}});
  }
  return records;
}

// The panel's hand-over: the level built and entered, its first frame run and drawn.
void enter(bench::BenchGame& b, const engine::TileMapData& data) {
  b.tree().change_screen(game::map_level::create(data, b.renderer()));
  b.frame();
}

// Range(1) 0: the first entry of the process, in a game whose cache folder an earlier run filled,
// so the loading panel's worker made the level's pictures while the panel showed (not timed;
// handing them over is); 1: a repeat entry, pictures and sounds already made, so only the
// records' share remains; 2: the first entry with nothing made ahead (no earlier run), every
// picture rasterised on the main loop.
void BM_EnterFarmWithBlocks(benchmark::State& state) {
  const auto data = engine::TileMapData::load(SKYACRE_TEST_ASSETS, level_path);
  if (!data) {
    state.SkipWithError("the level does not read");
    return;
  }
  const auto records = block_records(static_cast<int>(state.range(0)));
  const long kind = state.range(1);
  bench::TempFolder cache;
  std::unique_ptr<bench::BenchGame> b;
  long made_on_main_loop = 0;
  const auto new_game = [&] {
    // The old game's renderer first: it writes what the level asked for as it goes.
    b.reset();
    b = std::make_unique<bench::BenchGame>(
        bench::BenchSetup{.data_dir = std::nullopt,
                          .cache_dir = kind == 2 ? std::nullopt : std::optional(cache.path()),
                          .save_cost = engine::Argon2Cost::minimum()});
    b->game().get_global().farm_id = farm;
    b->game().saveloadmanager().save_data["block_tiles"][farm] = records;
  };
  if (kind != 2) {
    new_game();
    enter(*b, *data);
  }
  for (auto _ : state) {
    if (kind != 1) {
      state.PauseTiming();
      new_game();
      auto ahead =
          b->renderer().picture_store().make_all(b->renderer().pictures_to_prepare(level_path));
      state.ResumeTiming();
      b->renderer().adopt(std::move(ahead));
    }
    const long made_before = b->renderer().pictures_made_here();
    enter(*b, *data);
    made_on_main_loop = b->renderer().pictures_made_here() - made_before;
  }
  state.counters["records"] = static_cast<double>(state.range(0));
  state.counters["pictures_made_on_main_loop"] = static_cast<double>(made_on_main_loop);
}
BENCHMARK(BM_EnterFarmWithBlocks)
    ->ArgsProduct({{100, 400, 1600, 6400}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
