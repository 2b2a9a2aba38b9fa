/*
 * Simulates particles in a flat list and draws them as triangles or as a tinted texture. process()
 * moves the living, retires the old and then pays out the births that the rate has earned, while
 * burst() adds some at once; both go through emit_one(), which holds the budget. draw() works out
 * size and opacity from the age alone and changes no particle.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Tween.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The corners of an octagon of radius 1: a particle's shape.
const std::array<Vec2, 8>& octagon() {
  // Built once, on the first call; corner 1 lies at 45 degrees, about (0.71, 0.71).
  static const std::array<Vec2, 8> corners = [] {
    std::array<Vec2, 8> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double a = 2.0 * std::numbers::pi * static_cast<double>(i) / 8.0;
      out[i] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
    }
    return out;
  }();
  return corners;
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string name, ParticleSettings settings, std::uint64_t seed,
                                 std::shared_ptr<Texture> texture)
    : Node(std::move(name)), settings_(settings), random_(seed), texture_(std::move(texture)) {
  particles_.reserve(std::min<std::size_t>(settings_.max_particles, 256));
}

void ParticleEmitter::emit_one() {
  // A refused birth draws no random numbers, so it leaves the sequence for the next one untouched.
  if (particles_.size() >= settings_.max_particles) {
    ++dropped_;
    return;
  }
  const ParticleSettings& s = settings_;
  // The draws go angle, speed, x, y, and a jitter or box side of zero skips its own. Another order
  // would change what a given seed produces. An angle of -90 with a spread of 30 launches between
  // -105 and -75.
  const double half = s.spread_degrees * 0.5;
  const double degrees = s.angle_degrees + random_.randf_range(-half, half);
  const double rad = degrees * std::numbers::pi / 180.0;
  const double jitter =
      s.speed_jitter > 0.0f ? random_.randf_range(-s.speed_jitter, s.speed_jitter) : 0.0;
  const auto speed = static_cast<float>(s.speed * (1.0 + jitter));
  Vec2 at = global_position();
  if (s.emission_box.x > 0.0f)
    at.x += static_cast<float>(random_.randf_range(-0.5, 0.5)) * s.emission_box.x;
  if (s.emission_box.y > 0.0f)
    at.y += static_cast<float>(random_.randf_range(-0.5, 0.5)) * s.emission_box.y;
  particles_.push_back(Particle{
      .position = at,
      .velocity = {static_cast<float>(std::cos(rad)) * speed,
                   static_cast<float>(std::sin(rad)) * speed},
  });
}

void ParticleEmitter::burst(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) emit_one();
}

void ParticleEmitter::process(double dt) {
  const auto step = static_cast<float>(dt);
  // Velocity changes before position, so gravity acts within the same step: from rest, a pull of
  // 10 over 0.1 s gives speed 1 and a move of 0.1.
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += settings_.gravity * step;
    p.position += p.velocity * step;
  }
  // Retiring comes before the births, so the places freed here can be filled in the same step.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= settings_.lifetime; });

  if (emitting_ && settings_.rate > 0.0) {
    // The fraction is carried over: a rate of 20 with dt 0.125 owes 2.5, which makes two particles
    // and leaves 0.5 for the next call.
    owed_ += settings_.rate * dt;
    while (owed_ >= 1.0) {
      owed_ -= 1.0;
      emit_one();
    }
  } else {
    owed_ = 0.0;
  }
  // With emission off, burst() has to come before the next process(), or the empty emitter is
  // already queued to be freed.
  if (free_when_done_ && !emitting_ && particles_.empty()) queue_free();
}

void ParticleEmitter::draw(Renderer& renderer) {
  const ParticleSettings& s = settings_;
  // Untextured particles are small octagons, all sent in one call: a call per particle costs
  // far more than its few pixels.
  const auto& corners = octagon();
  shapes_.clear();
  for (const auto& p : particles_) {
    // A lifetime of zero counts as fully aged, which avoids dividing by it.
    const auto t = static_cast<float>(s.lifetime > 0.0 ? p.age / s.lifetime : 1.0);
    const float size = s.size * lerp(s.scale_from, s.scale_to, t);
    if (size <= 0.0f) continue;
    Color c = s.color;
    if (s.fade) c.a = static_cast<std::uint8_t>(static_cast<float>(c.a) * (1.0f - t));
    if (texture_) {
      // Keeps the picture's proportions: size 6 with a texture of 32 x 16 gives a height of 3.
      const float h = size * static_cast<float>(texture_->height()) /
                      static_cast<float>(std::max(1, texture_->width()));
      renderer.draw_texture(*texture_,
                            {p.position.x - size * 0.5f, p.position.y - h * 0.5f, size, h},
                            std::nullopt, false, c);
    } else {
      const float r = size * 0.5f;
      // A drop of a few units is a square to the eye, and costs a quarter of the octagon.
      if (r < 3.0f) {
        const Vec2 tl = p.position - Vec2{r, r};
        const Vec2 br = p.position + Vec2{r, r};
        const Vec2 tr{br.x, tl.y};
        const Vec2 bl{tl.x, br.y};
        // Two triangles sharing the diagonal from tl to br, 6 vertices against 24 for the octagon.
        shapes_.insert(shapes_.end(), {{tl, c}, {tr, c}, {br, c}, {tl, c}, {br, c}, {bl, c}});
        continue;
      }
      // A fan of triangles around the centre; the remainder joins the last corner to the first.
      for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        shapes_.push_back({p.position, c});
        shapes_.push_back({p.position + a * r, c});
        shapes_.push_back({p.position + b * r, c});
      }
    }
  }
  renderer.fill_triangles(shapes_);
}

}  // namespace engine
