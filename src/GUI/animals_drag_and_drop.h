#pragma once

#include "GUI/AnimalsInventorySlot.h"
#include "GUI/SlotDragAndDrop.h"

namespace game {

// A animals slot that takes part in drag and drop within its grid.
class animals_drag_and_drop final : public SlotDragAndDrop<AnimalsInventorySlot> {
 public:
  using SlotDragAndDrop::SlotDragAndDrop;

  std::string class_name() const override { return "animals_drag_and_drop"; }
};

}  // namespace game
