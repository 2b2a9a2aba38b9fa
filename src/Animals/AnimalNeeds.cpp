/*
 * Advances hunger, happiness, age and the production cycle from times and durations handed in by
 * the caller; it reads no clock itself. Hunger rises to its cap, and only there does happiness
 * begin to fall, which in turn can stop production.
 */
#include "Animals/AnimalNeeds.h"

#include <algorithm>
#include <cmath>

namespace game {

void AnimalNeeds::age(double now) {
  if (SECONDS_IN_A_DAY <= 0.0 || now - last_age_update_time < SECONDS_IN_A_DAY) return;
  // Every whole day that passed (a clock jump may span several), the rest of a day kept; capped
  // far beyond any real absence, so that the count stays a whole number.
  const double days = std::min(std::trunc((now - last_age_update_time) / SECONDS_IN_A_DAY), 1e12);
  day_age += static_cast<std::int64_t>(days);
  // Moves the start by whole days only: 200000 s at 86400 s a day adds 2 days and leaves 27200 s
  // towards the next.
  last_age_update_time += days * SECONDS_IN_A_DAY;
}

bool AnimalNeeds::production_ready(double now) {
  if (!qualifies_for_production()) return false;
  is_production_enabled = true;
  // Nothing here moves last_production_time, so produce stays ready on later calls, while the
  // animal still qualifies, until collected() is called.
  if (now - last_production_time < production_interval) return false;
  is_production_enabled = false;
  return true;
}

bool AnimalNeeds::update_needs(double dt) {
  // From 0 the cap is reached after about 43290 s, roughly 12 hours.
  if (hunger < MAX_HUNGER) hunger = std::min(MAX_HUNGER, hunger + HUNGER_INCREASE_RATE * dt);
  if (hunger >= MAX_HUNGER) happiness = std::max(0.0, happiness - HAPPINESS_DECREASE_RATE * dt);
  happiness = std::min(happiness, MAX_HAPPINESS);
  if (is_production_enabled && happiness < production_stop_happiness) {
    is_production_enabled = false;
    return true;
  }
  return false;
}

void AnimalNeeds::collected(double now) {
  last_production_time = now;
  is_production_enabled = false;
}

void AnimalNeeds::feed() {
  hunger = 0.0;
  happiness = std::min(happiness, MAX_HAPPINESS);
}

void AnimalNeeds::pet(double amount) { happiness = std::min(happiness + amount, MAX_HAPPINESS); }

void AnimalNeeds::catch_up(double now, double hunger_saved_at, double happiness_saved_at) {
  age(now);
  // Judged after ageing but before the time away lowers happiness, so the order of these steps
  // decides the flag.
  is_production_enabled = qualifies_for_production();
  const double hungry_for = std::max(0.0, now - hunger_saved_at);
  const double sad_for = std::max(0.0, now - happiness_saved_at);
  hunger = std::min(MAX_HUNGER, hunger + HUNGER_INCREASE_RATE * hungry_for);
  if (hunger >= MAX_HUNGER)
    happiness = std::max(0.0, happiness - HAPPINESS_DECREASE_RATE * sad_for);
}

}  // namespace game
