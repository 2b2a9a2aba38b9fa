// Saving and loading a large save container, against writing and reading as many plain bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "BuildSettings.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/TilesInventoryGrid.h"
#include "Game.h"
#include "GameLevel/CellPos.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"
#include "engine/render/Renderer.h"

namespace {

using nlohmann::json;

using bench::fill_farms;
using bench::TempFolder;

// The persistence singletons over a folder, as the game creates them at start-up.
struct Store {
  explicit Store(const std::filesystem::path& dir)
      : clock(1'780'315'200.0),
        quiet(nullptr),
        globals(clock),
        inventories(dir, quiet, clock),
        store(dir, globals, inventories, quiet, clock, build::pass_phrase,
              engine::Argon2Cost::interactive()) {}
  engine::FakeClock clock;
  engine::Console quiet;
  game::GetGlobal globals;
  game::Inventorymanager inventories;
  game::Saveloadmanager store;
};

std::uintmax_t save_file_size(const std::filesystem::path& dir) {
  return std::filesystem::file_size(dir / game::Saveloadmanager::save_file_name);
}

void BM_SaveGame(benchmark::State& state) {
  TempFolder dir;
  Store s(dir.path());
  s.store.edit_unsaved([&](json& c) { fill_farms(c, static_cast<int>(state.range(0))); });
  const int derived = s.store.key_derivations();
  for (auto _ : state) s.store.save_game();
  if (s.store.key_derivations() != derived) state.SkipWithError("a save derived a key");
  state.counters["file_bytes"] = static_cast<double>(save_file_size(dir.path()));
}
BENCHMARK(BM_SaveGame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// As a placer saves: one record of one farm replaced, then the whole container written.
void BM_SaveGameAfterAChange(benchmark::State& state) {
  TempFolder dir;
  Store s(dir.path());
  s.store.edit_unsaved([&](json& c) { fill_farms(c, static_cast<int>(state.range(0))); });
  s.store.save_game();
  const std::string farm = s.store.save_data()["farms"][0]["farm_id"];
  json block = s.store.get_saved_blocks_data(farm)[0];
  for (auto _ : state) {
    block["quantity"] = block["quantity"].get<int>() % 40 + 1;
    s.store.save_block_data(farm, block);
  }
  state.counters["file_bytes"] = static_cast<double>(save_file_size(dir.path()));
}
BENCHMARK(BM_SaveGameAfterAChange)->Arg(200)->Unit(benchmark::kMillisecond);

// The container's text alone: the library's dump (range 0) and the game's writer (range 1).
void BM_DumpSaveText(benchmark::State& state) {
  json save_data;
  fill_farms(save_data, 200);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = state.range(0) == 0
                                 ? save_data.dump(-1, ' ', false, json::error_handler_t::replace)
                                 : engine::dump_json(save_data);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DumpSaveText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The container's text sealed, as each save seals it (on two threads for a large text).
void BM_SealSaveText(benchmark::State& state) {
  json save_data;
  fill_farms(save_data, 200);
  const std::string text = engine::dump_json(save_data);
  engine::SealedContainer box(build::pass_phrase, engine::Argon2Cost::interactive());
  box.prepare();
  std::string buffer;
  for (auto _ : state) {
    buffer.assign(engine::SealedContainer::header_size, '\0');
    buffer += text;
    if (!box.seal_in_place(buffer)) state.SkipWithError("the text could not be sealed");
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SealSaveText)->UseRealTime()->Unit(benchmark::kMillisecond);

// Saves the full container into `dir` once and returns the size of the file written.
std::uintmax_t write_full_save(const std::filesystem::path& dir, int records_per_kind) {
  Store s(dir);
  s.store.edit_unsaved([&](json& c) { fill_farms(c, records_per_kind); });
  s.store.save_game();
  return save_file_size(dir);
}

// The same number of bytes through the same atomic write (with its backup), nothing else.
void BM_WritePlainBytes(benchmark::State& state) {
  TempFolder dir;
  const std::uintmax_t size = write_full_save(dir.path(), static_cast<int>(state.range(0)));
  const std::string bytes(size, 'x');
  for (auto _ : state)
    engine::write_file_atomic(dir.path() / "plain.bin", bytes, nullptr, dir.path() / "plain.bak");
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WritePlainBytes)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// A tap in use mode that places a block on a farm of that save (five farms, 200 records of each
// kind): the placement, the inventory file and the whole sealed save written. Each tap takes a
// new cell of the sky, so the farm gains a block record a tap.
void BM_TapPlacesABlockOnABigSave(benchmark::State& state) {
  TempFolder dir;
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  renderer->set_fonts(build::font_path, build::bold_font_path);
  engine::Console quiet(nullptr);
  game::GameOptions options;
  options.data_dir = dir.path();
  options.assets_dir = SKYACRE_TEST_ASSETS;
  options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
  options.audio_device = engine::AudioDevice::Dummy;
  game::Game game(std::move(options), *renderer, quiet);
  game.saveloadmanager().edit_unsaved([](json& c) { fill_farms(c, 200); });
  const std::string farm = game.saveloadmanager().save_data()["farms"][0]["farm_id"];
  game.get_global().farm_id = farm;
  std::string error;
  auto level = game::map_level::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/NatureField.tmj",
                                     *renderer, error);
  if (!level) {
    state.SkipWithError(error.c_str());
    return;
  }
  game.tree().change_screen(std::move(level));
  game.tree().frame(1.0 / 60.0);
  auto& grid = game::map_level::of(*game.tree().current_screen()).tiles_grid();
  auto tiles = std::make_shared<game::PlacingObjectTiles>();
  tiles->name = "Mud Tiles";
  tiles->type = "Mud Tiles";
  tiles->tile_layer_index = 1;
  grid.tiles_add_item(tiles, 100'000);
  game.tree().frame(1.0 / 60.0);
  grid.use_pressed();
  const std::size_t before = game.saveloadmanager().get_saved_blocks_data(farm).size();
  int tap = 0;
  for (auto _ : state) {
    const engine::Vec2 at{16.0f + 32.0f * static_cast<float>(tap % 20),
                          336.0f + 32.0f * static_cast<float>(tap / 20)};
    ++tap;
    game.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, at));
    game.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Press, at, true));
    game.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Release, at));
  }
  const std::size_t placed = game.saveloadmanager().get_saved_blocks_data(farm).size() - before;
  if (placed != static_cast<std::size_t>(tap)) state.SkipWithError("a tap placed no block");
  state.counters["file_bytes"] = static_cast<double>(save_file_size(dir.path()));
}
BENCHMARK(BM_TapPlacesABlockOnABigSave)->Iterations(300)->Unit(benchmark::kMillisecond);

// Start-up: the singletons load the container, which derives its key once.
void BM_LoadGame(benchmark::State& state) {
  TempFolder dir;
  write_full_save(dir.path(), 1000);
  for (auto _ : state) {
    Store s(dir.path());
    benchmark::DoNotOptimize(s.store.save_data());
    if (s.store.key_derivations() != 1) state.SkipWithError("loading derived more than one key");
  }
  state.counters["file_bytes"] = static_cast<double>(save_file_size(dir.path()));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

void BM_ReadPlainBytes(benchmark::State& state) {
  TempFolder dir;
  const std::uintmax_t size = write_full_save(dir.path(), 1000);
  engine::write_file_atomic(dir.path() / "plain.bin", std::string(size, 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(engine::read_file(dir.path() / "plain.bin"));
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ReadPlainBytes)->Unit(benchmark::kMillisecond);

// One Argon2id derivation at each cost the game could seal with.
void BM_DeriveKey(benchmark::State& state) {
  const engine::Argon2Cost cost =
      state.range(0) == 0 ? engine::Argon2Cost::interactive() : engine::Argon2Cost::moderate();
  for (auto _ : state) {
    engine::SealedContainer box(build::pass_phrase, cost);
    benchmark::DoNotOptimize(box.prepare());
  }
  state.SetLabel(state.range(0) == 0 ? "interactive" : "moderate");
}
BENCHMARK(BM_DeriveKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
