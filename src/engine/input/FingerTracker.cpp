/*
 * Sorts fingers by id into the pointer, the second finger or the idle list, and sends events as
 * those roles change. One finger's motion passes straight through; with two, nothing is sent until
 * the slop is passed, then gestures follow. Each press is ended by one release, cancelled or not,
 * before another press is sent.
 */
#include "engine/input/FingerTracker.h"

#include <algorithm>

namespace engine {

void FingerTracker::press(Vec2 at) {
  send_(InputEvent::make_pointer(PointerEvent::Type::Press, at, true));
}

void FingerTracker::release(Vec2 at, bool cancelled) {
  InputEvent e = InputEvent::make_pointer(PointerEvent::Type::Release, at, false);
  e.pointer.cancelled = cancelled;
  send_(e);
}

bool FingerTracker::moved_past_slop() const {
  return pointer_->at.distance_to(pointer_->from) > pinch_slop ||
         second_->at.distance_to(second_->from) > pinch_slop;
}

void FingerTracker::send_gesture(Vec2 a0, Vec2 b0) {
  const Vec2 a = pointer_->at;
  const Vec2 b = second_->at;
  const float old_spread = a0.distance_to(b0);
  const float spread = a.distance_to(b);
  // Fingers going from 100 to 150 units apart give 1.5. A spread of one unit or less gives 1,
  // which avoids dividing by zero or a wild jump.
  const float factor = old_spread > 1.0f && spread > 1.0f ? spread / old_spread : 1.0f;
  const Vec2 centre = (a + b) * 0.5f;
  send_(InputEvent::make_gesture(centre, factor, centre - (a0 + b0) * 0.5f));
}

void FingerTracker::forget(long id) {
  idle_.erase(std::remove(idle_.begin(), idle_.end(), id), idle_.end());
}

void FingerTracker::down(long id, Vec2 at) {
  if (!pointer_) {
    pointer_ = Finger{id, at, at};
    press(at);
    return;
  }
  if (!second_) {
    // Resets the start of the slop test, so a drag made before the second finger landed does not
    // count.
    pointer_->from = pointer_->at;
    second_ = Finger{id, at, at};
    return;
  }
  idle_.push_back(id);
}

void FingerTracker::motion(long id, Vec2 at) {
  const bool first = pointer_ && pointer_->id == id;
  const bool other = second_ && second_->id == id;
  if (!first && !other) return;
  if (!second_) {
    pointer_->at = at;
    send_(InputEvent::make_pointer(PointerEvent::Type::Motion, at, true));
    return;
  }
  // The first gesture is measured from the landing points, so travel held back below the slop is
  // not lost: a spread of 100 grown to 113 sends 1.13 at once.
  const Vec2 a0 = pinching_ ? pointer_->at : pointer_->from;
  const Vec2 b0 = pinching_ ? second_->at : second_->from;
  (first ? pointer_ : second_)->at = at;
  if (!pinching_) {
    if (!moved_past_slop()) return;
    pinching_ = true;
    release(pointer_->at, true);
  }
  send_gesture(a0, b0);
}

void FingerTracker::up(long id, Vec2 at) {
  const bool first = pointer_ && pointer_->id == id;
  const bool other = second_ && second_->id == id;
  if (!first && !other) {
    forget(id);
    return;
  }
  if (!second_) {
    release(at, false);
    pointer_.reset();
    return;
  }
  if (pinching_) {
    // After a pinch the other finger does nothing until it lifts too.
    idle_.push_back(first ? second_->id : pointer_->id);
  } else if (first) {
    // The pointer's tap ends; the second finger's begins.
    release(at, false);
    pointer_ = Finger{second_->id, second_->at, second_->at};
    second_.reset();
    press(pointer_->at);
    return;
  } else {
    // A tap inside the pointer's hold: the held press gives way to it.
    release(pointer_->at, true);
    press(at);
    release(at, false);
    // This finger is still down though its press has ended: its motion now matches no role, and
    // its lift only clears the id.
    idle_.push_back(pointer_->id);
  }
  pointer_.reset();
  second_.reset();
  pinching_ = false;
}

}  // namespace engine
