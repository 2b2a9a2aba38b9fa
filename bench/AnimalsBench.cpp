#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Animals/AnimalAbstract.h"
#include "BenchGame.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/AnimalsPlacing.h"

namespace {

constexpr const char* subtypes[] = {"Chicken", "Duck", "Pig", "Goat", "Sheep", "Cow"};

// A Nature Field farm with a floor of painted mud tiles (rows 30 and 31, the whole width) and
// `count` animals of the six kinds put down over it by the animal placer, left to fall and
// wander for two seconds first. Measured: one frame (the animals' update and one physics step,
// and the rest of the level), with the headless draw when range(1) is 1.
void BM_FrameOfFarmWithWalkingAnimals(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const bool draw = state.range(1) == 1;
  bench::BenchGame b({.seed = 3});
  std::vector<engine::Cell> floor;
  for (int y = 30; y < 32; ++y)
    for (int x = 0; x < 20; ++x) floor.push_back({x, y});
  std::string error;
  if (!b.enter_farm("GameLevel/Levels/NatureField.tmj", "bench-farm", floor, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  b.tree().frame(1.0 / 60.0);

  std::vector<std::shared_ptr<game::PlacingAnimal>> kinds;
  for (const char* s : subtypes) {
    kinds.push_back(b.game().registry().load_as<game::PlacingAnimal>(
        std::string("Catalog/Animals/") + s + ".json"));
    kinds.back()->quantity = count;
  }
  game::AnimalsPlacing& placer = game::map_level::of(*b.tree().current_screen()).animals_placing();
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 at{16.0f + 32.0f * static_cast<float>(i % 20),
                          400.0f + 96.0f * static_cast<float>(i / 20)};
    b.tree().dispatch_input(
        engine::InputEvent::make_pointer(engine::PointerEvent::Type::Motion, at));
    placer.place_animals(kinds[static_cast<std::size_t>(i) % kinds.size()]);
    placer.animal_just_placed = false;
  }
  for (int i = 0; i < 120; ++i) b.tree().frame(1.0 / 60.0);
  for (auto _ : state) {
    b.tree().frame(1.0 / 60.0);
    if (draw) b.tree().draw(b.renderer());
  }
  state.counters["animals"] =
      static_cast<double>(b.tree().group(game::AnimalAbstract::group).size());
}
BENCHMARK(BM_FrameOfFarmWithWalkingAnimals)
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({0, 1})
    ->Args({50, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
