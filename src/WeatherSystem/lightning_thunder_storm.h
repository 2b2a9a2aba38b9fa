#pragma once

#include <array>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
class Random;
}

namespace game {

class SoundPlayer;

// One bolt: a white polyline bolt_width wide, hidden until a strike shows it.
class LightningBolt final : public engine::Node {
 public:
  static constexpr float bolt_width = 5.0f;

  explicit LightningBolt(std::vector<engine::Vec2> points);

  // In the storm's frame (the screen's, the storm sitting at the origin).
  const std::vector<engine::Vec2>& points() const { return points_; }

  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "LightningBolt"; }

 private:
  std::vector<engine::Vec2> points_;
};

// The white rectangle over the visible screen that a strike flashes at `opacity`.
class ScreenFlash final : public engine::Node {
 public:
  ScreenFlash();

  float opacity = 0.0f;
  engine::Vec2 size;

  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "ScreenFlash"; }
};

// One lightning storm: it makes bolt_variations jittered bolts when built, and when it enters
// the tree strikes once or twice (0.3 to 0.7 s apart) and plays the thunder. A strike shows one
// bolt, flashes the screen at flash_opacity for flash_duration 0.05 s later, and hides the bolt
// 0.1 s after that. Every wait belongs to the storm, so removing it ends them with its sound.
// The controller replaces it with a new one for every strike.
class lightning_thunder_storm final : public engine::Node {
 public:
  static constexpr int bolt_variations = 3;
  static constexpr double flash_duration = 0.1;
  static constexpr float flash_opacity = 0.2f;
  static constexpr int min_segments = 5;
  static constexpr int max_segments = 15;
  static constexpr double min_offset = 10.0;
  static constexpr double max_offset = 30.0;
  static constexpr double sound_db = -6.0;

  // Draws the bolts, the strike count and the strike waits from `random`, which must outlive
  // the storm (the game's own source).
  explicit lightning_thunder_storm(engine::Random& random);

  // A bolt from (300..500, 0) to (300..500, 1600): n segments (min..max_segments), each point
  // the one before it moved by the step towards the end and jittered in x and y by up to j
  // (min..max_offset), so the jitter builds up along the bolt; the last point is the end.
  static std::vector<engine::Vec2> make_bolt(engine::Random& random);

  const std::array<LightningBolt*, bolt_variations>& bolts() const { return bolts_; }
  ScreenFlash& flash() const { return *flash_; }
  SoundPlayer& sound_player() const { return *sound_; }
  // Strikes started so far, and how many this storm makes in all (1 or 2).
  int strikes_started() const { return strikes_started_; }
  int strike_count() const { return strike_count_; }

  void ready() override;
  std::string class_name() const override { return "lightning_thunder_storm"; }

 private:
  void strike();
  void start_flash();

  engine::Random& random_;
  std::array<LightningBolt*, bolt_variations> bolts_{};
  ScreenFlash* flash_;
  SoundPlayer* sound_;
  int strike_count_;
  int strikes_started_ = 0;
  bool started_ = false;
};

}  // namespace game
