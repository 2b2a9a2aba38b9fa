/*
 * Moves an animal's physics body by walking, idling, carrying and dropping, and keeps the node at
 * the body's position. The wander timer only changes direction and is_idling; step() reads them on
 * each fixed step and turns them into a velocity and an animation. A carry replaces the walk for
 * as long as step() is given a target, with stop_wandering() before it and settle_after_drop()
 * after it. Whatever changes the direction of a walking animal must also call place_rays(), since
 * the wall and ledge tests look to the side the rays were last placed on.
 */
#include "Animals/AnimalMovement.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "GameLevel/PhysicsLayers.h"
#include "GameLevel/WallBody.h"
#include "GameLevel/map_level.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/tilemap/TileMap.h"

namespace game {

AnimalMovement::AnimalMovement(engine::Node& animal, engine::AnimatedSprite& sprite,
                               engine::Timer& wander_timer, engine::Vec2 box)
    : animal_(animal), sprite_(sprite), wander_timer_(wander_timer), box_(box) {
  wander_tie_ = wander_timer_.timeout.connect([this] { wander_timeout(); });
}

engine::Vec2 AnimalMovement::picture_size() const {
  const auto texture = sprite_.frame_texture();
  if (!texture) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void AnimalMovement::create_body(engine::PhysicsWorld* world) {
  rays_.set_world(world);
  if (world == nullptr) return;
  body_ = world->create_body({.type = engine::BodyType::Dynamic,
                              .position = animal_.global_position(),
                              .fixed_rotation = true,
                              .gravity_scale = 0.0f,
                              .owner = &animal_,
                              .crowd = true});
  body_.add_box(box_, {},
                {.friction = 0.0f,
                 .category = physics_layers::animals,
                 .mask = physics_layers::world | physics_layers::feed_touch});
}

void AnimalMovement::restart_wander(double min, double max) {
  const double wait = Game::of(animal_).random().randf_range(min, max);
  wander_timer_.set_wait_time(wait);
  wander_timer_.start(wait);
}

void AnimalMovement::choose_new_direction() {
  engine::Random& random = Game::of(animal_).random();
  // Truncation sends everything between -1 and 1 to 0, two thirds of the range, and the coin toss
  // splits that into -1 or 2; the last third gives 1. So 1.6 becomes 1, while -0.4 becomes 0 and
  // then -1 or 2.
  double x = std::trunc(random.randf_range(-1.0, 2.0));
  if (x == 0.0) x = random.randf() > 0.5 ? -1.0 : 2.0;
  direction.x = static_cast<float>(x);
  place_rays();
}

void AnimalMovement::wander_timeout() {
  if (is_idling) {
    choose_new_direction();
    restart_wander(WANDER_TIME_MIN, WANDER_TIME_MAX);
    is_idling = false;
    return;
  }
  // A walking animal walks on in a new direction about six times in ten and idles otherwise; an
  // idling one always walks next.
  if (Game::of(animal_).random().randf() > 0.4) {
    choose_new_direction();
    restart_wander(WANDER_TIME_MIN, WANDER_TIME_MAX);
  } else {
    is_idling = true;
    direction.x = 0.0f;
    sprite_.play("Idle");
    restart_wander(IDLE_TIME_MIN, IDLE_TIME_MAX);
  }
}

void AnimalMovement::stop_wandering() {
  wander_timer_.stop();
  // step() returns early for an idling animal, before it looks at the carry, so a flag left set
  // would keep the animal from following the pointer.
  is_idling = false;
  sprite_.play("Idle");
}

void AnimalMovement::settle_after_drop(float push) {
  // Lifting comes first, so the overlaps are those left at the new place. The push follows the
  // normal of the first one only.
  lift_out_of_ground();
  const auto overlaps = body_.overlaps(physics_layers::world);
  if (!overlaps.empty()) move_to(animal_.global_position() + overlaps.front().normal * push);
  restart_wander(WANDER_TIME_MIN, WANDER_TIME_MAX);
  place_rays();
}

void AnimalMovement::place_rays() {
  const engine::Vec2 size = picture_size();
  if (size.x <= 0.0f || size.y <= 0.0f) {
    if (animal_.is_inside_tree())
      Game::of(animal_).console().print("Error: the animal " + animal_.name() +
                                        " has no picture to place its rays by.");
    return;
  }
  // From the picture's middle, which stands on the body's bottom edge.
  rays_.place(size, sprite_.position(), box_, direction.x);
}

engine::Vec2 AnimalMovement::held_inside(engine::Vec2 p) const {
  const FarmLevelContext* level = map_level::find_context(animal_);
  if (level == nullptr || !level->wall) return p;
  const engine::Rect room = level->wall().inside();
  const engine::Vec2 half = box_ * 0.5f;
  // In a room smaller than the box the lower bound would exceed the upper one, which std::clamp
  // does not allow.
  if (room.w < box_.x || room.h < box_.y) return p;
  return {std::clamp(p.x, room.x + half.x, room.x + room.w - half.x),
          std::clamp(p.y, room.y + half.y, room.y + room.h - half.y)};
}

void AnimalMovement::lift_out_of_ground() {
  const FarmLevelContext* level = map_level::find_context(animal_);
  if (level == nullptr || !level->tile_map) return;
  const engine::TileMap& map = level->tile_map();
  const engine::Vec2 at = animal_.global_position();
  // The highest solid cell its middle column reaches into; a pixel in from each edge, so that
  // standing on a surface or touching a ceiling is not being in it.
  const engine::Cell top = map.cell_at({at.x, at.y - box_.y * 0.5f + 1.0f});
  engine::Cell cell = map.cell_at({at.x, at.y + box_.y * 0.5f - 1.0f});
  std::optional<int> highest;
  // The rows run from the feet upwards, so the last solid one found is the highest.
  for (int row = cell.y; row >= top.y; --row)
    if (map.is_solid({cell.x, row})) highest = row;
  if (!highest) return;
  cell.y = *highest;
  while (map.is_solid({cell.x, cell.y - 1})) --cell.y;
  // The top edge of the cell, on which the box is then stood: a cell centre at y 104 with 16-pixel
  // tiles gives 96, and a box 20 high gets its centre at 86.
  const float surface = map.cell_center(cell).y - static_cast<float>(map.tile_height()) * 0.5f;
  move_to(held_inside({at.x, surface - box_.y * 0.5f}));
}

void AnimalMovement::sync_from_body() {
  if (body_.valid()) animal_.set_global_position(body_.position());
}

void AnimalMovement::move_to(engine::Vec2 p) {
  animal_.set_global_position(p);
  body_.set_position(p);
}

void AnimalMovement::step(double dt, std::optional<engine::Vec2> carried_to) {
  sync_from_body();
  // Stopped short by something the rays pass over (a ledge at head height): a wall all the same.
  const bool held_back = moved_last_step_ && velocity_.x != 0.0f &&
                         std::abs(animal_.global_position().x - step_from_x_) <
                             0.1f * std::abs(velocity_.x) * static_cast<float>(dt);
  // Read back only after held_back has used the intended speed: at 50 pixels per second and a step
  // of 0.02 s the animal should cover 1 pixel, and less than 0.1 counts as blocked. Reading first
  // would lose that speed when a wall has stopped the body.
  if (moved_last_step_) velocity_ = body_.velocity();
  moved_last_step_ = false;
  velocity_.y += static_cast<float>(gravity * dt);
  if (is_idling) {
    velocity_.x = 0.0f;
    body_.set_velocity({});
    return;
  }
  if (carried_to) {
    const engine::Vec2 target = held_inside(*carried_to);
    const engine::Vec2 way = target - animal_.global_position();
    const auto hit = body_.cast(way, physics_layers::world);
    // Stops at the first world contact on the way: a hit at fraction 0.25 of a 40-pixel way moves
    // it 10 pixels.
    move_to(hit ? animal_.global_position() + way * hit->fraction : target);
    velocity_ = {};
    body_.set_velocity({});
    return;
  }
  if (!final_position_saved && on_ground()) {
    has_landed = true;
    // Set before the callback and tested above, so landed runs once, at the first ground contact.
    final_position_saved = true;
    if (landed) landed();
  }
  const engine::Vec2 at = animal_.global_position();
  // Turning needs ground underfoot; in the air there is no ground ahead either, and the animal
  // would turn about at every step.
  if (on_ground() && (held_back || rays_.wall_ahead(at) || !rays_.ground_ahead(at))) {
    direction.x = -direction.x;
    place_rays();
  }
  velocity_.x = static_cast<float>(direction.x * speed);
  // The unflipped picture faces left. A direction of 0 leaves the last facing as it is.
  if (direction.x > 0.0f) sprite_.set_flip_h(true);
  if (direction.x < 0.0f) sprite_.set_flip_h(false);
  sprite_.play(direction.x == 0.0f ? "Idle" : "Walking");
  body_.set_velocity(velocity_);
  step_from_x_ = animal_.global_position().x;
  moved_last_step_ = true;
}

}  // namespace game
