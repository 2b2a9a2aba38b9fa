/*
 * Turns a held press on a button into a drag and hands the carried data to whatever lies under the
 * pointer at release. Press records the start point, motion past the threshold creates a preview
 * layer under the tree's root, and release tears it down before the drop is tried. A live preview
 * is what marks a drag as running, so starting and ending one both go through that handle. Leaving
 * the tree ends a drag without a drop.
 */
#include "engine/ui/DragButton.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/TextureRect.h"

namespace engine {

Control* control_at(const SceneTree& tree, Vec2 p) { return tree.control_at(p); }

DragButton::DragButton(std::string name, std::string text, Rect rect)
    : Button(std::move(name), std::move(text), rect) {}

std::optional<DragData> DragButton::get_drag_data(Vec2 /*at*/) { return std::nullopt; }

void DragButton::set_drag_preview(std::shared_ptr<Texture> picture, Vec2 size, Vec2 offset) {
  preview_picture_ = std::move(picture);
  preview_size_ = size;
  preview_offset_ = offset;
}

bool DragButton::gui_input(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::Pointer) return Button::gui_input(event);
  const auto& p = event.pointer;
  switch (p.type) {
    case PointerEvent::Type::Press:
      press_at_ = p.position;
      return Button::gui_input(event);
    case PointerEvent::Type::Motion:
      if (dragging()) {
        preview_->set_position(p.position + preview_offset_);
        return true;
      }
      // The distance is taken from the press point and must exceed the threshold: moving 6 units
      // right and 6 down is about 8.5 and starts a drag, exactly 8 does not. A refused drag is
      // asked for again on the next motion.
      if (is_pressing() && !disabled() && p.position.distance_to(press_at_) > drag_threshold)
        start_drag(p.position);
      return Button::gui_input(event);
    case PointerEvent::Type::Release: {
      if (!dragging()) return Button::gui_input(event);
      // Copied first, because end_drag clears data_.
      const std::optional<DragData> data = data_;
      end_drag();
      // The button's own release handling may free this button or take it out of the tree, so both
      // are checked before the drop.
      NodeHandle<DragButton> self(this);
      Button::gui_input(event);
      if (!self || tree() == nullptr || !data) return true;
      if (auto* target = dynamic_cast<DropTarget*>(control_at(*tree(), p.position)))
        if (target->can_drop_data(p.position, *data)) target->drop_data(p.position, *data);
      return true;
    }
  }
  return false;
}

void DragButton::start_drag(Vec2 at) {
  if (tree() == nullptr) return;
  // Drops the picture of an earlier drag, so one shows only if get_drag_data sets it. Size and
  // offset keep their last values.
  preview_picture_.reset();
  data_ = get_drag_data(at);
  if (!data_) return;
  auto layer = std::make_unique<CanvasLayer>("DragPreview", preview_layer);
  layer->set_position(at + preview_offset_);
  layer->add<TextureRect>("DragPreviewPicture", preview_picture_,
                          Rect{0.0f, 0.0f, preview_size_.x, preview_size_.y},
                          TextureRect::Stretch::Scale);
  preview_ = &tree()->root().add_child(std::move(layer));
}

void DragButton::end_drag() {
  data_.reset();
  // Deferred: the drag may end while the tree walks its nodes (a screen leaving).
  if (Node* p = preview_.get()) {
    // Clearing the handle ends the drag at once, and hiding removes the picture from view while
    // the node waits to be freed.
    preview_.reset();
    p->hide();
    p->queue_free();
  }
}

void DragButton::exit_tree() {
  end_drag();
  Button::exit_tree();
}

}  // namespace engine
