#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// One pointer for mouse and touch, in logical units.
struct PointerEvent {
  enum class Type { Press, Release, Motion };
  Type type = Type::Press;
  Vec2 position;
  // 0 for the mouse; touch fingers are numbered from 0 in the order they went down.
  int index = 0;
  // True while the pointer is held down (for motion events).
  bool held = false;
  // On a release: the press ended without being let go (a second finger made it a pinch), so it
  // completes no tap.
  bool cancelled = false;
};

struct KeyEvent {
  // SDL's key name ("Escape", "Return", "F11", "A", ...).
  std::string name;
  bool pressed = true;
  bool repeat = false;
  // Modifier keys held at the time (either side).
  bool shift = false;
  bool ctrl = false;
};

struct TextEvent {
  std::string text;  // UTF-8
};

// A turn of the mouse wheel (or a two-finger scroll) over a point.
struct ScrollEvent {
  // A wheel's notch: about half a slot of a list.
  static constexpr float units_per_notch = 48.0f;
  Vec2 position;
  // Logical units to move a scrolled view's content up (positive) or down (negative).
  float amount = 0.0f;
};

// Two fingers moving together (a pinch): zoom by `factor` about `position`, and move by `delta`.
struct GestureEvent {
  Vec2 position;
  float factor = 1.0f;
  Vec2 delta;
};

struct InputEvent {
  enum class Kind { Pointer, Key, Text, Scroll, Gesture };
  Kind kind = Kind::Pointer;
  PointerEvent pointer;
  KeyEvent key;
  TextEvent text;
  ScrollEvent scroll;
  GestureEvent gesture;

  static InputEvent make_pointer(PointerEvent::Type type, Vec2 position, bool held = false) {
    InputEvent e;
    e.kind = Kind::Pointer;
    e.pointer.type = type;
    e.pointer.position = position;
    e.pointer.held = held;
    return e;
  }
  static InputEvent make_key(std::string name, bool pressed) {
    InputEvent e;
    e.kind = Kind::Key;
    e.key.name = std::move(name);
    e.key.pressed = pressed;
    return e;
  }
  static InputEvent make_text(std::string text) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text.text = std::move(text);
    return e;
  }
  static InputEvent make_scroll(Vec2 position, float amount) {
    InputEvent e;
    e.kind = Kind::Scroll;
    e.scroll.position = position;
    e.scroll.amount = amount;
    return e;
  }
  static InputEvent make_gesture(Vec2 position, float factor, Vec2 delta = {}) {
    InputEvent e;
    e.kind = Kind::Gesture;
    e.gesture = {position, factor, delta};
    return e;
  }
  // The event as a node seen through `view` gets it: its positions in the node's coordinates.
  InputEvent seen_through(const std::optional<View>& view) const {
    if (!view) return *this;
    InputEvent e = *this;
    e.pointer.position = view->from_frame(pointer.position);
    e.scroll.position = view->from_frame(scroll.position);
    e.gesture.position = view->from_frame(gesture.position);
    e.gesture.delta = gesture.delta / view->scale;
    return e;
  }
  bool is_pointer(PointerEvent::Type type) const {
    return kind == Kind::Pointer && pointer.type == type;
  }
  // The first press of the key `name`; its release and the repeats of a held key are not.
  bool is_key_down(std::string_view name) const {
    return kind == Kind::Key && key.pressed && !key.repeat && key.name == name;
  }
};

}  // namespace engine
