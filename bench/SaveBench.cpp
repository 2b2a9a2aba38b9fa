// Saving and loading a large save container, against writing and reading as many plain bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "BuildSettings.h"
#include "GameLevel/CellPos.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"

namespace {

using nlohmann::json;

constexpr int farms = 5;
constexpr int records_per_kind = 1000;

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

// Five farms with a thousand records of each kind, shaped as the placers write them.
void fill(json& save_data) {
  for (int f = 0; f < farms; ++f) {
    const std::string id = "farm_" + std::to_string(1'780'315'200 + f);
    save_data["farms"].push_back({{"farm_id", id},
                                  {"farm_name", "Farm " + std::to_string(f)},
                                  {"farm_specific_data", json::object()},
                                  {"selected_map_path", "Levels/OceanView.tmj"},
                                  {"create_time", "2026-06-01"}});
    for (int i = 0; i < records_per_kind; ++i) {
      const std::string cell = game::CellPos{i % 20, i / 20}.text();
      const std::string n = std::to_string(i);
      save_data["block_tiles"][id].push_back({{"position", cell},
                                              {"quantity", 40},
                                              {"tile_layer_index", 1},
                                              {"terrain_set_index", 0},
                                              {"terrain_index", 0},
                                              {"type", "Mud Tiles"}});
      save_data["crops"][id].push_back({{"position", cell},
                                        {"statsplants", "Catalog/Plants/CarrotSeed.json"},
                                        {"planted_time", 1'780'315'200.25},
                                        {"water", 73.5}});
      save_data["animals"][id].push_back({{"id", "Chicken_" + n},
                                          {"position", cell},
                                          {"animalstats", "Catalog/Animals/Chicken.json"},
                                          {"hunger", 64.0},
                                          {"happiness", 81.0},
                                          {"age", 3.5},
                                          {"last_update", 1'780'315'200.0}});
      save_data["feeds"][id].push_back({{"id", "Coops Feed_" + n},
                                        {"position", cell},
                                        {"feedstats", "Catalog/Feed/CoopsFeed.json"},
                                        {"type", "Coops Feed"},
                                        {"placed_time", 1'780'315'200.0}});
      save_data["decorations"][id].push_back(
          {{"position", cell}, {"statsdecorations", "Catalog/Decorations/LampPost.json"}});
    }
  }
}

std::uintmax_t save_file_size(const std::filesystem::path& dir) {
  return std::filesystem::file_size(dir / game::Saveloadmanager::save_file_name);
}

void BM_SaveGame(benchmark::State& state) {
  TempFolder dir;
  Store s(dir.path());
  fill(s.store.save_data);
  const int derived = s.store.key_derivations();
  for (auto _ : state) s.store.save_game();
  if (s.store.key_derivations() != derived) state.SkipWithError("a save derived a key");
  state.counters["file_bytes"] = static_cast<double>(save_file_size(dir.path()));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// Saves the full container into `dir` once and returns the size of the file written.
std::uintmax_t write_full_save(const std::filesystem::path& dir) {
  Store s(dir);
  fill(s.store.save_data);
  s.store.save_game();
  return save_file_size(dir);
}

// The same number of bytes through the same atomic write (with its backup), nothing else.
void BM_WritePlainBytes(benchmark::State& state) {
  TempFolder dir;
  const std::uintmax_t size = write_full_save(dir.path());
  const std::string bytes(size, 'x');
  for (auto _ : state)
    engine::write_file_atomic(dir.path() / "plain.bin", bytes, nullptr, dir.path() / "plain.bak");
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WritePlainBytes)->Unit(benchmark::kMillisecond);

// Start-up: the singletons load the container, which derives its key once.
void BM_LoadGame(benchmark::State& state) {
  TempFolder dir;
  write_full_save(dir.path());
  for (auto _ : state) {
    Store s(dir.path());
    benchmark::DoNotOptimize(s.store.save_data);
    if (s.store.key_derivations() != 1) state.SkipWithError("loading derived more than one key");
  }
  state.counters["file_bytes"] = static_cast<double>(save_file_size(dir.path()));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

void BM_ReadPlainBytes(benchmark::State& state) {
  TempFolder dir;
  const std::uintmax_t size = write_full_save(dir.path());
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
