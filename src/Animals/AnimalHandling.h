#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Node.h"

namespace engine {
class TouchArea;
}  // namespace engine

namespace game {

class AnimalAbstract;

// The player's hold on an animal: a press on its tap area carries it (one animal at a time,
// by the placer's drag lock) and a short one is a tap. A sold animal, or one under a use mode
// that holds animals, answers no press.
class AnimalHandling {
 public:
  // The smallest tap area, in pixels: a small animal is still met by a fingertip.
  static constexpr engine::Vec2 min_tap_box{48.0f, 48.0f};
  // How far a drop moves an animal out of what it overlaps, in pixels.
  static constexpr float drop_push = 5.0f;

  AnimalHandling(AnimalAbstract& animal, engine::TouchArea& tap_area);

  // A press shorter than this (seconds) is a tap.
  double drag_threshold = 0.5;
  // Seconds on the game's tick counter at the last press.
  double drag_start_time = 0.0;
  bool is_dragging = false;
  engine::Vec2 drag_offset;
  bool just_dropped = false;
  // A completed short press.
  std::function<void()> tapped;

  // The tap area over a body of `box` whose picture's middle is at `middle`.
  void fit_tap_area(engine::Vec2 box, engine::Vec2 middle);
  // Where the pointer pulls a carried animal this step; none while it is not carried.
  std::optional<engine::Vec2> carried_to() const;
  // Ends a carry and frees the drag lock if this animal holds it.
  void let_go();
  // True while a use mode that blocks animals is on (tiles, plants, resources, animals).
  bool input_blocked() const;

 private:
  bool on_pointer(const engine::PointerEvent& p);
  void press(engine::Vec2 at);
  void drop();

  AnimalAbstract& animal_;
  engine::TouchArea& tap_area_;
  std::int64_t drag_start_ms_ = 0;
  bool holds_press_ = false;
};

}  // namespace game
