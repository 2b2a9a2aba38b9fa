#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "engine/core/SceneTree.h"

namespace {

// A screen of plain nodes, ten to a parent, as deep trees of the game are.
std::unique_ptr<engine::Node> plain_tree(int count) {
  auto screen = std::make_unique<engine::Node>("screen");
  std::vector<engine::Node*> parents{screen.get()};
  for (int made = 0; made < count; ++made) {
    engine::Node* parent = parents[static_cast<std::size_t>(made / 10)];
    // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    parents.push_back(&parent->add<engine::Node>("n" + std::to_string(made)));
#pragma GCC diagnostic pop
  }
  return screen;
}

// One whole frame, update and draw, of a tree of plain nodes; the figure to watch is the time
// per node (items_per_second inverted).
void BM_FrameOfPlainNodes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench::BenchGame b;
  b.tree().change_screen(plain_tree(count));
  for (auto _ : state) b.frame();
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfPlainNodes)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
