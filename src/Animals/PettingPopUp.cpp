#include "Animals/PettingPopUp.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

std::string two_decimals(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", amount);
  return text;
}

constexpr engine::Color tint{255, 236, 120, 255};

}  // namespace

PettingPopUp::PettingPopUp(double amount)
    : Label("PettingPopUp", two_decimals(amount), engine::Rect{0.0f, 0.0f, box.x, box.y}, 24,
            tint) {
  set_align(engine::HAlign::Center);
  set_bold(true);
  set_shadow(engine::Color{60, 30, 10, 200});
  set_mouse_filter(MouseFilter::Ignore);
  set_z_index(50);
}

void PettingPopUp::process(double dt) {
  elapsed_ += dt;
  const double t = std::min(1.0, elapsed_ / duration);
  set_position(position() + engine::Vec2{0.0f, -rise * static_cast<float>(dt / duration)});
  engine::Color c = tint;
  // Full for the first half, then fading out.
  const double opacity = std::clamp(2.0 - 2.0 * t, 0.0, 1.0);
  c.a = static_cast<std::uint8_t>(255.0 * opacity);
  set_color(c);
  set_shadow(engine::Color{60, 30, 10, static_cast<std::uint8_t>(200.0 * opacity)});
  if (elapsed_ >= duration) queue_free();
}

}  // namespace game
