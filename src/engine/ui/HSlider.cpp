/*
 * Maps a pointer's x to a value in a range and draws that value as a filled track with a knob.
 * Pointer events go through value_at and then set_value, which snaps and notifies. Input and
 * drawing use the same inset track, so the knob's centre sits where a press would give its value,
 * up to the step.
 */
#include "engine/ui/HSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr float knob_radius = 22.0f;
}

HSlider::HSlider(std::string name, Rect rect, double min, double max, double step)
    : Control(std::move(name), rect.size()), min_(min), max_(max), step_(step), value_(min) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Stop);
}

// Steps count from min_, not from zero. The second clamp matters when the range is no whole number
// of steps: for 0 to 10 by 4, an input of 10 rounds to 12 and comes back to 10. A step of zero or
// less leaves the value unsnapped.
double HSlider::snapped(double v) const {
  v = std::clamp(v, min_, max_);
  if (step_ > 0.0) v = min_ + std::round((v - min_) / step_) * step_;
  return std::clamp(v, min_, max_);
}

void HSlider::set_value(double v) {
  v = snapped(v);
  // Compared after snapping, so a drag that stays within one step emits nothing.
  if (v == value_) return;
  value_ = v;
  value_changed.emit(value_);
}

void HSlider::set_value_no_signal(double v) { value_ = snapped(v); }

// The track is inset by the knob's radius at both ends: in a slider 244 wide at x 0 it runs from
// 22 to 222, so x 72 gives a quarter of the range. Positions beyond the ends clamp to them.
double HSlider::value_at(float x) const {
  const Rect r = rect();
  const float left = r.x + knob_radius;
  const float width = std::max(1.0f, r.w - 2 * knob_radius);
  const double t = std::clamp((x - left) / width, 0.0f, 1.0f);
  return min_ + t * (max_ - min_);
}

bool HSlider::gui_input(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::Pointer) return false;
  const auto& p = event.pointer;
  switch (p.type) {
    case PointerEvent::Type::Press:
      dragging_ = true;
      set_value(value_at(p.position.x));
      return true;
    case PointerEvent::Type::Motion:
      if (!dragging_) return false;
      set_value(value_at(p.position.x));
      return true;
    case PointerEvent::Type::Release:
      if (!dragging_) return false;
      dragging_ = false;
      set_value(value_at(p.position.x));
      return true;
  }
  return false;
}

void HSlider::draw(Renderer& renderer) {
  const Rect r = rect();
  const float cy = r.y + r.h * 0.5f;
  const float left = r.x + knob_radius;
  const float width = std::max(1.0f, r.w - 2 * knob_radius);
  // An empty range puts the knob at the left end instead of dividing by zero.
  const float t = max_ > min_ ? static_cast<float>((value_ - min_) / (max_ - min_)) : 0.0f;
  const float track_h = 16.0f;
  renderer.fill_rounded_rect({left - 4, cy - track_h * 0.5f - 3, width + 8, track_h + 6}, 11.0f,
                             Color::rgb(0x3b2a20));
  renderer.fill_rounded_rect({left - 1, cy - track_h * 0.5f, width + 2, track_h}, 8.0f,
                             Color::rgb(0xe8dcc4));
  if (t > 0.0f)
    renderer.fill_rounded_rect({left - 1, cy - track_h * 0.5f, width * t + 2, track_h}, 8.0f,
                               Color::rgb(0x5cb85c));
  const Vec2 knob{left + width * t, cy};
  renderer.fill_circle(knob, knob_radius, Color::rgb(0x3b2a20));
  renderer.fill_circle(knob, knob_radius - 3, Color::rgb(0xf6c443));
  renderer.fill_circle({knob.x - 5, knob.y - 6}, 6, Color{255, 255, 255, 120});
}

}  // namespace engine
