/*
 * Turns pointer events on an animal's tap area into a carry, a drop or a tap. A press takes the
 * placer's drag lock and marks the animal as dragged, motion moves it, and carried_to() gives the
 * pointer's target between events. The end of the press frees the lock, has the movement settle
 * the animal and saves it; a short press then also calls tapped.
 */
#include "Animals/AnimalHandling.h"

#include <algorithm>
#include <cmath>

#include "Animals/AnimalAbstract.h"
#include "GUI/InventoryLayer.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/AnimalsPlacing.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/TouchArea.h"

namespace game {

AnimalHandling::AnimalHandling(AnimalAbstract& animal, engine::TouchArea& tap_area)
    : animal_(animal), tap_area_(tap_area) {
  tap_area_.on_pointer = [this](const engine::PointerEvent& p) { return on_pointer(p); };
  tap_area_.on_cancelled = [this] {
    if (is_dragging) drop();
  };
}

void AnimalHandling::fit_tap_area(engine::Vec2 box, engine::Vec2 middle) {
  tap_area_.set_box({std::max(box.x, min_tap_box.x), std::max(box.y, min_tap_box.y)}, middle);
}

std::optional<engine::Vec2> AnimalHandling::carried_to() const {
  if (!is_dragging) return std::nullopt;
  return animal_.from_frame(animal_.tree()->pointer_position()) + drag_offset;
}

void AnimalHandling::let_go() {
  is_dragging = false;
  holds_press_ = false;
  // Cleared only if it points at this animal, so ending one hold cannot free another animal's
  // lock.
  if (AnimalsPlacing* p = animal_.placer(); p != nullptr && p->global_drag_lock.get() == &animal_)
    p->global_drag_lock.reset();
}

bool AnimalHandling::input_blocked() const {
  const FarmLevelContext* level = map_level::find_context(animal_);
  if (level == nullptr) return false;
  return level->inventory_layer && level->inventory_layer().use_mode_holds_animals();
}

bool AnimalHandling::on_pointer(const engine::PointerEvent& p) {
  using Type = engine::PointerEvent::Type;
  if (p.type == Type::Press) {
    if (animal_.is_sold() || input_blocked()) return false;
    press(p.position);
    return holds_press_;
  }
  if (!holds_press_) return false;
  if (p.type == Type::Motion) {
    AnimalMovement& movement = animal_.movement();
    if (is_dragging) movement.move_to(movement.held_inside(p.position + drag_offset));
    return true;
  }
  holds_press_ = false;
  if (!is_dragging) return true;
  // In whole milliseconds, as the tick counter counts, so the limit falls where it says.
  const std::int64_t held_ms = Game::of(animal_).clock().ticks_ms() - drag_start_ms_;
  // The drop comes first, so tapped finds the lock free. With a threshold of 0.5 s, 499 ms is a
  // tap and 500 ms is not.
  drop();
  if (held_ms < std::llround(drag_threshold * 1000.0) && tapped) tapped();
  return true;
}

void AnimalHandling::press(engine::Vec2 at) {
  drag_start_ms_ = Game::of(animal_).clock().ticks_ms();
  drag_start_time = static_cast<double>(drag_start_ms_) / 1000.0;
  AnimalsPlacing* p = animal_.placer();
  // Without the lock holds_press_ stays false, and on_pointer() leaves the press unclaimed.
  if (p == nullptr || p->global_drag_lock) return;
  p->global_drag_lock = &animal_;
  holds_press_ = true;
  is_dragging = true;
  // Keeps the grabbed point under the pointer: an animal at x 100 pressed at 90 gives 10, so a
  // pointer at 200 puts it at 210.
  drag_offset = animal_.global_position() - at;
  animal_.movement().stop_wandering();
  just_dropped = false;
}

void AnimalHandling::drop() {
  let_go();
  just_dropped = true;
  animal_.movement().settle_after_drop(drop_push);
  animal_.save();
}

}  // namespace game
