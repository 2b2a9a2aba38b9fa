#pragma once

#include "engine/core/Node.h"

namespace engine {
class PhysicsWorld;
}  // namespace engine

namespace game {

// What an animal sees ahead as it walks: a wall ray at its middle and one at foot height, and a
// ray down past its front edge. Positions are relative to the animal. The rays want the level's
// still world only: the crowd of animals and feed they cross is never walked.
class AnimalRays {
 public:
  // The foot ray's height over the bottom of the body, in pixels: under a one-cell step.
  static constexpr float foot_ray_height = 4.0f;

  // Found once: the rays ask for it twice a step. Null, and no wall is ever ahead.
  void set_world(engine::PhysicsWorld* world);
  // On the side of `facing` (its sign), by the picture's `size` with its middle at `middle`,
  // for a body of `box`.
  void place(engine::Vec2 size, engine::Vec2 middle, engine::Vec2 box, float facing);
  // For an animal at `at`, in level pixels.
  bool wall_ahead(engine::Vec2 at) const;
  bool ground_ahead(engine::Vec2 at) const;

 private:
  engine::NodeHandle<engine::PhysicsWorld> world_;
  engine::Vec2 wall_from_;
  engine::Vec2 wall_reach_;
  engine::Vec2 foot_from_;
  engine::Vec2 ground_from_;
  engine::Vec2 ground_reach_;
};

}  // namespace game
