#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seeded generator of a game; a fixed seed makes a run repeatable.
class Random final {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1).
  double randf() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  // Uniform in [from, to]; from > to is swapped.
  double randf_range(double from, double to);
  // Uniform integer in [from, to], both ends included; from > to is swapped.
  std::int64_t randi_range(std::int64_t from, std::int64_t to);
  // Uniform over all 32-bit values.
  std::uint32_t randi() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
