#pragma once

#include <optional>
#include <string>

#include "engine/ui/DragAndDrop.h"

namespace game {

// An inventory slot of kind `Slot` whose stack can be dragged onto another slot of its grid: the
// two exchange their stacks (the inventory file is written with the next change of the
// inventory). Each kind names its own final class on top of it, so the screens and scripts find
// the slot by that kind's name.
template <class Slot>
class SlotDragAndDrop : public Slot, public engine::DropTarget {
 public:
  using Slot::Slot;

  bool can_drop_data(engine::Vec2 /*at*/, const engine::DragData& data) const override {
    return this->accepts_slot(data);
  }
  void drop_data(engine::Vec2 /*at*/, const engine::DragData& data) override {
    this->exchange_with(data);
  }

 protected:
  std::optional<engine::DragData> get_drag_data(engine::Vec2 /*at*/) override {
    return this->slot_drag_data();
  }
};

}  // namespace game
