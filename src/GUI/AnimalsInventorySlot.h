#pragma once

#include "GUI/InventorySlot.h"

namespace game {

// A slot of the animal inventory: one animal is put down per press, however long it is held.
class AnimalsInventorySlot : public InventorySlot {
 public:
  AnimalsInventorySlot(std::string name, int index);

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_animal_placing() { stop_placing(); }

  std::string class_name() const override { return "AnimalsInventorySlot"; }

 protected:
  // The animal placer's mark paces the press.
  bool* just_placed_flag() override;
};

}  // namespace game
