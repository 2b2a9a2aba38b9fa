/*
 * Keeps the ownership tree of nodes and answers questions that depend on ancestors, such as
 * visibility, clip, view and global position. On entering a tree a node registers before its
 * children do, but its ready() runs after theirs; on leaving, children go first and in reverse.
 * Group membership is held twice, as names in the node and as pointers in the tree, and both are
 * updated together while the node is inside one.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneTree.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Children go first, so that a child never sees a half-destroyed parent.
  while (!children_.empty()) children_.pop_back();
}

Node& Node::add_child(std::unique_ptr<Node> child) {
  assert(child && child->parent_ == nullptr);
  Node& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  // Entered after it is linked, because registration climbs the parent links to tell the held
  // screen from the rest of the tree.
  if (tree_ != nullptr) ref.enter(tree_);
  return ref;
}

std::unique_ptr<Node> Node::remove_child(Node& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  // The parent link is cut only after this call, since node_left() climbs it to choose the lists
  // to clear.
  if (child.tree_ != nullptr) child.leave();
  // leave() may have run code that changed the children; look again.
  it = std::find_if(children_.begin(), children_.end(),
                    [&](const auto& c) { return c.get() == &child; });
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void Node::move_to_front() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& c) { return c.get() == this; });
  // Siblings A, this, B, C become A, B, C, this; the others keep their order.
  std::rotate(it, it + 1, siblings.end());
}

std::size_t Node::child_index() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

Node* Node::find_descendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* found = c->find_descendant(name)) return found;
  }
  return nullptr;
}

// Each part is searched below the node found for the part before it, without going back: for "A/B"
// the first A decides, even if a later A holds a B. An empty path gives null.
Node* Node::find(std::string_view path) const {
  const Node* at = this;
  Node* found = nullptr;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    found = at->find_descendant(part);
    if (found == nullptr) return nullptr;
    at = found;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return found;
}

Node* Node::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

void Node::add_to_group(std::string group) {
  // A repeated name is ignored, which keeps the node from appearing twice in the tree's list.
  if (is_in_group(group)) return;
  groups_.push_back(group);
  if (tree_ != nullptr) tree_->members(*this, group).push_back(this);
}

void Node::remove_from_group(std::string_view group) {
  auto it = std::find(groups_.begin(), groups_.end(), group);
  if (it == groups_.end()) return;
  if (tree_ != nullptr) {
    auto& members = tree_->members(*this, *it);
    members.erase(std::remove(members.begin(), members.end(), this), members.end());
  }
  // Erased last, because the tree's list is looked up by the name stored here.
  groups_.erase(it);
}

bool Node::is_in_group(std::string_view group) const {
  return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

bool Node::is_visible_in_tree() const {
  for (const Node* n = this; n != nullptr; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

std::optional<Rect> Node::clip_in_tree() const {
  std::optional<Rect> out;
  // Starts at the parent: a node's own rectangle cuts its descendants, not itself.
  for (const Node* n = parent_; n != nullptr; n = n->parent_)
    if (const auto c = n->clips_children()) out = out ? out->intersection(*c) : *c;
  return out;
}

std::optional<View> Node::view_in_tree() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (auto v = n->view()) return v;
    // Tested after the node's own view, so an interface layer may supply one but does not inherit
    // the world's.
    if (n->starts_layer_ > 0) return std::nullopt;
  }
  return std::nullopt;
}

Vec2 Node::to_frame(Vec2 p) const {
  const auto v = view_in_tree();
  return v ? v->to_frame(p) : p;
}

Rect Node::to_frame(Rect r) const {
  const auto v = view_in_tree();
  return v ? v->to_frame(r) : r;
}

Vec2 Node::from_frame(Vec2 p) const {
  const auto v = view_in_tree();
  return v ? v->from_frame(p) : p;
}

Vec2 Node::global_position() const {
  Vec2 p = position_;
  for (const Node* n = parent_; n != nullptr; n = n->parent_) p += n->position_;
  return p;
}

void Node::set_global_position(Vec2 p) {
  // With the parent at (100, 50), a global (130, 70) is stored as (30, 20).
  position_ = parent_ != nullptr ? p - parent_->global_position() : p;
}

void Node::queue_free() {
  if (queued_free_) return;
  queued_free_ = true;
  // A detached node just keeps the flag; enter() queues it once it joins a tree.
  if (tree_ != nullptr) tree_->queue_free(*this);
}

void Node::enter(SceneTree* tree) {
  tree_ = tree;
  tree->node_entered(*this);
  // Index loop: ready() of a child may add siblings.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->enter(tree);
  if (queued_free_) tree->queue_free(*this);
  ready();
}

void Node::leave() {
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (children_[i]->tree_ != nullptr) children_[i]->leave();
  }
  exit_tree();
  tree_exiting.emit();
  if (tree_ != nullptr) tree_->node_left(*this);
  tree_ = nullptr;
}

}  // namespace engine
