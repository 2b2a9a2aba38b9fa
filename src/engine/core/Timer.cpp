/*
 * Counts game time down per tick, emitting timeout at most once each.
 */
#include "engine/core/Timer.h"

namespace engine {

void Timer::start(double seconds) {
  left_ = seconds;
  running_ = true;
}

void Timer::ready() {
  if (autostart_) start();
}

void Timer::exit_tree() { running_ = false; }

void Timer::tick(double dt) {
  if (!running_) return;
  left_ -= dt;
  if (left_ > 0.0) return;
  if (one_shot_) {
    running_ = false;
  } else {
    // Carries the overshoot over, so repeats don't drift.
    left_ += wait_time_;
    if (left_ <= 0.0) left_ = wait_time_;
  }
  // Comes last, so a slot's start() or stop() holds.
  timeout.emit();
}

}  // namespace engine
