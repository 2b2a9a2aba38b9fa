#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

// An invisible box, centred on a point of its parent (its origin unless told), that hands the
// pointer events over it to its owner. A press the handler takes holds the pointer: its motion
// and release come here too, wherever they happen. One the handler leaves goes on to what lies
// behind.
class TouchArea final : public Control {
 public:
  explicit TouchArea(std::string name = "TouchArea", Vec2 size = {});

  // Keeps the box centred on `centre`, in the parent's frame.
  void set_box(Vec2 size, Vec2 centre = {});
  Vec2 box() const { return size(); }

  // Answers true to take the event. Unset: nothing is taken.
  std::function<bool(const PointerEvent&)> on_pointer;
  // The held press was taken away before its release (the pointer went to another control).
  std::function<void()> on_cancelled;

  bool gui_input(const InputEvent& event) override;
  void pointer_cancelled() override;
  std::string class_name() const override { return "TouchArea"; }
};

}  // namespace engine
