/*
 * Converts between decibels and linear factors, and scales samples with saturation.
 */
#include "engine/audio/Decibels.h"

#include <cmath>
#include <limits>

namespace engine {

double db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

double linear_to_db(double linear) {
  // Written as a negated test so that NaN lands here too.
  if (!(linear > 0.0)) return -std::numeric_limits<double>::infinity();
  return 20.0 * std::log10(linear);
}

void amplify_samples(std::span<std::int16_t> samples, float gain) {
  if (gain == 1.0f) return;
  constexpr float lo = std::numeric_limits<std::int16_t>::min();
  constexpr float hi = std::numeric_limits<std::int16_t>::max();
  for (auto& s : samples) {
    const float v = std::nearbyint(static_cast<float>(s) * gain);
    // At gain 2, a sample of 30000 becomes 60000 and is stored as 32767.
    s = static_cast<std::int16_t>(v < lo ? lo : (v > hi ? hi : v));
  }
}

}  // namespace engine
