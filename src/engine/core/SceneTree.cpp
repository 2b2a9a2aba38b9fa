/*
 * Runs the node tree frame by frame: queued input, fixed steps, process calls, timers, deferred
 * frees and then any pending screen change. Nodes are listed by group and as timers when they
 * enter and unlisted when they leave. A held screen has entered the tree but hangs outside the
 * root, with its own lists, until the switch merges them. Drawing and pointer dispatch share one
 * flat list ordered by layer and z, which is drawn forwards and hit-tested backwards.
 */
#include "engine/core/SceneTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Timer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"

namespace engine {
namespace {

// Items equal in layer and z compare as neither before the other, so the stable sort leaves them
// in tree order.
bool draws_before(const DrawItem& a, const DrawItem& b) {
  return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
}

void draw_order(Node& root, std::vector<DrawItem>& items) {
  items.clear();
  SceneTree::collect_drawn(root, 0, items);
  // Trees are mostly in order already; the sort is only paid when layers or z say otherwise.
  if (!std::is_sorted(items.begin(), items.end(), draws_before))
    std::stable_sort(items.begin(), items.end(), draws_before);
}

// The whole units of the frame inside `r`: what a scaled cover surely paints.
Rect inner_units(Rect r) {
  // Rounds inwards: x 0.4 with width 10 spans 0.4 to 10.4 and gives left 1, width 9. A sliver
  // within one unit comes out with zero or negative size, which counts as empty.
  const float left = std::ceil(r.x);
  const float top = std::ceil(r.y);
  return {left, top, std::floor(r.x + r.w) - left, std::floor(r.y + r.h) - top};
}

// Handles are collected because one listener may free another before its turn. Visibility is not
// tested here, so a hidden node can still listen.
void collect_unhandled(Node& node, std::vector<NodeHandle<Node>>& out) {
  if (node.wants_unhandled_input() && !node.is_queued_for_deletion()) out.emplace_back(&node);
  for (const auto& c : node.children()) collect_unhandled(*c, out);
}

}  // namespace

// Layer, clip and view are passed by value, so what one child changes for its own subtree does not
// reach its siblings. A hidden node ends the walk for its whole subtree.
void SceneTree::collect_drawn(Node& node, int layer, std::vector<DrawItem>& out,
                              std::optional<Rect> clip, std::optional<View> view) {
  if (!node.visible_) return;
  if (node.starts_layer_ >= 0) layer = node.starts_layer_;
  // The interface layers are never seen through the world's camera.
  if (node.starts_layer_ > 0) view.reset();
  if (auto own = node.view()) view = own;
  // Stored before the node's own clip is applied, since that clip is meant for its descendants.
  out.push_back({layer, node.z_index_, &node, clip, view});
  if (const auto own = node.clips_children()) clip = clip ? clip->intersection(*own) : *own;
  // A subtree cut away whole neither draws nor takes the pointer.
  if (clip && clip->empty()) return;
  for (const auto& c : node.children_) collect_drawn(*c, layer, out, clip, view);
}

Control* SceneTree::control_at(Vec2 p) const {
  std::vector<DrawItem> items;
  draw_order(*root_, items);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Control* c = Control::taking_pointer(it->node);
    const Vec2 at = it->local(p);
    if (c != nullptr && !c->is_queued_for_deletion() && it->in_clip(at) && c->has_point(at))
      return c;
  }
  return nullptr;
}

SceneTree::SceneTree(TreeContext* context)
    : context_(context), root_(std::make_unique<Node>("root")) {
  root_->enter(this);
}

// Both subtrees leave while the tree's lists still exist, because node_left() edits them; the
// root's nodes are destroyed after that.
SceneTree::~SceneTree() {
  drop_held();
  root_->leave();
  root_.reset();
}

// The latest request wins: it replaces an earlier pending screen and withdraws a promotion of the
// held one, which stays held. With a screen showing, the change waits for the end of the frame;
// with none it is applied now.
void SceneTree::change_screen(std::unique_ptr<Node> screen) {
  pending_screen_ = std::move(screen);
  if (held_) held_->promoted = false;
  if (screen_ == nullptr) apply_screen_change();
}

void SceneTree::hold_screen(std::unique_ptr<Node> screen) {
  drop_held();
  held_ = std::make_unique<Held>();
  // Stored before the screen enters, so that in_held() recognises its nodes and their groups,
  // timers and waits go to the held lists.
  held_->screen = std::move(screen);
  Node& held = *held_->screen;
  screen_entering.emit(held);
  held.enter(this);
}

void SceneTree::change_to_held() {
  if (!held_) return;
  held_->promoted = true;
  pending_screen_.reset();
  if (screen_ == nullptr) apply_screen_change();
}

void SceneTree::drop_held() {
  if (!held_) return;
  // Left while still held, so its nodes leave the held screen's groups and timers.
  held_->screen->leave();
  held_.reset();
}

void SceneTree::prepare_held(Renderer& renderer, int part, int parts) {
  if (!held_ || parts <= 0 || !frames_drawn_) return;
  const Node& screen = *held_->screen;
  const std::size_t count = screen.children_.size();
  // Splits the screen's direct children into nearly equal ranges: 10 children in 3 parts give 0 to
  // 2, 3 to 5 and 6 to 9. `part` counts from 0.
  const std::size_t from = count * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
  const std::size_t to =
      count * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts);
  renderer.set_preparing(true);
  draw_tree(*held_->screen, renderer, [&](const Node& node) {
    if (&node == &screen) return part == 0;
    // A deeper node belongs to the part of the screen's direct child above it, so climb to that
    // child.
    const Node* top = &node;
    while (top->parent_ != &screen) top = top->parent_;
    const std::size_t i = top->child_index();
    return i >= from && i < to;
  });
  renderer.set_preparing(false);
}

void SceneTree::when_shown(const Node& node, std::function<void()> fn) {
  // Kept with a handle to the node, so the call is skipped at the switch if the node has gone by
  // then. Outside the held screen it runs at once.
  if (in_held(node))
    held_->on_shown.emplace_back(&node, std::move(fn));
  else
    fn();
}

bool SceneTree::in_held(const Node& node) const {
  if (!held_) return false;
  // The held screen has no parent, so a climb from its nodes ends at the screen itself, while
  // nodes of the shown screen end at the root.
  const Node* top = &node;
  while (top->parent_ != nullptr) top = top->parent_;
  return top == held_->screen.get();
}

std::vector<Node*>& SceneTree::members(const Node& node, const std::string& group) {
  return in_held(node) ? held_->groups[group] : groups_[group];
}

Connection SceneTree::on_physics_step(const Node& owner, std::function<void(double)> fn) {
  // Connected at once but silent while the owner is held; the test is repeated at each step, so
  // calls begin after the switch by themselves. The owner is captured by reference and must
  // outlive the connection.
  return physics_stepped_.connect([this, &owner, fn = std::move(fn)](double dt) {
    if (!in_held(owner)) fn(dt);
  });
}

void SceneTree::apply_screen_change() {
  const bool to_held = held_ && held_->promoted;
  if (!pending_screen_ && !to_held) return;
  // Taken first: the old screen's leaving must not see it as still held.
  std::unique_ptr<Held> held = to_held ? std::move(held_) : nullptr;
  if (screen_ != nullptr) {
    Node* old = screen_;
    // Cleared before the removal, so the hooks of the leaving screen do not find screen_ pointing
    // at a node about to be destroyed.
    screen_ = nullptr;
    root_->remove_child(*old);  // dropped whole here
  }
  captured_.reset();
  focused_.reset();
  if (!held) {
    std::unique_ptr<Node> next = std::move(pending_screen_);
    screen_ = next.get();
    // Emitted before the screen is added, so listeners run ahead of any ready() in it.
    screen_entering.emit(*next);
    root_->add_child(std::move(next));
    screen_changed.emit();
    return;
  }
  // The held nodes do not enter a second time, so their registrations are moved over here; they
  // follow the members already in each group.
  for (auto& [group, nodes] : held->groups) {
    auto& list = groups_[group];
    list.insert(list.end(), nodes.begin(), nodes.end());
  }
  timers_.insert(timers_.end(), held->timers.begin(), held->timers.end());
  for (auto& w : held->waits) {
    // A held wait stores a bare delay, and its countdown starts at the switch: a 2 second wait
    // merged at time 10 falls due at 12, however long the screen was held.
    w.at += time_;
    waits_.push_back(std::move(w));
  }
  // Already inside the tree: it changes parent without entering again.
  screen_ = held->screen.get();
  held->screen->parent_ = root_.get();
  root_->children_.push_back(std::move(held->screen));
  // Run once the screen is in place and its lists are merged, so these callbacks see it as the
  // current screen.
  for (auto& [node, fn] : held->on_shown)
    if (node.get() != nullptr) fn();
  screen_changed.emit();
}

void SceneTree::frame(double dt) {
  ++frames_;
  // Input.
  std::vector<InputEvent> events;
  // Swapped out first, so an event pushed by a handler waits for the next frame and does not
  // disturb this loop.
  events.swap(input_queue_);
  for (const auto& e : events) dispatch_input(e);

  // Fixed steps.
  accumulator_ += dt;
  int steps = 0;
  // Time short of a full step is carried over: from an empty accumulator, and within the cap, a dt
  // of 2.5 steps runs two and leaves half a step.
  while (accumulator_ >= fixed_step && steps < max_catch_up_steps) {
    walk_physics(*root_, fixed_step);
    physics_stepped_.emit(fixed_step);
    accumulator_ -= fixed_step;
    ++steps;
  }
  // At the cap with a whole step or more still owed, the backlog is dropped, so one long frame
  // does not burden the following ones.
  if (steps == max_catch_up_steps && accumulator_ >= fixed_step) accumulator_ = 0.0;

  walk_process(*root_, dt);
  // Advanced before the timers run, so a wait that falls due within this dt fires in this frame.
  time_ += dt;
  run_timers(dt);
  flush_frees();
  apply_screen_change();
}

void SceneTree::walk_process(Node& node, double dt) {
  if (node.process_enabled_ && !node.queued_free_) node.process(dt);
  // By index, because process() may add children and reallocate the vector; ones appended here are
  // visited in the same walk. Turning processing off for a node does not stop its children.
  for (std::size_t i = 0; i < node.children_.size(); ++i) walk_process(*node.children_[i], dt);
}

void SceneTree::walk_physics(Node& node, double dt) {
  if (node.physics_enabled_ && !node.queued_free_) node.physics_process(dt);
  for (std::size_t i = 0; i < node.children_.size(); ++i) walk_physics(*node.children_[i], dt);
}

void SceneTree::run_timers(double dt) {
  // A copy made of handles: a tick may free timers, which then read as null, or start new ones,
  // which wait for the next frame.
  std::vector<NodeHandle<Timer>> timers(timers_.begin(), timers_.end());
  for (auto& t : timers)
    if (Timer* timer = t.get()) timer->tick(dt);

  if (waits_.empty()) return;
  // Due waits are moved out before any is called, since a callback may add to waits_. They run in
  // the order they were added, not by due time.
  std::vector<Wait> due;
  for (auto it = waits_.begin(); it != waits_.end();) {
    if (it->at <= time_) {
      due.push_back(std::move(*it));
      it = waits_.erase(it);
    } else {
      ++it;
    }
  }
  // A wait with an owner is dropped if the owner has gone; one without an owner runs regardless.
  for (auto& w : due)
    if (!w.owned || w.owner.get() != nullptr) w.fn();
}

void SceneTree::after(double seconds, std::function<void()> fn, const Node* owner) {
  // For an owner in the held screen the delay is stored as it is, and the switch turns it into a
  // time; otherwise the due time is fixed now.
  const bool held = owner != nullptr && in_held(*owner);
  (held ? held_->waits : waits_)
      .push_back(Wait{held ? seconds : time_ + seconds, std::move(fn), owner != nullptr,
                      NodeHandle<const Node>(owner)});
}

void SceneTree::queue_free(Node& node) { free_queue_.emplace_back(&node); }

void SceneTree::flush_frees() {
  // Freeing a node may queue others, so batches are taken until none is left.
  while (!free_queue_.empty()) {
    std::vector<NodeHandle<Node>> batch;
    batch.swap(free_queue_);
    for (auto& h : batch) {
      Node* n = h.get();
      // The node may have gone already with a queued ancestor, and one without a parent, such as
      // the root, has no owner here to remove it from.
      if (n == nullptr || n->parent_ == nullptr) continue;
      if (n == screen_) screen_ = nullptr;
      n->parent_->remove_child(*n);  // the returned owner drops it here
    }
  }
}

void SceneTree::node_entered(Node& node) {
  for (const auto& g : node.groups_) members(node, g).push_back(&node);
  if (auto* timer = dynamic_cast<Timer*>(&node))
    (in_held(node) ? held_->timers : timers_).push_back(timer);
}

void SceneTree::node_left(Node& node) {
  for (const auto& g : node.groups_) {
    auto& list = members(node, g);
    list.erase(std::remove(list.begin(), list.end(), &node), list.end());
  }
  if (auto* timer = dynamic_cast<Timer*>(&node)) {
    auto& timers = in_held(node) ? held_->timers : timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
  }
  if (focused_.get() == &node) {
    // Cleared directly and not through set_focus(), so a control that is leaving gets no
    // focus_lost() call.
    focused_.reset();
  }
  if (captured_.get() == &node) captured_.reset();
}

const std::vector<Node*>& SceneTree::group(std::string_view name) const {
  return groups_[std::string(name)];
}

Node* SceneTree::find(std::string_view path) const {
  // The shown screen is searched first, so its nodes win over others of the same name. The held
  // screen is not under the root and is not searched.
  if (screen_ != nullptr)
    if (Node* n = screen_->find(path)) return n;
  return root_->find(path);
}

void SceneTree::set_focus(Control* control) {
  Control* old = focused_.get();
  if (old == control) return;
  // Replaced before focus_lost() is called, so that hook already sees the new focus. A null
  // control clears it.
  focused_ = NodeHandle<Control>(control);
  if (old != nullptr) old->focus_lost();
}

void SceneTree::notify_focus(bool gained) { focus_changed.emit(gained); }

void SceneTree::push_input(InputEvent event) { input_queue_.push_back(std::move(event)); }

void SceneTree::hand_over_drag(const PointerEvent& p) {
  // Past a finger's wobble, so a tap stays a tap.
  constexpr float slop = 12.0f;
  Control* c = captured_.get();
  // Just the vertical distance counts: after a press at y 100, y 111 stays with the control and y
  // 112 can hand the drag over. The caller has checked that a control is captured.
  if (!c->yields_drag() || std::abs(p.position.y - press_position_.y) < slop) return;
  for (Node* n = c->parent(); n != nullptr; n = n->parent()) {
    Control* a = Control::taking_pointer(n);
    if (a == nullptr || !a->takes_yielded_drag()) continue;
    c->pointer_cancelled();
    captured_ = NodeHandle<Control>(a);
    // The ancestor gets a press at the original point, not the current one, so its drag starts
    // where the finger did; the motion itself follows from dispatch_input().
    a->gui_input(InputEvent::make_pointer(PointerEvent::Type::Press, press_position_, true)
                     .seen_through(a->view_in_tree()));
    return;
  }
}

void SceneTree::dispatch_input(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Scroll || event.kind == InputEvent::Kind::Gesture) {
    dispatch_at_point(event);
    return;
  }
  if (event.kind == InputEvent::Kind::Pointer) {
    const auto& p = event.pointer;
    pointer_position_ = p.position;
    if (p.type == PointerEvent::Type::Press) pointer_pressed.emit(p.position);
    bool handled = false;
    if (p.type != PointerEvent::Type::Press && captured_) {
      if (p.type == PointerEvent::Type::Motion) hand_over_drag(p);
      // Read again, since hand_over_drag() may have passed the capture to an ancestor. A captured
      // control gets motion and release even when the pointer is outside it.
      Control* c = captured_.get();
      c->gui_input(event.seen_through(c->view_in_tree()));
      if (p.type == PointerEvent::Type::Release) captured_.reset();
      handled = true;
    } else {
      std::vector<DrawItem> items;
      draw_order(*root_, items);
      for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Control* n = Control::taking_pointer(it->node);
        const Vec2 at = it->local(p.position);
        if (n == nullptr || n->is_queued_for_deletion() || !it->in_clip(at) || !n->has_point(at))
          continue;
        const bool took = n->gui_input(event.seen_through(it->view));
        // A control that neither takes the event nor stops the pointer lets it through to whatever
        // lies behind.
        if (took || n->stops_pointer()) {
          if (p.type == PointerEvent::Type::Press) {
            // Checked after gui_input(), so a control that took the focus during this press keeps
            // it.
            if (focused_.get() != nullptr && focused_.get() != n) set_focus(nullptr);
            // A control that merely stops the pointer ends the search but is not captured, so
            // later motion is hit-tested afresh.
            if (took) {
              captured_ = NodeHandle<Control>(n);
              press_position_ = p.position;
            }
          }
          handled = true;
          break;
        }
      }
      if (!handled && p.type == PointerEvent::Type::Press) set_focus(nullptr);
    }
    if (handled) return;
  } else if (Control* f = focused_.get()) {
    // The focused control is asked first; what it refuses goes to the unhandled listeners.
    if (f->gui_input(event)) return;
  }
  dispatch_unhandled(event);
}

void SceneTree::dispatch_unhandled(const InputEvent& event) {
  std::vector<NodeHandle<Node>> listeners;
  collect_unhandled(*root_, listeners);
  // Backwards, so nodes later in tree order hear the event first, and the first to return true
  // ends it.
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
    Node* n = it->get();
    if (n != nullptr && n->is_inside_tree() &&
        n->unhandled_input(event.seen_through(n->view_in_tree())))
      return;
  }
}

void SceneTree::dispatch_at_point(const InputEvent& event) {
  const Vec2 point =
      event.kind == InputEvent::Kind::Scroll ? event.scroll.position : event.gesture.position;
  std::vector<DrawItem> items;
  draw_order(*root_, items);
  // The front-most control under the point, then its ancestors: a list scrolls under its cells.
  // What none takes goes on as unhandled input (a camera zooms), unless a control that stops
  // the pointer lies under it.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Control* n = Control::taking_pointer(it->node);
    const Vec2 at = it->local(point);
    if (n == nullptr || n->is_queued_for_deletion() || !it->in_clip(at) || !n->has_point(at))
      continue;
    for (Node* up = n; up != nullptr; up = up->parent_)
      if (Control* c = Control::taking_pointer(up);
          c != nullptr && c->gui_input(event.seen_through(c->view_in_tree())))
        return;
    if (n->stops_pointer()) return;
    // Controls further behind are not asked; the event goes straight to the unhandled listeners.
    break;
  }
  dispatch_unhandled(event);
}

std::vector<Node*> SceneTree::visible_nodes_in_draw_order() const {
  std::vector<DrawItem> items;
  draw_order(*root_, items);
  std::vector<Node*> out;
  out.reserve(items.size());
  for (const auto& i : items) out.push_back(i.node);
  return out;
}

void SceneTree::draw(Renderer& renderer) { draw_tree(*root_, renderer); }

void SceneTree::draw_tree(Node& top, Renderer& renderer,
                          const std::function<bool(const Node&)>& drawn) {
  draw_order(top, draw_items_);
  covers_.clear();
  std::vector<Rect> found;
  for (std::size_t k = 0; k < draw_items_.size(); ++k) {
    found.clear();
    draw_items_[k].node->opaque_covers(found);
    const DrawItem& item = draw_items_[k];
    for (const Rect& r : found) {
      // The clip is in the item's own coordinates, so it is applied before the view maps the
      // rectangle to the frame.
      const Rect cut = item.clip ? r.intersection(*item.clip) : r;
      const Rect cover = item.view ? inner_units(item.view->to_frame(cut)) : cut;
      if (!cover.empty()) covers_.emplace_back(k, cover);
    }
  }
  // Before each item, what the items after it cover.
  std::size_t next_cover = 0;
  // Covers are stored in item order, so one advancing index is enough. With covers from items 2
  // and 5, items 0 and 1 get both, items 2 to 4 get the second, and later ones get none.
  const auto hide_after = [&](std::size_t k) {
    std::size_t from = next_cover;
    while (from < covers_.size() && covers_[from].first <= k) ++from;
    // An unchanged list is not sent again, except that the first item has to set it.
    if (from == next_cover && k > 0) return;
    next_cover = from;
    std::vector<Rect> hidden;
    for (std::size_t c = from; c < covers_.size(); ++c) hidden.push_back(covers_[c].second);
    renderer.set_hidden(std::move(hidden));
  };
  // At the end of each layer: the world's tint over what the world drew, then the layer's
  // lights adding onto it.
  int layer = -1;
  std::optional<Rect> clip;
  std::optional<View> view;
  const auto end_layer = [&] {
    // The clip and view are lifted before the tint, which would otherwise be confined to the last
    // item's cut.
    if (clip) {
      clip.reset();
      renderer.set_clip(std::nullopt);
    }
    renderer.set_view(std::nullopt);
    view.reset();
    if (layer == 0) renderer.multiply(world_tint_);
    renderer.begin_lights();
    for (const auto& [light, seen] : lights_) {
      renderer.set_view(seen);
      light->draw(renderer);
    }
    renderer.set_view(std::nullopt);
    renderer.end_lights();
    lights_.clear();
  };
  for (std::size_t k = 0; k < draw_items_.size(); ++k) {
    const DrawItem& i = draw_items_[k];
    hide_after(k);
    if (i.layer != layer) {
      // The first item also lands here, as layer starts at -1; nothing has been drawn yet, so no
      // tint or light is applied.
      end_layer();
      layer = i.layer;
    }
    if (i.node->draws_over_tint()) {
      // Set aside with its view until end_layer(), which draws it after the tint.
      lights_.emplace_back(i.node, i.view);
      continue;
    }
    if (drawn && !drawn(*i.node)) continue;
    if (i.view != view) {
      view = i.view;
      renderer.set_view(view);
      // A cut is given in the coordinates of what it cuts.
      if (clip) renderer.set_clip(clip);
    }
    if (i.clip != clip) {
      clip = i.clip;
      renderer.set_clip(clip);
    }
    i.node->draw(renderer);
  }
  // No later item closes the last layer, so it is closed here.
  end_layer();
  // Clears the covers, so they do not hide anything drawn after this tree.
  renderer.set_hidden({});
}

}  // namespace engine
