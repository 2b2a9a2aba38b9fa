#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "OthersFunction/PickupKeeper.h"
#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"

namespace game {

class PlacingPlants;
class SoundPlayer;

// The crop pickup a harvest drops (node "CropPickup"), a child of the level's PlantsPlacing: a
// free body that jumps up from the plant, falls, comes to rest on the tiles or the ground and
// waits for a tap, which puts the crop with its weight into the plant inventory. The node's
// position follows the body's centre. Kept while it lies (PickupKeeper): it comes back where it
// lay when the farm is entered again.
class CropsAbstract final : public engine::Node {
 public:
  static constexpr const char* node_name = "CropPickup";
  // Seconds from the collection to the pickup leaving the level.
  static constexpr double removal_delay = 0.2;
  // Range of the upward impulse (kilogram-pixels per second; y grows downward).
  static constexpr double jump_from = -450.0;
  static constexpr double jump_to = -350.0;
  // Every pickup weighs this much, whatever its picture's size, so the impulse is its speed.
  static constexpr float mass_kg = 1.0f;
  // Seconds of one pulse of the glow under its picture.
  static constexpr double glow_period = 1.4;

  CropsAbstract();
  ~CropsAbstract() override;

  // The harvested crop's definition ("HarvestCrops"); set before the pickup enters the level.
  std::shared_ptr<PlacingPlants> statscrops;
  // Grams, drawn when it enters the level.
  std::int64_t weight = 0;

  engine::Sprite& SpriteCrops() const { return *sprite_; }
  SoundPlayer& sound_player() const { return *sound_; }
  // Its body while it has one (inside a level with a physics world).
  const engine::Body& body() const { return body_; }
  bool is_collected() const { return collected_; }
  // Its record while it lies; restore() it before it enters to bring back a saved one.
  PickupKeeper& keeper() { return keeper_; }
  // True for a pointer at `p` inside the tap area.
  bool tap_area_has_point(engine::Vec2 p) const;

  // The collection: the crop goes into the plant inventory, or, without room there, stays
  // where it lies with a note saying so.
  void add_to_inventory();

  // The start step: picture, both boxes, the weight, the jump, its record. The harvest puts the
  // pickup's origin on the plant's position; it starts standing there, its centre half its
  // height above. A restored one keeps its weight and lies still where its record says.
  void ready() override;
  void process(double dt) override;
  bool unhandled_input(const engine::InputEvent& event) override;
  void draw(engine::Renderer& renderer) override;
  // The tap area, for scripts.
  std::optional<engine::Rect> screen_rect() const override;
  std::string class_name() const override { return "CropsAbstract"; }

 private:
  engine::Sprite* sprite_;
  SoundPlayer* sound_;
  engine::Body body_;
  // Half the picture's size: both boxes, the physics one and the tap one.
  engine::Vec2 half_extents_;
  bool collected_ = false;
  PickupKeeper keeper_{PickupRecord::crop};
};

}  // namespace game
