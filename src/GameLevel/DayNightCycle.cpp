/*
 * Turns the clock's hour and minute into a world tint. The gradient is parsed on construction, but
 * a parse problem is held until ready(), when the node can reach the console. ready() and
 * process() then share one recalculation, and leaving the tree resets the tint, which the tree
 * holds.
 */
#include "GameLevel/DayNightCycle.h"

#include <cmath>
#include <cstdio>

#include "Game.h"
#include "engine/core/SceneTree.h"

namespace game {

DayNightCycle::DayNightCycle(std::string gradient_text) : Node("DayNightCycle") {
  // A level without a gradient keeps its daylight; only a faulty one is worth a line.
  if (gradient_text.empty()) return;
  if (auto parsed = engine::Gradient::parse(gradient_text, gradient_problem_))
    gradients = std::move(*parsed);
}

void DayNightCycle::ready() {
  if (!gradient_problem_.empty())
    Game::of(*this).console().print("The level's " + std::string(gradient_property) + " is " +
                                    "unreadable (" + gradient_problem_ +
                                    "); the farm stays in daylight.");
  recalculate_time();
}

void DayNightCycle::process(double /*dt*/) { recalculate_time(); }

void DayNightCycle::exit_tree() { tree()->set_world_tint(engine::Color{}); }

void DayNightCycle::recalculate_time() {
  const engine::DateTime now = Game::of(*this).clock().local_datetime();
  current_hour_ = now.hour;
  current_minute_ = now.minute;
  const int m = current_hour_ * MINUTE_PER_HOUR + current_minute_;
  time_ = m * INGAME_TO_REAL_TIME_DURATION;
  // The quarter-turn shift puts the sine's low at midnight: 00:00 gives 0, 06:00 and 18:00 both
  // give 0.5 and so share a colour, and 12:00 gives 1.
  const double v = (std::sin(time_ - std::numbers::pi / 2.0) + 1.0) / 2.0;
  tint_ = gradients.sample(static_cast<float>(v));
  tree()->set_world_tint(tint_);
  // The initial -1 values match no clock reading, so the first call sends too. The pair is stored
  // before the emit, so a listener calling back within the same minute sends nothing again.
  if (current_minute_ != past_minute_ || current_hour_ != past_hour_) {
    past_minute_ = current_minute_;
    past_hour_ = current_hour_;
    time_tick.emit(0, current_hour_, current_minute_);
  }
}

std::string DayNightCycle::state_text() const {
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02d:%02d", current_hour_, current_minute_);
  return std::string(clock) + " tint " + engine::color_text(tint_);
}

}  // namespace game
