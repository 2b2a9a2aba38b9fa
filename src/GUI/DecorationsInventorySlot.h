#pragma once

#include "GUI/InventorySlot.h"

namespace game {

class DecorationPlacing;

// A slot of the decoration inventory: lights, fences and furniture, set by the decoration
// placer, and the hammer that takes decorations away.
class DecorationsInventorySlot : public InventorySlot {
 public:
  DecorationsInventorySlot(std::string name, int index) : InventorySlot(std::move(name), index) {}

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_decoration_placing() { stop_placing(); }

  std::string class_name() const override { return "DecorationsInventorySlot"; }

 protected:
  std::span<const std::string_view> shown_types() const override;
  std::string_view removal_tool() const override { return "HammerRemove"; }
  // The decoration placer's calls; on a level without one they do nothing and the marks are
  // null.
  void remove() override;
  bool* just_placed_flag() override;
  bool* just_removed_flag() override;
  void play_use_sound(IngameSoundFX& sound) override;

 private:
  DecorationPlacing* placer() const;
};

}  // namespace game
