#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

namespace engine {

// A camera over a world of `limits` (logical units): it zooms from the scale at which the limits
// just cover the frame (zoom 1) to max_zoom times that, and pans, never showing past the limits.
// A node shows its world through it by returning world_view() from Node::view(); the interface
// layers stay as they are. It takes what no control took: the wheel (zoom about the pointer), a
// two-finger gesture (zoom and pan), a drag of one pointer (pan, while drags pan) and the + and -
// keys (zoom about the frame's centre). Its own events come in frame units. While a node it is
// held by shows (a menu over the world), it takes none of them.
class Camera final : public Node {
 public:
  static constexpr float max_zoom = 3.0f;
  // The zoom's factor for a wheel notch or a key press.
  static constexpr float zoom_step = 1.25f;
  // How far a press travels before it pans, in frame units: a finger's wobble stays a tap.
  static constexpr float drag_slop = 12.0f;

  Camera(std::string name, Rect limits);

  // 1 shows the whole limits; up to max_zoom.
  float zoom() const { return scale_ / fit_; }
  // The world point at the frame's centre.
  Vec2 centre() const;
  // Puts `focus` (world units) at the frame's centre at `zoom`, as near as the limits allow.
  void look_at(Vec2 focus, float zoom);
  // Zooms by `factor` keeping the world point under `at` (frame units) where it is.
  void zoom_about(Vec2 at, float factor);
  // Moves the world by `delta` frame units on the frame.
  void pan_by(Vec2 delta);
  // What the world shows through; none at zoom 1, where the world is in frame units.
  std::optional<View> world_view() const;
  // For a layer behind the world (a sky): it zooms and pans `follow` times as much (0 stays
  // still, 1 moves with the world) about the frame's centre, and still covers the frame.
  std::optional<View> parallax(float follow) const;
  // Whether a drag of one pointer pans (off while taps on the world place things).
  void set_drag_pans(bool on);
  // While `node` is visible in the tree (a menu over the world) the camera takes no input, so
  // the world holds still. `node` may be freed first.
  void hold_while_shown(const Node& node);

  std::optional<View> view() const override { return View{}; }
  bool unhandled_input(const InputEvent& event) override;
  std::string state_text() const override;
  std::string class_name() const override { return "Camera"; }

 private:
  // Keeps the scale within its range and the limits over the whole frame.
  void clamp();
  bool held() const;

  Rect limits_;
  float fit_;
  float scale_;
  Vec2 offset_;
  bool drag_pans_ = true;
  std::optional<Vec2> pressed_at_;
  Vec2 last_;
  bool dragging_ = false;
  std::vector<NodeHandle<const Node>> holders_;
};

}  // namespace engine
