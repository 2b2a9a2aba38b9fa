#pragma once

#include <functional>
#include <optional>

#include "Animals/AnimalRays.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/physics/Body.h"

namespace engine {
class AnimatedSprite;
class PhysicsWorld;
class Timer;
}  // namespace engine

namespace game {

// An animal's body and its walk: a dynamic box of fixed rotation that falls under its own
// gravity, walks and idles by the wander timer, turns at walls and ledges (AnimalRays) and stays
// wholly inside the level's border. It moves the animal node it is made for and plays the
// picture's "Idle" and "Walking".
class AnimalMovement {
 public:
  static constexpr double WANDER_TIME_MIN = 2.0;
  static constexpr double WANDER_TIME_MAX = 5.0;
  static constexpr double IDLE_TIME_MIN = 1.0;
  static constexpr double IDLE_TIME_MAX = 3.0;

  AnimalMovement(engine::Node& animal, engine::AnimatedSprite& sprite, engine::Timer& wander_timer,
                 engine::Vec2 box);

  // Pixels per second for a direction of 1, pixels per second squared.
  double speed = 50.0;
  double gravity = 500.0;
  // Only x is used: -1 left, 1 right, 2 right at double speed, 0 standing.
  engine::Vec2 direction;
  bool is_idling = false;
  bool has_landed = false;
  bool final_position_saved = false;

  // The body and tap boxes, in pixels; set before the body is made.
  void set_box(engine::Vec2 box) { box_ = box; }
  // The body in `world` (none without one), at the animal's position.
  void create_body(engine::PhysicsWorld* world);
  // Called at the step it first stands on the ground, when its position is to be saved.
  std::function<void()> landed;
  // A fixed step: carried towards `carried_to` while held, else the walk.
  void step(double dt, std::optional<engine::Vec2> carried_to);
  // Picks -1, 1 or 2 (one third each) and places the rays.
  void choose_new_direction();
  // Puts the rays on the side the animal faces, by its picture's size.
  void place_rays();
  void restart_wander(double min, double max);
  // Holds still until the next timeout (a press that picks it up).
  void stop_wandering();
  // After a carry: out of the ground and of what it overlaps, wandering again.
  void settle_after_drop(float push);

  // `p` moved so that the body stays wholly inside the level's border.
  engine::Vec2 held_inside(engine::Vec2 p) const;
  // Out of the solid cells it stands in, onto the surface above.
  void lift_out_of_ground();
  void sync_from_body();
  void move_to(engine::Vec2 p);
  bool on_ground() const { return body_.on_ground(); }
  engine::Vec2 box() const { return box_; }
  // The picture's size in whole pixels (its current frame); zero without one.
  engine::Vec2 picture_size() const;

 private:
  // Walks on, turns or idles a while.
  void wander_timeout();

  engine::Node& animal_;
  engine::AnimatedSprite& sprite_;
  engine::Timer& wander_timer_;
  engine::Vec2 box_;
  engine::Body body_;
  // The speed the animal means to move at; held apart from the body's while it idles.
  engine::Vec2 velocity_;
  bool moved_last_step_ = false;
  // Where the last walking step started.
  float step_from_x_ = 0.0f;
  AnimalRays rays_;
  engine::Connection wander_tie_;
};

}  // namespace game
