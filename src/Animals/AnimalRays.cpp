/*
 * Casts short rays against the level's static bodies to tell whether a wall or floor lies ahead of
 * an animal. place() stores start points and reaches relative to the animal, and both queries add
 * the position they are given, so place() must run again when the size or facing changes.
 */
#include "Animals/AnimalRays.h"

#include <cmath>

#include "GameLevel/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void AnimalRays::set_world(engine::PhysicsWorld* world) { world_ = world; }

void AnimalRays::place(engine::Vec2 size, engine::Vec2 middle, engine::Vec2 box, float facing) {
  const float half_w = std::trunc(size.x / 2.0f);
  const float half_h = std::trunc(size.y / 2.0f);
  // A facing of exactly 0 counts as left, so the reach is never zero for a picture with width.
  const float side = facing > 0.0f ? 1.0f : -1.0f;
  wall_from_ = {middle.x + side * half_w, middle.y};
  wall_reach_ = {side * 0.15f * size.x, 0.0f};
  // A tall animal's middle passes over a one-cell step: it looks at foot height too.
  foot_from_ = {wall_from_.x, box.y * 0.5f - foot_ray_height};
  ground_from_ = {middle.x + side * half_w, middle.y + half_h};
  ground_reach_ = {0.0f, 0.05f * size.y};
}

bool AnimalRays::wall_ahead(engine::Vec2 at) const {
  const engine::PhysicsWorld* world = world_.get();
  if (world == nullptr) return false;
  const auto hits = [&](engine::Vec2 start) {
    const engine::Vec2 from = at + start;
    return world
        ->ray_cast(from, from + wall_reach_, {.mask = physics_layers::world, .static_only = true})
        .has_value();
  };
  return hits(wall_from_) || hits(foot_from_);
}

bool AnimalRays::ground_ahead(engine::Vec2 at) const {
  const engine::PhysicsWorld* world = world_.get();
  // With no world the floor counts as present, so no ledge is reported.
  if (world == nullptr) return true;
  const engine::Vec2 from = at + ground_from_;
  return world
      ->ray_cast(from, from + ground_reach_, {.mask = physics_layers::world, .static_only = true})
      .has_value();
}

}  // namespace game
