#pragma once

#include "GUI/PlantsInventorySlot.h"
#include "engine/ui/DragAndDrop.h"

namespace game {

// A plants slot whose stack can be dragged onto another slot of its grid: the two exchange
// their stacks (the inventory file is written with the next change of the inventory).
class plants_drag_and_drop final : public PlantsInventorySlot, public engine::DropTarget {
 public:
  plants_drag_and_drop(std::string name, int index) : PlantsInventorySlot(std::move(name), index) {}

  bool can_drop_data(engine::Vec2 /*at*/, const engine::DragData& data) const override {
    return accepts_slot(data);
  }
  void drop_data(engine::Vec2 /*at*/, const engine::DragData& data) override {
    exchange_with(data);
  }
  std::string class_name() const override { return "plants_drag_and_drop"; }

 protected:
  std::optional<engine::DragData> get_drag_data(engine::Vec2 /*at*/) override {
    return slot_drag_data();
  }
};

}  // namespace game
