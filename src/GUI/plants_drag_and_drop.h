#pragma once

#include "GUI/PlantsInventorySlot.h"
#include "GUI/SlotDragAndDrop.h"

namespace game {

// A plants slot that takes part in drag and drop within its grid.
class plants_drag_and_drop final : public SlotDragAndDrop<PlantsInventorySlot> {
 public:
  using SlotDragAndDrop::SlotDragAndDrop;

  std::string class_name() const override { return "plants_drag_and_drop"; }
};

}  // namespace game
