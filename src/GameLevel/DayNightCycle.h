#pragma once

#include <numbers>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/render/Gradient.h"

namespace game {

// Tints the farm's world by the local time of day, read from the game's clock every frame, and
// tells listeners when the minute number changes. The tint is the level's gradient (midnight at
// 0, noon at 1) at v = (1 - cos(2 pi m / 1440)) / 2 for the minute of the day m; it multiplies
// the world layer only, never the interface. Named "DayNightCycle"; it must come before the
// decorations in the level, so that they read the hour it has already read.
class DayNightCycle final : public engine::Node {
 public:
  static constexpr int MINUTE_PER_DAY = 1440;
  static constexpr int MINUTE_PER_HOUR = 60;
  // Radians one minute of the day advances the cycle.
  static constexpr double INGAME_TO_REAL_TIME_DURATION = 2.0 * std::numbers::pi / MINUTE_PER_DAY;
  // The level file's property that holds the gradient (see engine::Gradient::parse).
  static constexpr const char* gradient_property = "day_night_gradient";

  // `gradient_text` as the level file gives it. Without one the farm stays in plain daylight; a
  // faulty one does too, and the console says so when the cycle starts.
  explicit DayNightCycle(std::string gradient_text);

  engine::Gradient gradients;

  int current_hour() const { return current_hour_; }
  int current_minute() const { return current_minute_; }
  // The cycle angle in radians: the minute of the day times INGAME_TO_REAL_TIME_DURATION.
  double time() const { return time_; }
  // The minute of the last notification; -1 before the first.
  int past_minute() const { return past_minute_; }
  // The colour the world is multiplied by, as last set.
  engine::Color tint() const { return tint_; }

  // day (always 0), hour, minutes: sent when the minute or the hour differs from the last one
  // sent (a clock jump of whole hours keeps the minute).
  engine::Signal<int, int, int> time_tick;

  // Reads the clock, sets the world tint and sends time_tick on a new minute or hour.
  void recalculate_time();

  void ready() override;
  void process(double dt) override;
  // Gives the next screen back its untinted world.
  void exit_tree() override;
  // "18:05 tint #e8946a": the time of day as read and the tint.
  std::string state_text() const override;
  std::string class_name() const override { return "DayNightCycle"; }

 private:
  std::string gradient_problem_;
  int current_hour_ = 0;
  int current_minute_ = 0;
  double time_ = 0.0;
  int past_minute_ = -1;
  int past_hour_ = -1;
  engine::Color tint_{};
};

}  // namespace game
