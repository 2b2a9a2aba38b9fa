#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Music/SoundAssets.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {
class Timer;
}

namespace game {

class RainDropEmitting;
class lightning_thunder_storm;
class windy_line_effect;

// The farm's weather: it draws a weather when it first enters the tree and again every
// min_duration to max_duration seconds of play, each of weather_types equally likely, and
// starts and removes the effects of each ("windy": the wind; "raining": the rain;
// "thunderstorm": the rain and a lightning storm, replaced by a new one every 8 to 24 s). The
// rain runs on between "raining" and "thunderstorm"; every other change removes the old effects
// and makes the new ones afresh. Every draw uses the game's seeded random source; the game's
// forced weather, when set, is what every draw gives. Nothing is saved.
class WeatherSystem final : public engine::Node {
 public:
  static constexpr std::array<std::string_view, 4> default_weather_types{"clear", "windy",
                                                                         "raining", "thunderstorm"};
  static constexpr double min_duration = 100.0;
  static constexpr double max_duration = 300.0;
  static constexpr double min_strike_delay = 8.0;
  static constexpr double max_strike_delay = 24.0;
  // What its effects play, decoded ahead by the loading panel: the first weather is drawn on the
  // level's first frame.
  static constexpr std::array<std::string_view, 3> sounds{sounds::rain_loop, sounds::loud_thunder,
                                                          sounds::windy_cold};

  WeatherSystem();
  ~WeatherSystem() override;

  // The weathers drawn from. A name outside the four clears every effect and starts none.
  std::vector<std::string> weather_types;
  std::string current_weather = "clear";
  // Seconds of play since the last draw, and from it to the next.
  double weather_timer = 0.0;
  double weather_duration = 0.0;

  // After every draw, with the weather in force (also when it did not change).
  engine::Signal<std::string> weather_changed;

  // The live effects, null while there is none of that kind.
  RainDropEmitting* rain() const { return rain_.get(); }
  lightning_thunder_storm* storm() const { return storm_.get(); }
  windy_line_effect* wind() const { return wind_.get(); }
  engine::Timer& lightning_timer() const { return *lightning_timer_; }

  // A new weather now, and a new duration.
  void _change_weather();
  // The three-step change of effects from `old_weather` to `new_weather`.
  void _apply_weather_effects(std::string_view old_weather, std::string_view new_weather);

  // The first draw, once.
  void ready() override;
  void process(double dt) override;
  std::string state_text() const override;
  std::string class_name() const override { return "WeatherSystem"; }

 private:
  void clear_all_effects();
  void clear_storm();
  void start_wind();
  void start_rain();
  void start_thunderstorm();
  void schedule_next_strike();
  void strike();

  engine::Timer* lightning_timer_;
  engine::Connection strike_tie_;
  engine::NodeHandle<RainDropEmitting> rain_;
  engine::NodeHandle<lightning_thunder_storm> storm_;
  engine::NodeHandle<windy_line_effect> wind_;
  bool started_ = false;
};

}  // namespace game
