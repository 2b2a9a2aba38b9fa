/*
 * Draws numbers between two bounds given in either order.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {

double Random::randf_range(double from, double to) {
  if (from > to) std::swap(from, to);
  // Equal bounds return without a draw, so the generator's sequence does not advance.
  if (from == to) return from;
  return from + (to - from) * randf();
}

std::int64_t Random::randi_range(std::int64_t from, std::int64_t to) {
  if (from > to) std::swap(from, to);
  return std::uniform_int_distribution<std::int64_t>(from, to)(engine_);
}

}  // namespace engine
