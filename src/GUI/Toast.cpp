/*
 * Shows queued messages one at a time. show_message() fills the queue, start_next() moves its
 * front into current_ and restarts the motion, and process() ages the message and calls
 * start_next() again when its time is up. An empty current_ means that nothing shows, so empty
 * texts are turned away before they are queued. The toast must be in the tree before it is given a
 * message, since it reaches the clock and the renderer through Game::of().
 */
#include "GUI/Toast.h"

#include <algorithm>
#include <cmath>

#include "GUI/Theme.h"
#include "Game.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr int font_size = 30;
constexpr float padding_x = 36.0f;
constexpr float padding_y = 22.0f;
// Where the box's centre rests: over the lower third, clear of the farm's floating button.
constexpr engine::Vec2 rest{engine::Renderer::logical_width * 0.5f, 1010.0f};
constexpr float rise = 60.0f;
constexpr double fade_seconds = 0.25;
constexpr float max_box_width = engine::Renderer::logical_width - 60.0f;

}  // namespace

Toast::Toast() : engine::CanvasLayer(node_name, 100) { hide(); }

void Toast::show_message(std::string text) {
  if (text.empty()) return;
  // The text showing is turned away only while nothing waits: with A showing and B waiting, a new
  // A is queued and shows again after B.
  if (text == current_ && queue_.empty()) return;
  if (!queue_.empty() && queue_.back() == text) return;
  if (queue_.size() >= max_waiting) return;
  queue_.push_back(std::move(text));
  if (current_.empty()) start_next();
}

void Toast::refuse(std::string text) {
  if (refusals_quiet_ || text.empty()) return;
  const double now = Game::of(*this).clock().unix_time();
  const bool same_burst = text == last_refusal_ && std::abs(now - last_refusal_at_) < burst_gap;
  last_refusal_ = text;
  // Noted even when the refusal is swallowed, so the gap runs from the last asking: the same text
  // at 0, 0.6 and 1.2 s shows once, though 1.2 s lie between the first and the last.
  last_refusal_at_ = now;
  if (!same_burst) show_message(std::move(text));
}

void Toast::start_next() {
  current_.clear();
  if (queue_.empty()) {
    hide();
    return;
  }
  current_ = std::move(queue_.front());
  queue_.pop_front();
  shown_for_ = 0.0;
  // The box starts 60 units below its rest, at y 1070, and reaches 1010 after a quarter of a
  // second.
  motion_ = engine::Motion{
      .position = {rest + engine::Vec2{0.0f, rise}, rest, fade_seconds, engine::Ease::OutQuad},
      .scale = {0.9f, 1.0f, fade_seconds, engine::Ease::OutBack},
      .opacity = {0.0f, 1.0f, fade_seconds, engine::Ease::OutQuad},
  };
  engine::Renderer& r = Game::of(*this).renderer();
  const engine::Vec2 text = r.measure_text(current_, font_size, true);
  box_size_ = {std::min(max_box_width, text.x + 2.0f * padding_x), text.y + 2.0f * padding_y};
  show();
}

void Toast::process(double dt) {
  if (current_.empty()) return;
  shown_for_ += dt;
  motion_.advance(dt);
  // Frame times of 1/60 s add up to a hair under whole seconds.
  if (shown_for_ >= shown_seconds - 1e-6) start_next();
}

std::optional<engine::Rect> Toast::screen_rect() const {
  if (current_.empty()) return std::nullopt;
  const engine::Vec2 c = motion_.position.value();
  return engine::Rect{c.x - box_size_.x * 0.5f, c.y - box_size_.y * 0.5f, box_size_.x, box_size_.y};
}

void Toast::draw(engine::Renderer& renderer) {
  if (current_.empty()) return;
  // The fade-out follows the time left: with 0.125 s to go the ratio is 0.5, and the smaller of it
  // and the fade-in's opacity counts.
  const float left = static_cast<float>(shown_seconds - shown_for_);
  const float opacity = std::clamp(
      std::min(motion_.opacity.value(), left / static_cast<float>(fade_seconds)), 0.0f, 1.0f);
  const engine::Vec2 text = renderer.measure_text(current_, font_size, true);
  const float s = motion_.scale.value();
  const engine::Vec2 c = motion_.position.value();
  // Whole units, so that the see-through pieces of the rounded boxes meet without overlapping.
  const engine::Rect box{std::round(c.x - box_size_.x * s * 0.5f),
                         std::round(c.y - box_size_.y * s * 0.5f), std::round(box_size_.x * s),
                         std::round(box_size_.y * s)};
  // Scales a colour's own alpha, so the shadow's 70 becomes 35 at half opacity.
  auto a = [opacity](engine::Color col) {
    return col.with_alpha(static_cast<std::uint8_t>(static_cast<float>(col.a) * opacity));
  };
  renderer.fill_rounded_rect({box.x + 4, box.y + 6, box.w, box.h}, 24.0f, a({0, 0, 0, 70}));
  // Dark wood with cream letters: it reads over the cream boards and over the sky alike.
  renderer.fill_rounded_rect(box, 24.0f, a(theme::gold));
  // Inset by 4 units on each side, which leaves the gold box below showing as a rim.
  renderer.fill_rounded_rect({box.x + 4, box.y + 4, box.w - 8, box.h - 8}, 20.0f,
                             a(theme::text_dark));
  renderer.draw_text(current_, {box.x + padding_x * s, c.y - text.y * 0.5f}, font_size,
                     a(theme::cream), true, engine::HAlign::Center, box.w - 2 * padding_x * s);
}

}  // namespace game
