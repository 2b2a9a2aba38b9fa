#pragma once

#include "GUI/InventorySlot.h"

namespace game {

// A slot of the animal inventory: one animal is put down per press, however long it is held.
class AnimalsInventorySlot : public InventorySlot {
 public:
  AnimalsInventorySlot(std::string name, int index) : InventorySlot(std::move(name), index) {}

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_animal_placing() { stop_placing(); }

  std::string class_name() const override { return "AnimalsInventorySlot"; }

 protected:
  bool shows_text(std::string_view type) const override;
  bool one_per_press() const override { return true; }
  void place(ItemDefinition& item) override;
  bool* just_placed_flag() override;
  void play_use_sound(IngameSoundFX& sound) override;

 private:
  // Stand-ins for the placer's marks until its placer is on the level; they pace a held press
  // the same way.
  bool just_placed_ = false;
};

}  // namespace game
