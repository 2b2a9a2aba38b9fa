#include "WeatherSystem/RainDropSplash.h"

#include "engine/core/SceneTree.h"

namespace game {
namespace {

constexpr double lifetime = 0.35;

}  // namespace

RainDropSplash::RainDropSplash(std::uint64_t seed)
    : engine::ParticleEmitter("RainDropSplash",
                              engine::ParticleSettings{.rate = 0.0,
                                                       .lifetime = lifetime,
                                                       .angle_degrees = -90.0f,
                                                       .spread_degrees = 140.0f,
                                                       .speed = 90.0f,
                                                       .speed_jitter = 0.4f,
                                                       .gravity = {0.0f, 420.0f},
                                                       .fade = true,
                                                       .scale_from = 1.0f,
                                                       .scale_to = 0.5f,
                                                       .size = 3.5f,
                                                       .color = engine::Color{215, 235, 255, 230},
                                                       .max_particles = burst_count},
                              seed) {
  set_emitting(false);
}

void RainDropSplash::ready() {
  if (started_) return;
  started_ = true;
  burst(burst_count);
  tree()->after(
      lifetime + timer_delay, [this] { queue_free(); }, this);
}

}  // namespace game
