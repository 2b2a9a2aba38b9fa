#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// How an emitter makes and moves its particles. Units: logical units, seconds, degrees.
struct ParticleSettings {
  // Particles born per second while emitting.
  double rate = 20.0;
  // Seconds each particle lives.
  double lifetime = 1.0;
  // Direction of the launch (0 = +x, 90 = down), spread evenly over `spread_degrees` around it.
  float angle_degrees = -90.0f;
  float spread_degrees = 30.0f;
  // Launch speed in units per second, varied by up to +- speed_jitter (a share of speed).
  float speed = 100.0f;
  float speed_jitter = 0.0f;
  // Constant acceleration, units per second squared (rain falls, wind pushes sideways).
  Vec2 gravity{};
  // Particles are born anywhere in this box centred on the emitter (zero: at its position).
  Vec2 emission_box{};
  // Opacity falls to 0 over the life; the size goes from scale_from to scale_to.
  bool fade = true;
  float scale_from = 1.0f;
  float scale_to = 1.0f;
  // Diameter (or picture width) at scale 1, and the colour (the picture's tint).
  float size = 6.0f;
  Color color{};
  // The budget: at most this many live particles; births beyond it are dropped, not delayed.
  std::size_t max_particles = 200;
};

// A node that emits, moves and draws small particles. Particles live in global coordinates from
// their birth, so moving the emitter leaves the ones in flight where they are. Each emitter has
// its own seeded random source, so a run with a fixed seed is repeatable.
class ParticleEmitter : public Node {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    double age = 0.0;
  };

  ParticleEmitter(std::string name, ParticleSettings settings, std::uint64_t seed,
                  std::shared_ptr<Texture> texture = nullptr);

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  // Continuous emission at the settings' rate; on by default.
  void set_emitting(bool on) { emitting_ = on; }
  bool emitting() const { return emitting_; }
  // Emits `count` particles now, within the budget.
  void burst(std::size_t count);
  // Frees the node once it is not emitting and its last particle has died (one-shot effects).
  void set_free_when_done(bool on) { free_when_done_ = on; }

  std::size_t live_count() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Births refused by the budget since the emitter was made.
  std::uint64_t dropped_count() const { return dropped_; }

  // Ages, moves and retires particles, then emits; dt in seconds.
  void process(double dt) override;
  void draw(Renderer& renderer) override;
  std::string class_name() const override { return "ParticleEmitter"; }

 private:
  void emit_one();

  ParticleSettings settings_;
  Random random_;
  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;
  // Reused by draw() from frame to frame.
  std::vector<Renderer::ColoredVertex> shapes_;
  double owed_ = 0.0;
  std::uint64_t dropped_ = 0;
  bool emitting_ = true;
  bool free_when_done_ = false;
};

}  // namespace engine
