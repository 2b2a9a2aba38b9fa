#pragma once

#include <cstdint>

namespace game {

// An animal's inner clock: hunger, happiness, age in days and the production cycle, all in
// wall-clock time (Unix seconds). Plain values and rules; the animal runs them every frame and
// the animal placer applies the time-away rules to a restored animal.
struct AnimalNeeds {
  static constexpr double MAX_HUNGER = 100.0;
  static constexpr double MAX_HAPPINESS = 100.0;
  // Per second.
  static constexpr double HUNGER_INCREASE_RATE = 0.00231;
  static constexpr double HAPPINESS_DECREASE_RATE = 0.000463;
  // Production needs this age and happiness; it stops below the second threshold.
  static constexpr std::int64_t production_day_age = 6;
  static constexpr double production_happiness = 60.0;
  static constexpr double production_stop_happiness = 50.0;
  // At this happiness or more a collection gives the large produce.
  static constexpr double large_produce_happiness = 70.0;

  double hunger = 0.0;
  double happiness = 20.0;
  std::int64_t day_age = 0;
  // Unix seconds: the start of the day being counted.
  double last_age_update_time = 0.0;
  double SECONDS_IN_A_DAY = 86400.0;
  // Seconds between two productions.
  double production_interval = 43200.0;
  // Unix seconds of the last collection; 0 before the first.
  double last_production_time = 0.0;
  bool is_production_enabled = false;

  bool qualifies_for_production() const {
    return day_age >= production_day_age && happiness >= production_happiness;
  }
  bool gives_large_produce() const { return happiness >= large_produce_happiness; }

  // The frame steps, in this order. Ageing: every whole SECONDS_IN_A_DAY since
  // last_age_update_time is a day more, the start moving on by those days.
  void age(double now);
  // Production: true when produce is ready now (the flag is then cleared).
  bool production_ready(double now);
  // Needs over `dt` seconds; true when this stopped production (happiness fell below 50).
  bool update_needs(double dt);

  // A collection at `now`: the next produce is due production_interval later.
  void collected(double now);
  void feed();
  // Adds `amount` happiness, capped.
  void pet(double amount);

  // The time-away rules, in their order: whole days lived since last_age_update_time, the
  // production flag from the stored values, then hunger and happiness for the seconds since
  // they were saved. A clock set back counts as no time away.
  void catch_up(double now, double hunger_saved_at, double happiness_saved_at);
};

}  // namespace game
