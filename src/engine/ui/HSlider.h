#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// A horizontal slider: press or drag along it to set the value, snapped to the step.
class HSlider : public Control {
 public:
  explicit HSlider(std::string name = {}, Rect rect = {}, double min = 0.0, double max = 1.0,
                   double step = 0.01);

  double value() const { return value_; }
  // Sets the value (clamped and snapped); emits value_changed only when it changed.
  void set_value(double v);
  // Sets the value without a notification.
  void set_value_no_signal(double v);
  double min_value() const { return min_; }
  double max_value() const { return max_; }

  bool gui_input(const InputEvent& event) override;
  void draw(Renderer& renderer) override;
  std::string class_name() const override { return "HSlider"; }

  Signal<double> value_changed;

 private:
  double snapped(double v) const;
  double value_at(float x) const;

  double min_;
  double max_;
  double step_;
  double value_;
  bool dragging_ = false;
};

}  // namespace engine
