#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace engine {

// The shape of a motion over its time, from 0 to 1.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// Maps a share of the time (clamped to [0, 1]) to a share of the way; 0 and 1 map to themselves.
float ease(Ease e, float t);

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// A value moving from `from` to `to` over `seconds` of game time (after `delay` seconds), along
// an easing. The owner advances it each frame; a zero length jumps straight to `to`.
template <class T>
class Tween final {
 public:
  Tween() = default;
  Tween(T from, T to, double seconds, Ease shape = Ease::OutQuad, double delay = 0.0)
      : from_(from), to_(to), seconds_(seconds), delay_(delay), ease_(shape) {}

  void advance(double dt) { elapsed_ += std::max(0.0, dt); }
  // Share of the time run, 0 during the delay and 1 at the end.
  float progress() const {
    if (elapsed_ <= delay_) return seconds_ <= 0.0 && delay_ <= 0.0 ? 1.0f : 0.0f;
    if (seconds_ <= 0.0) return 1.0f;
    return static_cast<float>(std::min(1.0, (elapsed_ - delay_) / seconds_));
  }
  T value() const { return lerp(from_, to_, ease(ease_, progress())); }
  bool finished() const { return elapsed_ >= delay_ + seconds_; }
  // Total seconds, delay included.
  double duration() const { return delay_ + seconds_; }

 private:
  T from_{};
  T to_{};
  double seconds_ = 0.0;
  double delay_ = 0.0;
  Ease ease_ = Ease::Linear;
  double elapsed_ = 0.0;
};

// The three things a small answer animates together: where it is, how large and how opaque.
// Scale 1 is natural size; opacity runs from 0 (gone) to 1.
struct Motion {
  Tween<Vec2> position;
  Tween<float> scale{1.0f, 1.0f, 0.0};
  Tween<float> opacity{1.0f, 1.0f, 0.0};

  void advance(double dt) {
    position.advance(dt);
    scale.advance(dt);
    opacity.advance(dt);
  }
  bool finished() const { return position.finished() && scale.finished() && opacity.finished(); }
};

}  // namespace engine
