#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameLevel/CellPos.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

namespace game {

class PlacingPlants;
class PlantsPlacing;
class SoundPlayer;

enum class GrowthStage {
  SPROUT = 0,
  SEMI_SPROUT = 1,
  LEAFSPROUT = 2,
  SMALL_PLANT = 3,
  MEDIUM_PLANT = 4,
  MATURE_PLANT = 5,
};

// A plant standing on the farm, its origin on the standing point of the cell whose tile carries
// it, its picture `SpritePlants` standing on that point. It grows through the six stages by the
// wall-clock time of the game's clock, also while the game is closed, loses water at a steady
// rate, turns dry when low and dies when it runs out; it shows `WateringButton` when thirsty and
// `HarvestButton` when mature. Every plant is a member of "PlantsGroup" (rain waters it, the
// block placer keeps its distance). It lives as a child of the level's PlantsPlacing, which
// keeps its cell and its record.
class PlantsAbstract final : public engine::Node {
 public:
  static constexpr const char* group = "PlantsGroup";
  static constexpr int stage_count = 6;
  // Below this the watering button shows; watering up to it or over removes it.
  static constexpr double thirst_level = 50.0;
  static constexpr double dry_level = 10.0;
  static constexpr double watering_amount = 100.0;
  // Seconds from the harvest press to the plant leaving the level.
  static constexpr double harvest_removal_delay = 0.2;
  // The harvest button is button_size square; the watering button as wide as the picture.
  static constexpr float button_size = 32.0f;
  static constexpr float watering_button_height = 20.0f;

  explicit PlantsAbstract(std::string name = "PlantsAbstract");
  ~PlantsAbstract() override;

  double max_hydration = 100.0;
  // The level a newly planted seed starts with.
  double hydration = 50.0;
  // Water lost per second of wall-clock time.
  double hydration_decay_rate = 0.001;

  // The seed's definition, shared with the inventory; only read. Set before the plant enters.
  std::shared_ptr<PlacingPlants> statsplants;
  GrowthStage current_stage = GrowthStage::SPROUT;
  bool is_dry = false;
  bool is_dead = false;
  // Unix seconds at which the time of the current stage began; 0 before the start step.
  double planting_time = 0.0;
  // Unix seconds of the last water update or watering; 0 before the start step.
  double last_hydration_time = 0.0;

  // The plant's picture, a child named "SpritePlants"; owned by this node.
  engine::Sprite& SpritePlants() const { return *sprite_; }
  // Its own sound player (the harvest sound).
  SoundPlayer& sound_player() const { return *sound_; }
  // The buttons while they show, else null.
  engine::Button* watering_button() const { return watering_button_.get(); }
  engine::Button* harvest_button() const { return harvest_button_.get(); }
  // Harvested: it leaves the level in harvest_removal_delay seconds.
  bool is_harvested() const { return harvested_; }
  // The cell of its own position; (0, 0) outside a farm level.
  CellPos cell() const;

  // Sets the stage and its look; at MATURE_PLANT also shows the harvest button (the per-frame
  // updates go on: a ripe plant dries as it does while away).
  void set_growth_stage(GrowthStage stage);
  // The picture of the current stage, tinted when dry or dead; nothing without a definition.
  void update_plant_sprite();
  // One stage on; nothing at MATURE_PLANT.
  void advance_growth_stage();
  // Adds water up to max_hydration and writes the record; nothing when dead, being removed or
  // full.
  void water_plant(double amount);
  // The rain's watering: its record's write waits for the storm's coalesced save (see
  // Saveloadmanager::Coalesced) and is not undone when that write is refused.
  void water_by_rain(double amount);
  void show_watering_button();
  void show_harvest_button();
  // Drops one crop pickup, frees the cell, removes the record and the buttons; the plant leaves
  // the level harvest_removal_delay seconds later. Once.
  void harvest();

  // The start step: stamps of a new plant, the stage's look, the catch-up on the time since
  // the stamps.
  void ready() override;
  void process(double dt) override;
  std::string state_text() const override;
  std::string class_name() const override { return "PlantsAbstract"; }

  // The picture and the time of each stage, from the definition.
  static std::array<const std::string*, stage_count> stage_pictures(const PlacingPlants& plants);
  static std::array<std::int64_t, stage_count> stage_times(const PlacingPlants& plants);

 private:
  // Neither dead, leaving the level, nor full.
  bool takes_water() const;
  // The water and its record, the part both waterings share.
  void give_water(double amount);
  // Where the buttons go for the picture shown now, relative to the plant.
  engine::Rect watering_button_rect() const;
  engine::Rect harvest_button_rect() const;
  void _update_real_time_growth();
  void die();
  double now() const;
  PlantsPlacing* placer() const;
  void drop_button(engine::NodeHandle<engine::Button>& button);

  engine::Sprite* sprite_;
  SoundPlayer* sound_;
  engine::NodeHandle<engine::Button> watering_button_;
  engine::NodeHandle<engine::Button> harvest_button_;
  engine::Connection watering_tie_;
  engine::Connection harvest_tie_;
  bool harvested_ = false;
};

}  // namespace game
