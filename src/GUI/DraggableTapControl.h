#pragma once

#include "engine/ui/Control.h"

namespace game {

// A control the player can drag anywhere on the portrait screen, kept wholly on it, and that
// tells a tap from a drag by time: a press released within `tap_limit` seconds is a tap (a quick
// flick both moves it and taps it). Only while shown.
class DraggableTapControl : public engine::Control {
 public:
  static constexpr double tap_limit = 0.2;
  static constexpr engine::Vec2 screen_size{640.0f, 1424.0f};

  bool dragging() const { return dragging_; }

  bool gui_input(const engine::InputEvent& event) override;

 protected:
  DraggableTapControl(std::string name, engine::Rect rect);
  // A press and release within the tap limit.
  virtual void tapped() = 0;

 private:
  bool dragging_ = false;
  double press_time_ = 0.0;
  engine::Vec2 offset_;
};

}  // namespace game
