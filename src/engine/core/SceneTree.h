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
// one physics_process over the tree followed by the step's listeners (on_physics_step: the
// physics world steps there), at most max_catch_up_steps per frame; process(dt) over the tree;
// timers and timed waits; deferred frees; a pending screen change. Drawing is separate (draw()).
//
// A screen can also enter ahead of its change, held (hold_screen): its ready() runs then, so a
// costly entry is paid on a frame of the screen before it, but none of the frame reaches it
// until change_to_held() makes it the current screen.
struct DrawItem {
  int layer;
  int z;
  Node* node;
  // What the ancestors' cuts leave of the screen for it (see Node::clips_children).
  std::optional<Rect> clip;
  // How it shows on the frame (see Node::view); none: frame units.
  std::optional<View> view;

  // A frame point in the node's own coordinates.
  Vec2 local(Vec2 p) const { return view ? view->from_frame(p) : p; }
  // True when a pointer at `p` (the node's coordinates) is inside the cut (a control also asks
  // its own area).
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
  bool screen_change_pending() const {
    return pending_screen_ != nullptr || (held_ && held_->promoted);
  }

  // Enters `screen` into the tree now, held (after screen_entering, as a change would): its
  // ready() runs, but until change_to_held() it is not processed, stepped, drawn or given input,
  // its timers do not run, the waits its nodes own count from the change, and find() and group()
  // do not see it. Waits no node owns (a save held for a moment) run as ever. One at a time: a
  // screen held before is dropped.
  void hold_screen(std::unique_ptr<Node> screen);
  // Null when none is held (or the held one became the current screen).
  Node* held_screen() const { return held_ ? held_->screen.get() : nullptr; }
  // The held screen replaces the current one whole at the end of the frame (at once when there
  // is no screen yet), as change_screen does, without entering again. A later change_screen
  // wins, and the held screen stays held.
  void change_to_held();
  // The held screen leaves the tree and is destroyed; nothing when none is held.
  void drop_held();
  // Calls fn now or, for a node of the held screen, as that screen becomes the current one
  // (never when it is dropped, or the node freed first): what a screen's entry starts that must
  // not show or sound before it does (its ambience).
  void when_shown(const Node& node, std::function<void()> fn);
  // Draws the held screen without putting anything on the frame (Renderer::set_preparing), so
  // that its first draw as the current screen finds what a first draw makes already made. In
  // `parts` calls, part 0 first, to spread the work over frames: each draws the subtrees of its
  // share of the screen's children, in order (the lights of the whole screen each time).
  // Nothing while frames are not drawn.
  void prepare_held(Renderer& renderer, int part = 0, int parts = 1);
  // Whether the frames are drawn (true unless told): a run that draws only for a screenshot
  // prepares nothing for frames it never draws, nor holds what that preparing makes.
  void set_frames_drawn(bool drawn) { frames_drawn_ = drawn; }

  void frame(double dt);
  // Draws the visible tree: layers in order, the world (layer 0) under the world tint; the
  // lights of a layer (draws_over_tint) after the rest of it, untinted.
  void draw(Renderer& renderer);

  // Queues an event for the next frame's input step.
  void push_input(InputEvent event);
  // Delivers an event now (the input step uses this). Each node gets the pointer's position in
  // its own coordinates (through its view_in_tree); pointer_position() stays in frame units.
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

  // Emitted with the position of every press, before any control or listener has it: what
  // closes when the player taps elsewhere listens here.
  Signal<Vec2> pointer_pressed;

  // Window focus, as the platform reports it.
  void notify_focus(bool gained);
  Signal<bool> focus_changed;
  // Calls fn after each fixed step's physics_process, with the step length in seconds, while
  // `owner` is not in a held screen. The owner keeps the connection (it ends the tie).
  [[nodiscard]] Connection on_physics_step(const Node& owner, std::function<void(double)> fn);
  // Emitted when a new screen is about to enter the tree (or be held), before any of its ready().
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
  // `clip` and by the cuts inside the subtree, seen through `view` and the views inside it.
  static void collect_drawn(Node& node, int layer, std::vector<DrawItem>& out,
                            std::optional<Rect> clip = std::nullopt,
                            std::optional<View> view = std::nullopt);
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
  // What the tree keeps of a held screen apart from the current one's.
  struct Held {
    std::unique_ptr<Node> screen;
    std::unordered_map<std::string, std::vector<Node*>> groups;
    std::vector<Timer*> timers;
    // Their `at` counts from the change.
    std::vector<Wait> waits;
    // when_shown's, in the order asked.
    std::vector<std::pair<NodeHandle<const Node>, std::function<void()>>> on_shown;
    bool promoted = false;
  };

  // A scroll or a gesture: to the controls under its point, else (unless one that stops the
  // pointer lies there) as unhandled input.
  void dispatch_at_point(const InputEvent& event);
  // To the nodes that asked for unhandled input, front-most first, until one takes it.
  void dispatch_unhandled(const InputEvent& event);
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
  // True for a node of the held screen.
  bool in_held(const Node& node) const;
  // The members of `group` among the nodes of the held screen or among the rest, as `node` is.
  std::vector<Node*>& members(const Node& node, const std::string& group);
  // Draws `top`'s visible subtree; `drawn`, when given, picks the nodes that draw (lights all do).
  void draw_tree(Node& top, Renderer& renderer,
                 const std::function<bool(const Node&)>& drawn = nullptr);

  TreeContext* context_;
  std::unique_ptr<Node> root_;
  Node* screen_ = nullptr;
  std::unique_ptr<Node> pending_screen_;
  std::unique_ptr<Held> held_;
  Signal<double> physics_stepped_;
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
  bool frames_drawn_ = true;
  // Reused by draw() from frame to frame.
  std::vector<DrawItem> draw_items_;
  // This frame's opaque covers, each with the index of the item that paints it.
  std::vector<std::pair<std::size_t, Rect>> covers_;
  std::vector<std::pair<Node*, std::optional<View>>> lights_;
};

}  // namespace engine
