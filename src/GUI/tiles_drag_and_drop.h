#pragma once

#include "GUI/SlotDragAndDrop.h"
#include "GUI/TilesInventorySlot.h"

namespace game {

// A tiles slot that takes part in drag and drop within its grid.
class tiles_drag_and_drop final : public SlotDragAndDrop<TilesInventorySlot> {
 public:
  using SlotDragAndDrop::SlotDragAndDrop;

  std::string class_name() const override { return "tiles_drag_and_drop"; }
};

}  // namespace game
