#pragma once

#include <cstdint>
#include <span>

namespace engine {

// Linear gain of a volume in decibels: 10^(db / 20); -inf dB is 0 (silent).
double db_to_linear(double db);
// Decibels of a linear gain: 20 * log10(linear); 0 and below are -inf dB (silent).
double linear_to_db(double linear);

// Multiplies 16-bit samples by `gain` in place, clipping to the sample range, so that a volume
// above 0 dB really gets louder instead of wrapping around.
void amplify_samples(std::span<std::int16_t> samples, float gain);

}  // namespace engine
