#include <benchmark/benchmark.h>

#include "engine/core/SceneTree.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace {

// One frame, update and draw, of an emitter kept full at its budget, as rain over the whole width
// would be; the figure to watch is the time per live particle.
void BM_EmitterAtItsBudget(benchmark::State& state) {
  const auto budget = static_cast<std::size_t>(state.range(0));
  auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  engine::SceneTree tree;
  auto& rain = tree.root().add<engine::ParticleEmitter>(
      "Rain",
      engine::ParticleSettings{.rate = static_cast<double>(budget) * 2.0,
                               .lifetime = 1.0,
                               .angle_degrees = 100.0f,
                               .spread_degrees = 6.0f,
                               .speed = 900.0f,
                               .gravity = {0.0f, 400.0f},
                               .emission_box = {640.0f, 0.0f},
                               .size = 4.0f,
                               .color = engine::Color::rgb(0x9fd3f5),
                               .max_particles = budget},
      1);
  rain.set_position({320.0f, -20.0f});
  for (int i = 0; i < 120; ++i) tree.frame(1.0 / 60.0);
  for (auto _ : state) {
    tree.frame(1.0 / 60.0);
    tree.draw(*renderer);
  }
  state.counters["live"] = static_cast<double>(rain.live_count());
  state.counters["ns_per_particle"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(rain.live_count()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmitterAtItsBudget)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
