#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr int mud_set = 0;
constexpr int block_layer = 1;
constexpr const char* subtypes[] = {"Chicken", "Duck", "Pig", "Goat", "Sheep", "Cow"};

// A Nature Field farm with a floor of painted mud tiles (rows 30 and 31, the whole width) and
// `count` animals of the six kinds put down over it by the animal placer, left to fall and
// wander for two seconds first. Measured: one frame (the animals' update and one physics step,
// and the rest of the level), with the headless draw when range(1) is 1.
void BM_FrameOfFarmWithWalkingAnimals(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const bool draw = state.range(1) == 1;
  const auto data_dir = std::filesystem::temp_directory_path() /
                        ("skyacre-bench-animals-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data_dir);
  {
    auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
    engine::Console console;
    console.set_capture(true);
    game::GameOptions options;
    options.data_dir = data_dir;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.seed = 3;
    options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
    options.audio_device = engine::AudioDevice::Dummy;
    options.save_cost = engine::Argon2Cost::minimum();
    game::Game game(std::move(options), *renderer, console);
    game.get_global().farm_id = "bench-farm";
    std::string error;
    auto level = game::map_level::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/NatureField.tmj",
                                       *renderer, error);
    if (!level) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::vector<engine::Cell> floor;
    for (int y = 30; y < 32; ++y)
      for (int x = 0; x < 20; ++x) floor.push_back({x, y});
    level->tile_map().paint_terrain(block_layer, floor, mud_set, 0);
    game::map_level& farm = *level;
    game.tree().change_screen(std::move(level));
    game.tree().frame(1.0 / 60.0);

    std::vector<std::shared_ptr<game::PlacingAnimal>> kinds;
    for (const char* s : subtypes) {
      kinds.push_back(game.registry().load_as<game::PlacingAnimal>(std::string("Catalog/Animals/") +
                                                                   s + ".json"));
      kinds.back()->quantity = count;
    }
    game::AnimalsPlacing& placer = game::map_level::of(farm).animals_placing();
    for (int i = 0; i < count; ++i) {
      const engine::Vec2 at{16.0f + 32.0f * static_cast<float>(i % 20),
                            400.0f + 96.0f * static_cast<float>(i / 20)};
      game.tree().dispatch_input(
          engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, at));
      placer.place_animals(kinds[static_cast<std::size_t>(i) % kinds.size()]);
      placer.animal_just_placed = false;
    }
    for (int i = 0; i < 120; ++i) game.tree().frame(1.0 / 60.0);
    for (auto _ : state) {
      game.tree().frame(1.0 / 60.0);
      if (draw) game.tree().draw(*renderer);
    }
    state.counters["animals"] =
        static_cast<double>(game.tree().group(game::AnimalAbstract::group).size());
  }
  std::filesystem::remove_all(data_dir);
}
BENCHMARK(BM_FrameOfFarmWithWalkingAnimals)
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({0, 1})
    ->Args({50, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
