#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Game.h"
#include "GameLevel/DayNightCycle.h"
#include "GameLevel/map_level.h"
#include "OtherObject/DecorationAbstract.h"
#include "OthersFunction/DecorationPlacing.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/PointLight.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr const char* farm = "bench-farm";

// 21:00 local time on a winter day.
double nine_in_the_evening() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = 21;
  t.tm_isdst = -1;
  return static_cast<double>(std::mktime(&t));
}

// One whole frame (update and draw, headless) of the Ocean View level at 21:00 with 400 mud
// tiles in its sky (20 x 20) and 100 lit decorations on them, lamp posts and fences in turn, five
// rows of 20. Range 1: under the night tint with every light on. Range 0: the same frame with the
// tint white and the lights off, the decorations still showing "ON". Ranges 2 and 3 split the
// cost: the tint alone, the lights alone.
void BM_FrameOfNightFarmWith100Lights(benchmark::State& state) {
  const bool lit = state.range(0) == 1 || state.range(0) == 3;
  const bool tinted = state.range(0) == 1 || state.range(0) == 2;
  const auto data_dir = std::filesystem::temp_directory_path() /
                        ("skyacre-bench-night-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data_dir);
  {
    auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
    engine::Console console;
    console.set_capture(true);
    game::GameOptions options;
    options.data_dir = data_dir;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.clock = std::make_unique<engine::FakeClock>(nine_in_the_evening());
    options.audio_device = engine::AudioDevice::Dummy;
    options.save_cost = engine::Argon2Cost::minimum();
    // The sky's own overlays are not what this frame measures.
    options.weather = "clear";
    game::Game game(std::move(options), *renderer, console);
    game.get_global().farm_id = farm;

    nlohmann::json records = nlohmann::json::array();
    for (int row = 0; row < 5; ++row)
      for (int x = 0; x < 20; ++x)
        records.push_back(
            {{"position", game::CellPos{x, 10 + 4 * row}.text()},
             {"statsdecorations", x % 2 == 0 ? "Catalog/Decorations/LampPost.json"
                                             : "Catalog/Decorations/WoodenFence.json"},
             {"type", x % 2 == 0 ? "Lights" : "Fences"}});
    game.saveloadmanager().edit_unsaved(
        [&](nlohmann::json& c) { c["decorations"][farm] = records; });

    std::string error;
    auto level = game::map_level::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/OceanView.tmj",
                                       *renderer, error);
    if (!level) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::vector<engine::Cell> mud;
    for (int y = 10; y < 30; ++y)
      for (int x = 0; x < 20; ++x) mud.push_back({x, y});
    level->tile_map().paint_terrain(1, mud, 0, 0);
    game::map_level& shown = *level;
    game.tree().change_screen(std::move(level));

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
      game.tree().set_world_tint(engine::Color{});
    }
    for (auto _ : state) {
      game.tree().frame(1.0 / 60.0);
      game.tree().draw(*renderer);
    }
    state.counters["tiles"] = static_cast<double>(shown.tile_map().used_cells(1).size());
    state.counters["lights"] = static_cast<double>(lights);
  }
  std::filesystem::remove_all(data_dir);
}
BENCHMARK(BM_FrameOfNightFarmWith100Lights)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
