#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/HSlider.h"
#include "engine/ui/Label.h"

namespace game {

// One mixer bus's volume: a name label, a slider of the linear volume (1.0 is the bus at 0 dB)
// and a value label in percent. Every change applies to the bus and is written to the settings
// file at once.
class VolumeSlider final : public engine::Control {
 public:
  // `bus_name` is "Music", "BackgroundFX" or "SoundFX"; the slider is named "<bus>Slider".
  VolumeSlider(std::string bus_name, engine::Rect rect);

  const std::string& bus_name() const { return bus_name_; }
  engine::HSlider& slider() { return *slider_; }
  // "<value x 100>%", the value rounded to a whole percent.
  static std::string percent_text(double value);

  void ready() override;
  std::string class_name() const override { return "VolumeSlider"; }

 private:
  void on_value_changed(double value);

  std::string bus_name_;
  engine::Label* name_label_;
  engine::Label* value_label_;
  engine::HSlider* slider_;
  engine::Connection changed_;
};

}  // namespace game
