#pragma once

#include <cstdint>

#include "engine/render/ParticleEmitter.h"

namespace game {

// A one-shot burst of water where a drop met the tiles; it removes itself its particles'
// lifetime plus timer_delay seconds after it entered the tree.
class RainDropSplash final : public engine::ParticleEmitter {
 public:
  static constexpr double timer_delay = 1.5;
  static constexpr std::size_t burst_count = 8;

  explicit RainDropSplash(std::uint64_t seed);

  void ready() override;
  std::string class_name() const override { return "RainDropSplash"; }

 private:
  bool started_ = false;
};

}  // namespace game
