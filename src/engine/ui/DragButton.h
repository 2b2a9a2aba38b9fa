#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/DragAndDrop.h"

namespace engine {

// A button that can also be dragged: a press that moves more than `drag_threshold` units while
// held becomes a drag, if get_drag_data() offers data. A preview picture follows the pointer on
// a layer in front of everything; on release the control under the pointer, when it is a
// DropTarget that accepts the data, takes the drop. The press itself still acts as a press.
class DragButton : public Button {
 public:
  static constexpr float drag_threshold = 8.0f;
  static constexpr int preview_layer = 128;

  explicit DragButton(std::string name = {}, std::string text = {}, Rect rect = {});

  bool dragging() const { return preview_.get() != nullptr; }
  // The preview's node while dragging (tests, scripts), else null.
  Node* drag_preview() const { return preview_.get(); }

  bool gui_input(const InputEvent& event) override;
  // A drag from a slot carries its item; it never turns into a scroll.
  bool yields_drag() const override { return false; }
  void exit_tree() override;
  std::string class_name() const override { return "DragButton"; }

 protected:
  // The data of a drag starting at `at`; none refuses the drag. An override sets the preview
  // with set_drag_preview before it answers.
  virtual std::optional<DragData> get_drag_data(Vec2 at);
  // The picture drawn at `size` with its top-left corner at the pointer plus `offset`.
  void set_drag_preview(std::shared_ptr<Texture> picture, Vec2 size, Vec2 offset = {});

 private:
  void start_drag(Vec2 at);
  void end_drag();

  Vec2 press_at_;
  std::optional<DragData> data_;
  std::shared_ptr<Texture> preview_picture_;
  Vec2 preview_size_{30.0f, 30.0f};
  Vec2 preview_offset_;
  NodeHandle<Node> preview_;
};

}  // namespace engine
