/*
 * Throws a fixed number of water particles once and then frees itself. The constructor only
 * describes the particles and keeps continuous emission off; ready() fires the burst, so the node
 * must be positioned before it enters the tree.
 */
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
                                                       .spread_degrees = 150.0f,
                                                       .speed = 130.0f,
                                                       .speed_jitter = 0.4f,
                                                       .gravity = {0.0f, 420.0f},
                                                       .fade = true,
                                                       .scale_from = 1.0f,
                                                       .scale_to = 0.5f,
                                                       .size = 5.0f,
                                                       .color = engine::Color{150, 185, 225, 240},
                                                       .max_particles = burst_count},
                              seed) {
  // With a rate of 0 as well, particles come from burst() alone.
  set_emitting(false);
}

void RainDropSplash::ready() {
  // Entering the tree a second time must neither burst again nor queue a second removal.
  if (started_) return;
  started_ = true;
  burst(burst_count);
  // 0.35 + 1.5 = 1.85 s after the burst, well after the last particle has faded.
  tree()->after(
      lifetime + timer_delay, [this] { queue_free(); }, this);
}

}  // namespace game
