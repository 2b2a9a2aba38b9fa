#pragma once

#include "GUI/DecorationsInventorySlot.h"
#include "GUI/SlotDragAndDrop.h"

namespace game {

// A decorations slot that takes part in drag and drop within its grid.
class decorations_drag_and_drop final : public SlotDragAndDrop<DecorationsInventorySlot> {
 public:
  using SlotDragAndDrop::SlotDragAndDrop;

  std::string class_name() const override { return "decorations_drag_and_drop"; }
};

}  // namespace game
