#pragma once

#include <cstdint>
#include <memory>

#include "OthersFunction/PickupKeeper.h"
#include "engine/core/Node.h"
#include "engine/physics/Body.h"

namespace engine {
class Sprite;
class TouchArea;
}  // namespace engine

namespace game {

class ResourcesProduce;
class SoundPlayer;

// A produce pickup ("ProducePickup") an animal drops when its produce is collected: a free body
// that jumps up, falls and comes to rest on the tiles or the ground, and waits for a tap that
// puts `quantity` pieces into the feed-and-produce inventory. Kept while it lies
// (PickupKeeper): it comes back where it lay when the farm is entered again.
class ResourcesProduceAbstract final : public engine::Node {
 public:
  // Kilogram-pixels per second, drawn between these for the jump (y grows downward).
  static constexpr float jump_impulse_min = -450.0f;
  static constexpr float jump_impulse_max = -350.0f;
  // Seconds between the collection and the removal.
  static constexpr double removal_delay = 0.2;
  // Decibels of the collect sound.
  static constexpr double collect_db = -2.0;

  ResourcesProduceAbstract();
  ~ResourcesProduceAbstract() override;

  // Set before the pickup enters the level; none: the pickup does nothing.
  std::shared_ptr<ResourcesProduce> statsresources;
  // Pieces one pickup adds.
  std::int64_t quantity = 1;

  // The tap: offers the pieces to the inventory; taken, it shows the pickup message and the
  // pickup leaves 0.2 s later; refused, it says there is no room and stays to be tapped again.
  void add_to_inventory();
  bool collected() const { return collected_; }
  // Its record while it lies; restore() it before it enters to bring back a saved one.
  PickupKeeper& keeper() { return keeper_; }
  const engine::Body& body() const { return body_; }
  engine::Sprite& sprite() const { return *sprite_; }

  // The start step: picture, boxes of its size, the jump, its record; a restored one lies still
  // where its record says.
  void ready() override;
  void process(double dt) override;
  // Its tap area, so scripts can tap it.
  std::optional<engine::Rect> screen_rect() const override;
  std::string class_name() const override { return "ResourcesProduceAbstract"; }

 private:
  engine::Sprite* sprite_;
  engine::TouchArea* tap_area_;
  SoundPlayer* sound_;
  engine::Body body_;
  bool collected_ = false;
  PickupKeeper keeper_{PickupRecord::produce};
};

}  // namespace game
