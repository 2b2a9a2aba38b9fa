#pragma once

#include <optional>

#include "engine/core/Node.h"

namespace engine {
class Random;
}

namespace game {

// One rain drop, a child of the rain source. It falls at fall_speed on the fixed steps and
// splashes each time it starts to overlap the solid tiles of a "TileMapGroup" member: a
// `RainDropSplash` beside it, and watering_amount for every plant within watering_radius of
// its position. It falls on through the tiles (and splashes again on the next ones it enters)
// and leaves once below the visible screen.
class RainDrop final : public engine::Node {
 public:
  static constexpr double fall_speed = 800.0;
  static constexpr double min_scale = 0.7;
  static constexpr double max_scale = 1.3;
  static constexpr double watering_radius = 20.0;
  static constexpr double watering_amount = 10.0;
  // Seconds the waterings' save waits, to be made once: a kill loses at most that much rain.
  static constexpr double save_delay = 10.0;
  // The streak at scale 1, logical units; the drop's position is its middle.
  static constexpr float width = 3.0f;
  static constexpr float length = 26.0f;

  // The scale is drawn from `random` here, uniform in [min_scale, max_scale].
  explicit RainDrop(engine::Random& random);

  double scale() const { return scale_; }
  // True while the drop lies over solid tiles.
  bool over_tiles() const { return over_tiles_; }
  // Splashes so far (tests).
  int splash_count() const { return splashes_; }

  void physics_process(double dt) override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "RainDrop"; }

 private:
  // The height where the drop's box meets the solid tiles it overlaps (the top of the first such
  // cell, or the box's own top inside one), none when it overlaps none.
  std::optional<float> tiles_met() const;
  void splash(float surface_y);

  double scale_;
  bool over_tiles_ = false;
  int splashes_ = 0;
};

}  // namespace game
