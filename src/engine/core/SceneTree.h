#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Control;
class Renderer;
class Timer;

// What the program hangs on the tree so that nodes can reach it (the game derives from this).
class TreeContext {
 public:
  virtual ~TreeContext() = default;
};

// The tree of the current screen and the frame loop over it.
//
// Frame order (frame()): queued input events; fixed steps at 1/60 s from an accumulator, each
// one physics_process over the tree followed by `physics_stepped` (the physics world steps
// there), at most max_catch_up_steps per frame; process(dt) over the tree; timers and timed
// waits; deferred frees; a pending screen change. Drawing is separate (draw()).
struct DrawItem {
  int layer;
  int z;
  Node* node;
  // What the ancestors' cuts leave of the screen for it (see Node::clips_children).
  std::optional<Rect> clip;

  // True when a pointer at `p` is inside the cut (a control also asks its own area).
  bool in_clip(Vec2 p) const { return !clip || clip->contains(p); }
};

class SceneTree final {
 public:
  static constexpr double fixed_step = 1.0 / 60.0;
  static constexpr int max_catch_up_steps = 5;

  explicit SceneTree(TreeContext* context = nullptr);
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  TreeContext* context() const { return context_; }
  Node& root() { return *root_; }
  // The screen shown now (a child of the root), or null before the first.
  Node* current_screen() const { return screen_; }
  // Builds nothing: takes the new screen, which replaces the old one whole at the end of the
  // frame (at once when there is no screen yet).
  void change_screen(std::unique_ptr<Node> screen);
  bool screen_change_pending() const { return pending_screen_ != nullptr; }

  void frame(double dt);
  // Draws the visible tree: layers in order, the world (layer 0) under the world tint; the
  // lights of a layer (draws_over_tint) after the rest of it, untinted.
  void draw(Renderer& renderer);

  // Queues an event for the next frame's input step.
  void push_input(InputEvent event);
  // Delivers an event now (the input step uses this).
  void dispatch_input(const InputEvent& event);
  // Where the last pointer event (press, release or motion) happened, in logical units; read by
  // code that acts "under the pointer" outside an event handler.
  Vec2 pointer_position() const { return pointer_position_; }

  // Calls fn after `seconds` of game time, unless `owner` (when given) has been freed by then.
  void after(double seconds, std::function<void()> fn, const Node* owner = nullptr);

  // Nodes of a group, in the order they joined; only nodes inside the tree.
  const std::vector<Node*>& group(std::string_view name) const;
  // Searches the current screen, then the rest of the root (see Node::find).
  Node* find(std::string_view path) const;
  template <class T>
  T* find_as(std::string_view path) const {
    return dynamic_cast<T*>(find(path));
  }

  // Keyboard focus: the control that takes key and text events first.
  Control* focused() const { return focused_.get(); }
  void set_focus(Control* control);
  // The control that took the press that is still held, if any.
  Control* pointer_capture() const { return captured_.get(); }

  void set_world_tint(Color c) { world_tint_ = c; }
  Color world_tint() const { return world_tint_; }

  // Window focus, as the platform reports it.
  void notify_focus(bool gained);
  Signal<bool> focus_changed;
  // After each fixed step's physics_process, with the step length in seconds.
  Signal<double> physics_stepped;
  // Emitted when a new screen is about to enter the tree, before any of its ready().
  Signal<Node&> screen_entering;
  // Emitted after the screen changed (the new screen is ready).
  Signal<> screen_changed;

  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // Seconds of game time since the tree was made (the sum of frame times).
  double time() const { return time_; }
  std::uint64_t frame_count() const { return frames_; }

  // Every visible node in draw order (back to front); rebuilt on each call.
  std::vector<Node*> visible_nodes_in_draw_order() const;
  // Appends the visible subtree of `node`, drawn on `layer` unless it starts its own, cut by
  // `clip` and by the cuts inside the subtree.
  static void collect_drawn(Node& node, int layer, std::vector<DrawItem>& out,
                            std::optional<Rect> clip = std::nullopt);
  // The front-most control that a pointer at `p` lands on, or null.
  Control* control_at(Vec2 p) const;

 private:
  friend class Node;
  friend class Timer;

  struct Wait {
    double at;
    std::function<void()> fn;
    bool owned;
    NodeHandle<const Node> owner;
  };

  void dispatch_scroll(const InputEvent& event);
  // Moves the pointer capture to a scrolling ancestor once a yielding press has travelled.
  void hand_over_drag(const PointerEvent& p);
  void node_entered(Node& node);
  void node_left(Node& node);
  void queue_free(Node& node);
  void walk_process(Node& node, double dt);
  void walk_physics(Node& node, double dt);
  void run_timers(double dt);
  void flush_frees();
  void apply_screen_change();

  TreeContext* context_;
  std::unique_ptr<Node> root_;
  Node* screen_ = nullptr;
  std::unique_ptr<Node> pending_screen_;
  std::vector<InputEvent> input_queue_;
  std::vector<NodeHandle<Node>> free_queue_;
  std::vector<Wait> waits_;
  std::vector<Timer*> timers_;
  mutable std::unordered_map<std::string, std::vector<Node*>> groups_;
  NodeHandle<Control> focused_;
  NodeHandle<Control> captured_;
  Color world_tint_{255, 255, 255, 255};
  Vec2 pointer_position_;
  // Where the captured press went down.
  Vec2 press_position_;
  double accumulator_ = 0.0;
  double time_ = 0.0;
  std::uint64_t frames_ = 0;
  bool quit_requested_ = false;
  // Reused by draw() from frame to frame.
  std::vector<DrawItem> draw_items_;
  // This frame's opaque covers, each with the index of the item that paints it.
  std::vector<std::pair<std::size_t, Rect>> covers_;
  std::vector<Node*> lights_;
};

}  // namespace engine
