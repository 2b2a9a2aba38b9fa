#pragma once

#include "GUI/InventorySlot.h"

namespace game {

// A slot of the decoration inventory: lights, fences and furniture, and the hammer that takes
// decorations away.
class DecorationsInventorySlot : public InventorySlot {
 public:
  DecorationsInventorySlot(std::string name, int index) : InventorySlot(std::move(name), index) {}

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_decoration_placing() { stop_placing(); }

  std::string class_name() const override { return "DecorationsInventorySlot"; }

 protected:
  bool shows_text(std::string_view type) const override;
  std::string_view removal_tool() const override { return "HammerRemove"; }
  void place(ItemDefinition& item) override;
  void remove() override;
  bool* just_placed_flag() override;
  bool* just_removed_flag() override;
  void play_use_sound(IngameSoundFX& sound) override;

 private:
  // Stand-ins for the placer's marks until its placer is on the level; they pace a held press
  // the same way.
  bool just_placed_ = false;
  bool just_removed_ = false;
};

}  // namespace game
