#pragma once

#include "engine/core/Node.h"

namespace engine {
class Timer;
}

namespace game {

class SoundPlayer;

// The rain source: from entering the tree it plays the rain loop and makes one `RainDrop` every
// emission_rate seconds at (x, 0) relative to itself, x uniform over the visible width, as its
// own child. Removing it takes its drops, their splashes and its sound with it.
class RainDropEmitting final : public engine::Node {
 public:
  static constexpr double emission_rate = 0.05;
  static constexpr double sound_db = -4.0;

  RainDropEmitting();

  SoundPlayer& sound_player() const { return *sound_; }
  engine::Timer& emission_timer() const { return *timer_; }

  void ready() override;
  // A grey veil over the visible screen: the sky clouds over while it rains.
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "RainDropEmitting"; }

 private:
  void emit_drop();

  engine::Timer* timer_;
  SoundPlayer* sound_;
  engine::Connection tick_tie_;
};

}  // namespace game
