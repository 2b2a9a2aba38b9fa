/*
 * Turns pointer events into moves and taps. A press inside the rectangle starts a drag and notes
 * the time and the grip, motions then move the control, and the next other pointer event ends the
 * drag and may call tapped().
 */
#include "GUI/DraggableTapControl.h"

#include <algorithm>

#include "engine/core/SceneTree.h"

namespace game {

DraggableTapControl::DraggableTapControl(std::string name, engine::Rect rect)
    : Control(std::move(name), rect.size()) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Stop);
}

bool DraggableTapControl::gui_input(const engine::InputEvent& event) {
  if (event.kind != engine::InputEvent::Kind::Pointer || !is_visible_in_tree()) return false;
  const auto& p = event.pointer;
  const double now = tree()->time();
  if (p.type == engine::PointerEvent::Type::Motion) {
    if (!dragging_) return false;
    const engine::Vec2 at = p.position - offset_;
    // The upper bound leaves room for the control's own size: one 100 wide stops at x = 540.
    set_global_position({std::clamp(at.x, 0.0f, screen_size.x - size().x),
                         std::clamp(at.y, 0.0f, screen_size.y - size().y)});
    return true;
  }
  if (dragging_) {
    // Cleared before tapped() runs, so an override already sees dragging() as false.
    dragging_ = false;
    // Game time sums frame lengths, so allow for rounding: 12 frames of 1/60 s are not a tap.
    if (now - press_time_ < tap_limit - 1e-9) tapped();
    return true;
  }
  if (p.type == engine::PointerEvent::Type::Press && rect().contains(p.position)) {
    dragging_ = true;
    press_time_ = now;
    offset_ = p.position - global_position();
    return true;
  }
  return false;
}

}  // namespace game
