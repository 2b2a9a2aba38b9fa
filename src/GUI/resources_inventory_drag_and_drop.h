#pragma once

#include "GUI/ResourcesInventorySlot.h"
#include "engine/ui/DragAndDrop.h"

namespace game {

// A resources slot whose stack can be dragged onto another slot of its grid: the two exchange
// their stacks (the inventory file is written with the next change of the inventory).
class resources_inventory_drag_and_drop final : public ResourcesInventorySlot,
                                                public engine::DropTarget {
 public:
  resources_inventory_drag_and_drop(std::string name, int index)
      : ResourcesInventorySlot(std::move(name), index) {}

  bool can_drop_data(engine::Vec2 /*at*/, const engine::DragData& data) const override {
    return accepts_slot(data);
  }
  void drop_data(engine::Vec2 /*at*/, const engine::DragData& data) override {
    exchange_with(data);
  }
  std::string class_name() const override { return "resources_inventory_drag_and_drop"; }

 protected:
  std::optional<engine::DragData> get_drag_data(engine::Vec2 /*at*/) override {
    return slot_drag_data();
  }
};

}  // namespace game
