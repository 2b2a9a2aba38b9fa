#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/physics/Body.h"

namespace engine {
class Sprite;
class Timer;
}  // namespace engine

namespace game {

class AnimalAbstract;
class ResourcesProduce;

// A piece of feed put down on the farm, a child of the feed placer named by its food_unique_id.
// Its body is a box of fixed rotation that falls under its own gravity and slides along what it
// meets until it stands on a tile or the ground; from then on it lies still for good, also when
// the ground under it is taken away, and its landing saves its record once. A touch area of the
// picture's size reports animals that begin to overlap it: the first hungry animal whose type
// eats its feedtype eats it. Uneaten, it goes with its record when its despawn timer runs out.
// Main loop only; its record goes through the level's feed placer.
class FoodFedAbstract final : public engine::Node {
 public:
  // Pixels per second squared.
  static constexpr double GRAVITY = 1000.0;
  // Seconds.
  static constexpr double default_despawn_time = 20.0;
  // The boxes of a feed whose definition names no picture.
  static constexpr engine::Vec2 template_box{24.0f, 24.0f};

  FoodFedAbstract();
  ~FoodFedAbstract() override;

  // Set by the placer before the feed enters the level; shared with the registry.
  std::shared_ptr<ResourcesProduce> statsfeed;
  // Which animals eat it: the definition's for feed put down, the record's for restored feed.
  std::string feedtype;
  std::string food_unique_id;
  // Seconds of the whole lifetime, counted from placed_time.
  double despawn_time = default_despawn_time;
  // Unix seconds of the first putting down; 0 until the feed first starts, which sets it to now.
  double placed_time = 0.0;
  bool feed_has_landed = false;
  bool final_position_saved = false;

  // Seconds of the lifetime left at this wall-clock moment, 0 once it is over, never more than
  // despawn_time.
  double lifetime_left() const;
  // Starts the despawn timer with the lifetime left, if that is above 0.
  void start_despawn_timer();
  // Takes the feed's record out of the save and the feed off the farm.
  void remove_feed();
  // An animal began to overlap the touch area: a hungry one of a type that eats this feed eats
  // it (hunger 0, its record and the feed's going saved together); a sated one leaves it.
  void touched_by(AnimalAbstract& animal);

  // Set once the feed was eaten or its time ran out: it then saves nothing and feeds no one.
  bool is_removed() const { return removed_; }
  engine::Vec2 box() const { return box_; }
  const engine::Body& body() const { return body_; }
  engine::Sprite& sprite() const { return *sprite_; }
  engine::Timer& despawn_timer() const { return *despawn_timer_; }

  // The start step: placing time, despawn timer, picture, boxes and body.
  void ready() override;
  void physics_process(double dt) override;
  void process(double dt) override;
  // Its box, so scripts can find where it lies.
  std::optional<engine::Rect> screen_rect() const override;
  // "time_left 12.34 landed yes type Coops Feed".
  std::string state_text() const override;
  std::string class_name() const override { return "FoodFedAbstract"; }

 private:
  bool on_ground() const;
  void sync_from_body();
  void forget_record();
  void leave();

  engine::Vec2 box_ = template_box;
  engine::Body body_;
  engine::Sprite* sprite_;
  engine::Timer* despawn_timer_;
  engine::Connection despawned_;
  engine::Connection touched_;
  bool removed_ = false;
};

}  // namespace game
