#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Turns a touch screen's fingers into the pointer and pinch events the tree takes. The first
// finger down is the pointer. A second one that lands while it is held may begin a pinch or be
// a tap of its own (two thumbs tapping in turn): the two are a pinch once either has moved more
// than a finger's wobble since it landed, and then the pointer's press ends cancelled and
// gesture events follow. If one lifts before that, each was a tap: the second finger presses
// where it is (and, when it lifted first, lets go there too). A finger that is neither the
// pointer nor in a pinch does nothing until it lifts, and never keeps another from pressing.
class FingerTracker {
 public:
  // How far a finger of two moves before the two are a pinch, in logical units.
  static constexpr float pinch_slop = 12.0f;

  explicit FingerTracker(std::function<void(InputEvent)> send) : send_(std::move(send)) {}

  void down(long id, Vec2 at);
  void motion(long id, Vec2 at);
  void up(long id, Vec2 at);

 private:
  struct Finger {
    long id = 0;
    Vec2 at;
    // Where it was when the second finger landed.
    Vec2 from;
  };
  void press(Vec2 at);
  void release(Vec2 at, bool cancelled);
  bool moved_past_slop() const;
  // The pinch's gesture from the two fingers at `a0`, `b0` to where they are now.
  void send_gesture(Vec2 a0, Vec2 b0);
  void forget(long id);

  std::function<void(InputEvent)> send_;
  std::optional<Finger> pointer_;
  std::optional<Finger> second_;
  bool pinching_ = false;
  std::vector<long> idle_;
};

}  // namespace engine
