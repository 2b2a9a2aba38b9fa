/*
 * Combines a control's own size with its node position, and leaves keyboard focus to the scene
 * tree, so focus requests outside a tree do nothing.
 */
#include "engine/ui/Control.h"

#include "engine/core/SceneTree.h"

namespace engine {

Control::Control(std::string name, Vec2 size) : Node(std::move(name)), size_(size) {}

Control* Control::taking_pointer(Node* node) {
  auto* control = dynamic_cast<Control*>(node);
  return control != nullptr && control->mouse_filter_ != MouseFilter::Ignore ? control : nullptr;
}

Rect Control::rect() const {
  const Vec2 p = global_position();
  return {p.x, p.y, size_.x, size_.y};
}

void Control::grab_focus() {
  if (tree() != nullptr) tree()->set_focus(this);
}

void Control::release_focus() {
  // Leaves another control's focus alone, and ensures tree() is not null.
  if (has_focus()) tree()->set_focus(nullptr);
}

bool Control::has_focus() const { return tree() != nullptr && tree()->focused() == this; }

}  // namespace engine
