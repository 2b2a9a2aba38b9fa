/*
 * Shows an amount with two decimals and animates it frame by frame: process() adds up the time,
 * moves the layer up, fades the text with its shadow, and queues the layer for removal once the
 * duration is reached.
 */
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

PettingPopUp::PettingPopUp(double amount) : CanvasLayer("PettingPopUp", layer) {
  number_ = &add<engine::Label>("PettingNumber", two_decimals(amount),
                                engine::Rect{0.0f, 0.0f, box.x, box.y}, 24, tint);
  number_->set_align(engine::HAlign::Center);
  number_->set_bold(true);
  number_->set_shadow(engine::Color{60, 30, 10, 200});
  number_->set_mouse_filter(engine::Control::MouseFilter::Ignore);
}

void PettingPopUp::process(double dt) {
  elapsed_ += dt;
  const double t = std::min(1.0, elapsed_ / duration);
  // Moves by this frame's share: a step of 0.06 s is 0.05 of the duration, so 2.4 pixels.
  set_position(position() + engine::Vec2{0.0f, -rise * static_cast<float>(dt / duration)});
  engine::Color c = tint;
  // Full for the first half, then fading out.
  const double opacity = std::clamp(2.0 - 2.0 * t, 0.0, 1.0);
  // At 0.9 s t is 0.75, opacity 0.5 and alpha 127.
  c.a = static_cast<std::uint8_t>(255.0 * opacity);
  number_->set_color(c);
  number_->set_shadow(engine::Color{60, 30, 10, static_cast<std::uint8_t>(200.0 * opacity)});
  if (elapsed_ >= duration) queue_free();
}

}  // namespace game
