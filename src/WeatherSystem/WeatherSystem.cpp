/*
 * Runs a timed random choice of weather and keeps the matching effect nodes alive. process()
 * counts up to weather_duration, then _change_weather() draws the next name and has
 * _apply_weather_effects() swap the nodes. Handles record which effects exist, so the start
 * functions add only what is lacking. Storms have a one-shot timer of their own, which strike()
 * must start again after each strike.
 */
#include "WeatherSystem/WeatherSystem.h"

#include <cstdio>

#include "Game.h"
#include "WeatherSystem/RainDropEmitting.h"
#include "WeatherSystem/lightning_thunder_storm.h"
#include "WeatherSystem/windy_line_effect.h"
#include "engine/core/Timer.h"

namespace game {
namespace {

// Removed from the tree now, not at the end of the frame: the drops must not fall one more
// step, and a new effect of the same kind may come in at once.
template <class T>
void remove_now(engine::NodeHandle<T>& handle) {
  // An empty handle is simply reset, so the clear functions can be called whether or not the
  // effect exists.
  if (T* node = handle.get()) {
    if (engine::Node* parent = node->parent()) parent->remove_child(*node);
  }
  handle.reset();
}

}  // namespace

WeatherSystem::WeatherSystem()
    : Node("WeatherSystem"),
      weather_types(default_weather_types.begin(), default_weather_types.end()),
      lightning_timer_(&add<engine::Timer>("LightningTimer", min_strike_delay, true)) {
  strike_tie_ = lightning_timer_->timeout.connect([this] { strike(); });
}

WeatherSystem::~WeatherSystem() = default;

void WeatherSystem::ready() {
  // Entering the tree again keeps the weather in force and its remaining time.
  if (started_) return;
  started_ = true;
  _change_weather();
}

void WeatherSystem::process(double dt) {
  weather_timer += dt;
  if (weather_timer >= weather_duration) _change_weather();
}

void WeatherSystem::_change_weather() {
  Game& game = Game::of(*this);
  engine::Random& random = game.weather_random();
  // Restarted from zero before the draw, so time past the old duration is not carried over.
  weather_timer = 0.0;
  weather_duration = random.randf_range(min_duration, max_duration);
  std::string next;
  if (!game.forced_weather().empty()) {
    next = game.forced_weather();
  } else if (!weather_types.empty()) {
    // Both ends of the range can be drawn: four names give an index from 0 to 3.
    next = weather_types[static_cast<std::size_t>(
        random.randi_range(0, static_cast<std::int64_t>(weather_types.size()) - 1))];
  } else {
    next = current_weather;
  }
  // The same weather drawn again leaves its effects running untouched, including a storm's pending
  // strike; only the duration is new.
  if (next == current_weather) {
    weather_changed.emit(current_weather);
    return;
  }
  // Effects and current_weather are both updated before the signal, so a listener finds them in
  // agreement.
  _apply_weather_effects(current_weather, next);
  current_weather = next;
  weather_changed.emit(current_weather);
  game.console().print(current_weather);
}

void WeatherSystem::_apply_weather_effects(std::string_view old_weather,
                                           std::string_view new_weather) {
  if (old_weather == "thunderstorm" && new_weather != "thunderstorm") clear_storm();
  // Between rain and thunderstorm the rain node survives because clear_all_effects() is skipped.
  // The second chain then repeats the start or clear: the handles prevent duplicate nodes, and a
  // starting storm just draws its strike delay once more.
  if (new_weather == "thunderstorm" && old_weather == "raining")
    start_thunderstorm();
  else if (new_weather == "raining" && old_weather == "thunderstorm")
    clear_storm();
  else
    clear_all_effects();

  if (new_weather == "clear")
    clear_all_effects();
  else if (new_weather == "windy")
    start_wind();
  else if (new_weather == "raining")
    start_rain();
  else if (new_weather == "thunderstorm")
    start_thunderstorm();
}

void WeatherSystem::clear_all_effects() {
  remove_now(rain_);
  remove_now(wind_);
  remove_now(storm_);
  lightning_timer_->stop();
}

void WeatherSystem::clear_storm() {
  remove_now(storm_);
  lightning_timer_->stop();
}

void WeatherSystem::start_wind() {
  // The seed is drawn only when a node is made, so a call with wind already blowing uses up no
  // random number.
  if (!wind_) wind_ = &add<windy_line_effect>(Game::of(*this).weather_random().randi());
}

void WeatherSystem::start_rain() {
  if (!rain_) rain_ = &add<RainDropEmitting>();
}

void WeatherSystem::start_thunderstorm() {
  start_rain();
  if (!storm_) storm_ = &add<lightning_thunder_storm>(Game::of(*this).weather_random());
  schedule_next_strike();
}

void WeatherSystem::schedule_next_strike() {
  lightning_timer_->start(
      Game::of(*this).weather_random().randf_range(min_strike_delay, max_strike_delay));
}

void WeatherSystem::strike() {
  // Emptied first, since a storm node from the previous strike may still be there and each strike
  // needs a fresh one.
  remove_now(storm_);
  storm_ = &add<lightning_thunder_storm>(Game::of(*this).weather_random());
  schedule_next_strike();
}

std::string WeatherSystem::state_text() const {
  char next[32];
  // With a duration of 150 s and 30.5 s passed this reads "119.50". The buffer is copied into text
  // before the strike time overwrites it.
  std::snprintf(next, sizeof next, "%.2f", weather_duration - weather_timer);
  std::string text = current_weather + ", next draw in " + next + " s";
  if (!lightning_timer_->is_stopped()) {
    std::snprintf(next, sizeof next, "%.2f", lightning_timer_->time_left());
    text += std::string(", next strike in ") + next + " s";
  }
  return text;
}

}  // namespace game
