/*
 * Carries a piece of feed from its placing to its end, eaten or timed out. ready() starts the
 * despawn timer and builds the body, whose position the node then copies. physics_process() adds
 * gravity by hand until the first ground contact, then holds the feed still and saves its record
 * once. Contacts lead to touched_by() and the timer to remove_feed(); both drop the record before
 * leave(), whose removed_ flag shuts out a second ending.
 */
#include "ResourcesProduce/FoodFedAbstract.h"

#include <algorithm>
#include <cstdio>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingAnimal.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "Game.h"
#include "GameLevel/PhysicsLayers.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/FeedsPlacing.h"
#include "engine/core/Console.h"
#include "engine/core/Timer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

// Tells the touch area's shape apart from the body's in contact events.
constexpr int touch_tag = 1;

}  // namespace

FoodFedAbstract::FoodFedAbstract() : Node("FoodFedAbstract") {
  sprite_ = &add<engine::Sprite>("Picture");
  despawn_timer_ = &add<engine::Timer>("DespawnTimer", despawn_time, true);
  despawned_ = despawn_timer_->timeout.connect([this] { remove_feed(); });
}

FoodFedAbstract::~FoodFedAbstract() = default;

double FoodFedAbstract::lifetime_left() const {
  // With a lifetime of 20 placed at 1000, the time 1012 leaves 8, 1030 gives -10 and so 0, and 990
  // gives 30, cut to 20. std::clamp needs despawn_time to be at least 0.
  const double now = Game::of(*this).clock().unix_time();
  // A clock set back puts the placing in the future: the feed keeps its whole lifetime, no more.
  return std::clamp(despawn_time - (now - placed_time), 0.0, despawn_time);
}

void FoodFedAbstract::start_despawn_timer() {
  const double left = lifetime_left();
  if (left > 0.0) despawn_timer_->start(left);
}

void FoodFedAbstract::ready() {
  Game& game = Game::of(*this);
  // Must come before the timer starts: a stamp of 0 would make the feed's age the whole Unix time
  // and leave no lifetime. A restored feed keeps its stamp, so time spent away counts.
  if (placed_time == 0.0) placed_time = game.clock().unix_time();
  start_despawn_timer();
  if (statsfeed && !statsfeed->producing_item_texture.empty())
    sprite_->set_texture(game.renderer().texture(statsfeed->producing_item_texture));
  const engine::Vec2 size = sprite_->draw_size();
  // Settled before the body is built, because both boxes below take this size; an empty picture
  // size keeps template_box.
  if (size.x > 0.0f && size.y > 0.0f) box_ = size;
  // Running the start step again keeps the existing body and its one contact connection.
  if (body_.valid()) return;
  engine::PhysicsWorld* world = map_level::world_of(*this);
  if (world == nullptr) return;
  body_ = world->create_body({.type = engine::BodyType::Dynamic,
                              .position = global_position(),
                              .fixed_rotation = true,
                              .gravity_scale = 0.0f,
                              .owner = this,
                              .crowd = true});
  body_.add_box(
      box_, {},
      {.friction = 0.0f, .category = physics_layers::feeds, .mask = physics_layers::world});
  // Same size as the solid box, but a sensor of density 0: it reports animals without pushing them
  // or adding mass.
  body_.add_box(box_, {},
                {.density = 0.0f,
                 .sensor = true,
                 .category = physics_layers::feed_touch,
                 .mask = physics_layers::animals,
                 .tag = touch_tag});
  touched_ = body_.contact_began().connect([this](const engine::ContactEvent& e) {
    // Both boxes report through the body's one signal, so contacts of the solid box are filtered
    // out here.
    if (e.tag != touch_tag || !e.sensor) return;
    if (auto* animal = dynamic_cast<AnimalAbstract*>(e.other.get())) touched_by(*animal);
  });
}

// Any part of its box resting on a tile counts, even a corner over the edge of a step.
bool FoodFedAbstract::on_ground() const { return body_.on_ground(); }

void FoodFedAbstract::sync_from_body() {
  if (body_.valid()) set_global_position(body_.position());
}

void FoodFedAbstract::physics_process(double dt) {
  if (!body_.valid() || removed_) return;
  sync_from_body();
  // One contact is enough: nothing here clears the flag again, so losing the ground later does not
  // restart the fall.
  if (!feed_has_landed && on_ground()) feed_has_landed = true;
  if (feed_has_landed) {
    // No more gravity: it lies where it landed, whatever happens under it.
    body_.set_velocity({});
    // Separate from feed_has_landed because this branch runs on every later step, while the record
    // is to be written once.
    if (!final_position_saved) {
      final_position_saved = true;
      if (const FarmLevelContext* level = map_level::find_context(*this);
          level != nullptr && level->feeds_placing)
        level->feeds_placing().save_feed_data(this);
    }
    return;
  }
  engine::Vec2 velocity = body_.velocity();
  // At a step of 0.02 s this adds 20 pixels per second; the sideways speed is left as it is.
  velocity.y += static_cast<float>(GRAVITY * dt);
  body_.set_velocity(velocity);
}

void FoodFedAbstract::process(double /*dt*/) { sync_from_body(); }

void FoodFedAbstract::touched_by(AnimalAbstract& animal) {
  // queue_free() does not remove the node at once, so without the removed_ test a second animal
  // could still eat the same feed.
  if (removed_ || animal.is_sold() || !animal.animalstats) return;
  if (!ResourcesProduce::is_eaten_by(feedtype, animal.animalstats->type)) return;
  Game& game = Game::of(*this);
  if (animal.needs.hunger <= 0.0) {
    game.console().print("Animal is not hungry, no feeding.");
    return;
  }
  // The animal's record and the feed's going reach the save together, or neither does and the
  // feed stays for the next animal.
  FileTransaction transaction(game);
  // The needs are copied before feed() changes them, and the animal is held by a handle, so one
  // that is gone by then is skipped.
  transaction.on_refused(
      [eater = engine::NodeHandle<AnimalAbstract>(&animal), needs = animal.needs] {
        if (AnimalAbstract* a = eater.get()) a->needs = needs;
      });
  animal.feed();
  forget_record();
  // On a refused write removed_ stays false and the despawn timer keeps running.
  if (!transaction.commit()) return;
  leave();
}

void FoodFedAbstract::remove_feed() {
  if (removed_) return;
  forget_record();
  leave();
}

void FoodFedAbstract::forget_record() {
  Game& game = Game::of(*this);
  // The record is looked up under the farm that is current at this moment, so this must run while
  // the feed's own farm still is.
  game.saveloadmanager().remove_feed_data(game.get_global().farm_id, food_unique_id);
}

void FoodFedAbstract::leave() {
  // Flag first, then the timer, so neither a contact nor a timeout can end the feed again before
  // it is freed.
  removed_ = true;
  despawn_timer_->stop();
  queue_free();
  Game::of(*this).console().print("Feed removed: " + food_unique_id);
}

std::optional<engine::Rect> FoodFedAbstract::screen_rect() const {
  const engine::Vec2 p = global_position();
  // The position is the box's centre: a 24 by 24 box at (100, 50) gives a corner at (88, 38).
  return engine::Rect{p.x - box_.x * 0.5f, p.y - box_.y * 0.5f, box_.x, box_.y};
}

std::string FoodFedAbstract::state_text() const {
  char text[64];
  std::snprintf(text, sizeof text, "time_left %.2f landed %s", despawn_timer_->time_left(),
                feed_has_landed ? "yes" : "no");
  // The type is appended outside the fixed buffer, since its length has no bound.
  return std::string(text) + " type " + (feedtype.empty() ? "none" : feedtype);
}

}  // namespace game
