#pragma once

#include <vector>

#include "engine/core/Signal.h"

namespace engine {
class AnimatedSprite;
class Timer;
}  // namespace engine

namespace game {

struct AnimalNeeds;

// The mood emoji over an animal's head: "Hungry", "Happy" or "Unhappy" by its needs, shown for
// display_time, then not again for cooldown_time; never while the board or the produce button
// covers it.
class AnimalMood {
 public:
  // Asset path of the emoji's animation set.
  static constexpr const char* frames = "GUI/Assets/MoodEmoji.anim.json";
  // Seconds.
  static constexpr double display_time = 2.0;
  static constexpr double cooldown_time = 60.0;

  AnimalMood(engine::AnimatedSprite& emoji, engine::Timer& display_timer,
             engine::Timer& cooldown_timer);

  // Each frame, after the needs.
  void update(const AnimalNeeds& needs, bool covered);
  // Hidden at once, free to show again as soon as nothing covers it.
  void reset();
  bool may_show() const { return may_show_; }

 private:
  void display_ended();

  engine::AnimatedSprite& emoji_;
  engine::Timer& display_timer_;
  engine::Timer& cooldown_timer_;
  bool may_show_ = true;
  std::vector<engine::Connection> connections_;
};

}  // namespace game
