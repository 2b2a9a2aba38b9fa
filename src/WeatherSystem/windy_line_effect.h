#pragma once

#include <cstdint>

#include "engine/core/Node.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class SoundPlayer;

// The wind: thin wavy lines that blow across the farm from the left, born by a particle
// emitter (within its budget) and drawn here as streaks along their flight, and the cold wind
// loop, which plays from entering the tree until the effect is removed.
class windy_line_effect final : public engine::Node {
 public:
  static constexpr double sound_db = -4.0;

  explicit windy_line_effect(std::uint64_t seed);

  engine::ParticleEmitter& lines() const { return *lines_; }
  SoundPlayer& sound_player() const { return *sound_; }

  void ready() override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "windy_line_effect"; }

 private:
  engine::ParticleEmitter* lines_;
  SoundPlayer* sound_;
};

}  // namespace game
