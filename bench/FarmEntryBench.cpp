// Entering a farm whose save holds many block records: the level's build, its entry into the
// tree (where the placers restore their records) and the first frame, as the loading panel hands
// over. The cost should grow with the records, not with their square.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "Game.h"
#include "GameLevel/CellPos.h"
#include "GameLevel/map_level.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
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

void BM_EnterFarmWithBlocks(benchmark::State& state) {
  const auto data_dir = std::filesystem::temp_directory_path() /
                        ("skyacre-bench-entry-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data_dir);
  {
    auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
    renderer->set_fonts(build::font_path, build::bold_font_path);
    // Lines go nowhere: one line per record would measure the terminal.
    engine::Console console(nullptr);
    game::GameOptions options;
    options.data_dir = data_dir;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
    options.audio_device = engine::AudioDevice::Dummy;
    options.save_cost = engine::Argon2Cost::minimum();
    game::Game game(std::move(options), *renderer, console);
    game.get_global().farm_id = farm;
    game.saveloadmanager().edit_unsaved([&](nlohmann::json& save) {
      save["block_tiles"][farm] = block_records(static_cast<int>(state.range(0)));
    });
    const auto data = engine::TileMapData::load(SKYACRE_TEST_ASSETS, level_path);
    if (!data) {
      state.SkipWithError("the level does not read");
      return;
    }
    // Range(1) 1: a farm entered once before, its pictures and sounds already made, so only
    // the records' share remains; 0: the first entry of the process, as after start-up.
    if (state.range(1) == 1) {
      game.tree().change_screen(game::map_level::create(*data, *renderer));
      game.tree().frame(1.0 / 60.0);
      game.tree().draw(*renderer);
    }
    for (auto _ : state) {
      game.tree().change_screen(game::map_level::create(*data, *renderer));
      game.tree().frame(1.0 / 60.0);
      game.tree().draw(*renderer);
    }
    state.counters["records"] = static_cast<double>(state.range(0));
  }
  std::filesystem::remove_all(data_dir);
}
BENCHMARK(BM_EnterFarmWithBlocks)
    ->ArgsProduct({{100, 400, 1600, 6400}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
