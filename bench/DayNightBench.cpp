#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "GameLevel/DayNightCycle.h"
#include "GameLevel/map_level.h"
#include "OtherObject/DecorationAbstract.h"
#include "OthersFunction/DecorationPlacing.h"
#include "engine/render/PointLight.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr const char* farm = "bench-farm";

// One whole frame (update and draw, headless) of the Ocean View level at 21:00 with 400 mud
// tiles in its sky (20 x 20) and 100 lit decorations on them, lamp posts and fences in turn, five
// rows of 20. Range 1: under the night tint with every light on. Range 0: the same frame with the
// tint white and the lights off, the decorations still showing "ON". Ranges 2 and 3 split the
// cost: the tint alone, the lights alone.
void BM_FrameOfNightFarmWith100Lights(benchmark::State& state) {
  const bool lit = state.range(0) == 1 || state.range(0) == 3;
  const bool tinted = state.range(0) == 1 || state.range(0) == 2;
  // The sky's own overlays are not what this frame measures.
  bench::BenchGame b({.clock_start = bench::nine_in_the_evening(), .weather = "clear"});
  nlohmann::json records = nlohmann::json::array();
  for (int row = 0; row < 5; ++row)
    for (int x = 0; x < 20; ++x)
      records.push_back({{"position", game::CellPos{x, 10 + 4 * row}.text()},
                         {"statsdecorations", x % 2 == 0 ? "Catalog/Decorations/LampPost.json"
                                                         : "Catalog/Decorations/WoodenFence.json"},
                         {"type", x % 2 == 0 ? "Lights" : "Fences"}});
  b.game().saveloadmanager().edit_unsaved(
      [&](nlohmann::json& c) { c["decorations"][farm] = records; });

  std::vector<engine::Cell> mud;
  for (int y = 10; y < 30; ++y)
    for (int x = 0; x < 20; ++x) mud.push_back({x, y});
  std::string error;
  if (!b.enter_farm("GameLevel/Levels/OceanView.tmj", farm, mud, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto& shown = static_cast<game::map_level&>(*b.tree().current_screen());

  std::size_t lights = 0;
  for (const auto& child : shown.context().decorations_placing().children()) {
    auto& decoration = static_cast<game::DecorationAbstract&>(*child);
    if (!lit) {
      decoration.light().set_enabled(false);
      decoration.light().hide();
    }
    lights += decoration.light().enabled() ? 1 : 0;
  }
  if (!tinted) {
    shown.context().day_night_cycle().set_process(false);
    b.tree().set_world_tint(engine::Color{});
  }
  for (auto _ : state) b.frame();
  state.counters["tiles"] = static_cast<double>(shown.tile_map().used_cells(1).size());
  state.counters["lights"] = static_cast<double>(lights);
}
BENCHMARK(BM_FrameOfNightFarmWith100Lights)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
