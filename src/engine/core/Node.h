#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Renderer;
class SceneTree;
class Node;

// A reference to a node that knows when the node is gone; get() is null after it was freed.
template <class T>
class NodeHandle final {
 public:
  NodeHandle() = default;
  NodeHandle(T* node);  // NOLINT(google-explicit-constructor): handles stand in for pointers
  T* get() const { return token_.expired() ? nullptr : node_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = NodeHandle(); }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> token_;
};

// A node of the scene tree. It owns its children; the tree calls its hooks.
class Node {
 public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  Node* parent() const { return parent_; }
  // The tree this node is inside, or null while detached.
  SceneTree* tree() const { return tree_; }
  bool is_inside_tree() const { return tree_ != nullptr; }

  // Takes ownership; when this node is inside a tree, the child enters it now (its ready() runs).
  Node& add_child(std::unique_ptr<Node> child);
  template <class T, class... A>
  T& add(A&&... args) {
    return static_cast<T&>(add_child(std::make_unique<T>(std::forward<A>(args)...)));
  }
  // Detaches a direct child and hands it back; the child leaves the tree first.
  std::unique_ptr<Node> remove_child(Node& child);
  // Moves this node to be the last child of its parent (drawn in front of its siblings).
  void move_to_front();
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  std::size_t child_index() const;

  // Depth-first search of the descendants, in tree order. `path` is a name or "A/B" (a node B
  // somewhere below a node A).
  Node* find(std::string_view path) const;
  template <class T>
  T* find_as(std::string_view path) const {
    return dynamic_cast<T*>(find(path));
  }
  // The first direct child of that name.
  Node* child(std::string_view name) const;
  // Nearest ancestor of the given type.
  template <class T>
  T* ancestor() const {
    for (Node* n = parent_; n != nullptr; n = n->parent_)
      if (auto* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
  }

  void add_to_group(std::string group);
  void remove_from_group(std::string_view group);
  bool is_in_group(std::string_view group) const;
  const std::vector<std::string>& groups() const { return groups_; }

  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  // Visible itself and every ancestor visible.
  bool is_visible_in_tree() const;

  // Local position in logical units, relative to the parent.
  Vec2 position() const { return position_; }
  void set_position(Vec2 p) { position_ = p; }
  Vec2 global_position() const;
  void set_global_position(Vec2 p);
  // Draw order inside a canvas layer: higher in front; equal keeps tree order.
  int z_index() const { return z_index_; }
  void set_z_index(int z) { z_index_ = z; }

  // Ends the node (and its subtree) at the end of the current frame.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_free_; }

  void set_process(bool on) { process_enabled_ = on; }
  void set_physics_process(bool on) { physics_enabled_ = on; }
  bool is_processing() const { return process_enabled_; }
  // Ask for pointer and key events that no control took (see unhandled_input).
  void set_process_unhandled_input(bool on) { unhandled_enabled_ = on; }
  bool wants_unhandled_input() const { return unhandled_enabled_; }

  // Hooks. ready(): the node entered the tree (children are ready first). exit_tree(): it is
  // about to leave. process(dt): once per frame, dt in seconds. physics_process(dt): at 60 Hz.
  virtual void ready() {}
  virtual void exit_tree() {}
  virtual void process(double /*dt*/) {}
  virtual void physics_process(double /*dt*/) {}
  // Draws this node alone (children draw themselves), at global coordinates.
  virtual void draw(Renderer& /*renderer*/) {}
  // True for a light: drawn after everything else of its canvas layer and outside the world
  // tint, so that it adds onto the tinted picture below it.
  virtual bool draws_over_tint() const { return false; }
  // Where this frame's draw() surely paints every pixel opaque, in frame units: draws before it
  // may leave those parts out.
  virtual void opaque_covers(std::vector<Rect>& /*out*/) const {}
  // An event no control took; return true to stop it going further.
  virtual bool unhandled_input(const InputEvent& /*event*/) { return false; }

  // The rectangle that cuts this node's descendants, as they draw and as they take the pointer
  // (a scrolling list's window), or none.
  virtual std::optional<Rect> clips_children() const { return std::nullopt; }
  // What the ancestors' cuts leave of the screen for this node; none when nothing cuts it.
  std::optional<Rect> clip_in_tree() const;

  // How this node and its descendants on the world layer show on the frame (a camera's view),
  // replacing what an ancestor gives; none keeps the ancestor's. A node that starts an
  // interface layer drops the world's view.
  virtual std::optional<View> view() const { return std::nullopt; }
  // The view this node draws and takes the pointer through; none: frame units.
  std::optional<View> view_in_tree() const;
  // A point of this node's coordinates (global logical units) on the frame, and back.
  Vec2 to_frame(Vec2 p) const;
  Rect to_frame(Rect r) const;
  Vec2 from_frame(Vec2 p) const;

  // For scripts and tests: the rectangle it covers on screen and the text it shows, if any.
  virtual std::optional<Rect> screen_rect() const { return std::nullopt; }
  virtual std::optional<std::string> shown_text() const { return std::nullopt; }
  // For dump-tree: a short line of the node's own state, empty for none.
  virtual std::string state_text() const { return {}; }
  virtual std::string class_name() const { return "Node"; }
  // As a screen: the name the renderer notes its pictures under (Renderer::note_pictures_for);
  // its class, unless screens of one class show different pictures.
  virtual std::string pictures_name() const { return class_name(); }

  // Emitted once when the node leaves the tree.
  Signal<> tree_exiting;

 private:
  friend class SceneTree;
  friend class CanvasLayer;
  template <class T>
  friend class NodeHandle;

  void enter(SceneTree* tree);
  void leave();
  Node* find_descendant(std::string_view name) const;

  std::string name_;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::string> groups_;
  Vec2 position_;
  int z_index_ = 0;
  bool visible_ = true;
  bool queued_free_ = false;
  bool process_enabled_ = true;
  bool physics_enabled_ = true;
  bool unhandled_enabled_ = false;
  // The canvas layer this node starts, or -1 when it draws on its parent's layer.
  int starts_layer_ = -1;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// A node whose subtree draws on its own layer, in front of lower layers; layer 0 is the world,
// the only one under the world tint.
class CanvasLayer : public Node {
 public:
  explicit CanvasLayer(std::string name = {}, int layer = 1) : Node(std::move(name)) {
    set_layer(layer);
  }
  int layer() const { return starts_layer_; }
  void set_layer(int layer) { starts_layer_ = layer < 0 ? 0 : layer; }
  std::string class_name() const override { return "CanvasLayer"; }
};

template <class T>
NodeHandle<T>::NodeHandle(T* node) : node_(node) {
  if (node != nullptr) token_ = static_cast<const Node*>(node)->life_;
}

}  // namespace engine
