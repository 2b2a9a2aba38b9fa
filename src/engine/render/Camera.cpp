/*
 * Maps a world point to the frame as world * scale_ + offset_. look_at(), zoom_about() and
 * pan_by() each change that pair and finish with clamp(), which brings it back within the limits.
 * unhandled_input() turns events into those calls and follows one press from touch to release.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Vec2 frame_size{static_cast<float>(Renderer::logical_width),
                          static_cast<float>(Renderer::logical_height)};
constexpr Vec2 frame_centre = frame_size * 0.5f;

}  // namespace

// fit_ is the larger ratio, so the limits cover the frame both ways: a frame of 1000 x 500 over
// limits of 2000 x 2000 gives max(0.5, 0.25) = 0.5. Both sides of the limits must be above zero,
// as they divide.
Camera::Camera(std::string name, Rect limits)
    : Node(std::move(name)),
      limits_(limits),
      fit_(std::max(frame_size.x / limits.w, frame_size.y / limits.h)),
      scale_(fit_),
      offset_{-limits.x * fit_, -limits.y * fit_} {
  set_process_unhandled_input(true);
  clamp();
}

Vec2 Camera::centre() const { return (frame_centre - offset_) / scale_; }

void Camera::look_at(Vec2 focus, float zoom) {
  scale_ = std::clamp(zoom, 1.0f, max_zoom) * fit_;
  offset_ = frame_centre - focus * scale_;
  clamp();
}

void Camera::zoom_about(Vec2 at, float factor) {
  if (!(factor > 0.0f)) return;
  // Taken before the scale changes: with offset 0, scale 1 and factor 2, the point under 100 is
  // 100, and the new offset of -100 puts it back at 100.
  const Vec2 world = (at - offset_) / scale_;
  scale_ = std::clamp(scale_ * factor, fit_, fit_ * max_zoom);
  offset_ = at - world * scale_;
  clamp();
}

void Camera::pan_by(Vec2 delta) {
  offset_ += delta;
  clamp();
}

void Camera::clamp() {
  scale_ = std::clamp(scale_, fit_, fit_ * max_zoom);
  // At the smallest scale the limits just cover the frame, so each range holds one value at least.
  const float left = frame_size.x - (limits_.x + limits_.w) * scale_;
  const float top = frame_size.y - (limits_.y + limits_.h) * scale_;
  // The low end puts the right edge of the limits on the frame's right edge, the high end does so
  // on the left. Rounding at the smallest scale can lift left just above the high end, and
  // std::clamp is undefined for a reversed range, hence the min.
  offset_.x = std::clamp(offset_.x, std::min(left, -limits_.x * scale_), -limits_.x * scale_);
  offset_.y = std::clamp(offset_.y, std::min(top, -limits_.y * scale_), -limits_.y * scale_);
}

std::optional<View> Camera::world_view() const {
  if (scale_ == 1.0f && offset_ == Vec2{}) return std::nullopt;
  return View{scale_, offset_};
}

std::optional<View> Camera::parallax(float follow) const {
  if (!world_view()) return std::nullopt;
  const float scale = 1.0f + (scale_ - 1.0f) * follow;
  // The layer's point at the frame's centre goes the `follow` share of the way to the world's.
  const Vec2 seen = frame_centre + (centre() - frame_centre) * follow;
  return View{scale, frame_centre - seen * scale};
}

void Camera::set_drag_pans(bool on) {
  drag_pans_ = on;
  // A drag under way stops panning without its press, but dragging_ stays set, so its release is
  // still taken.
  if (!on) pressed_at_.reset();
}

void Camera::hold_while_shown(const Node& node) { holders_.emplace_back(&node); }

bool Camera::held() const {
  return std::any_of(holders_.begin(), holders_.end(), [](const NodeHandle<const Node>& h) {
    const Node* n = h.get();
    return n != nullptr && n->is_visible_in_tree();
  });
}

bool Camera::unhandled_input(const InputEvent& event) {
  if (held()) {
    // A finger still down when the holder hides has to press again before it pans.
    pressed_at_.reset();
    dragging_ = false;
    return false;
  }
  switch (event.kind) {
    case InputEvent::Kind::Scroll:
      // The sign is turned round: one notch of negative amount zooms in by 1.25, two by 1.5625.
      zoom_about(event.scroll.position,
                 std::pow(zoom_step, -event.scroll.amount / ScrollEvent::units_per_notch));
      return true;
    case InputEvent::Kind::Gesture:
      zoom_about(event.gesture.position, event.gesture.factor);
      pan_by(event.gesture.delta);
      return true;
    case InputEvent::Kind::Key: {
      if (!event.key.pressed) return false;
      const std::string& k = event.key.name;
      if (k == "+" || k == "=" || k == "Keypad +") {
        zoom_about(frame_centre, zoom_step);
        return true;
      }
      if (k == "-" || k == "Keypad -") {
        zoom_about(frame_centre, 1.0f / zoom_step);
        return true;
      }
      return false;
    }
    case InputEvent::Kind::Pointer:
      break;
    case InputEvent::Kind::Text:
      return false;
  }
  const PointerEvent& p = event.pointer;
  if (p.type == PointerEvent::Type::Press) {
    if (drag_pans_) pressed_at_ = p.position;
    last_ = p.position;
    dragging_ = false;
    return false;
  }
  if (p.type == PointerEvent::Type::Release) {
    const bool was_dragging = dragging_;
    pressed_at_.reset();
    dragging_ = false;
    // A release is taken only after a drag, so a tap passes on to others.
    return was_dragging;
  }
  if (!pressed_at_ || !p.held) return false;
  // Moves within the slop leave last_ at the press, so the first pan makes up the whole distance:
  // a press at 100 with moves to 108 and 115 pans by nothing, then by 15.
  if (!dragging_ && p.position.distance_to(*pressed_at_) < drag_slop) return false;
  dragging_ = true;
  pan_by(p.position - last_);
  last_ = p.position;
  return true;
}

std::string Camera::state_text() const {
  const Vec2 c = centre();
  char text[64];
  std::snprintf(text, sizeof text, "zoom %.2f, centre (%.0f, %.0f)", static_cast<double>(zoom()),
                static_cast<double>(c.x), static_cast<double>(c.y));
  return text;
}

}  // namespace engine
