/*
 * Passes pointer events and cancellations to the owner's callbacks, skipping unset ones.
 */
#include "engine/ui/TouchArea.h"

namespace engine {

TouchArea::TouchArea(std::string name, Vec2 size) : Control(std::move(name)) { set_box(size); }

void TouchArea::set_box(Vec2 size, Vec2 centre) {
  set_size(size);
  // A box of 40 by 20 around the origin is placed at (-20, -10).
  set_position({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f});
}

bool TouchArea::gui_input(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::Pointer || !on_pointer) return false;
  return on_pointer(event.pointer);
}

void TouchArea::pointer_cancelled() {
  if (on_cancelled) on_cancelled();
}

}  // namespace engine
