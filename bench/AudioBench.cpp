#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/audio/Decibels.h"

namespace {

// The gain effect runs on every playing channel for every mixer block (1024 mono frames).
void BM_AmplifyOneMixerBlock(benchmark::State& state) {
  std::vector<std::int16_t> block(1024);
  for (std::size_t i = 0; i < block.size(); ++i)
    block[i] = static_cast<std::int16_t>((i * 7919) % 65536 - 32768);
  const float gain = static_cast<float>(engine::db_to_linear(4.0));
  for (auto _ : state) {
    engine::amplify_samples(block, gain);
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}
BENCHMARK(BM_AmplifyOneMixerBlock);

}  // namespace
