#pragma once

#include "GUI/ResourcesInventorySlot.h"
#include "GUI/SlotDragAndDrop.h"

namespace game {

// A resources slot that takes part in drag and drop within its grid.
class resources_inventory_drag_and_drop final : public SlotDragAndDrop<ResourcesInventorySlot> {
 public:
  using SlotDragAndDrop::SlotDragAndDrop;

  std::string class_name() const override { return "resources_inventory_drag_and_drop"; }
};

}  // namespace game
