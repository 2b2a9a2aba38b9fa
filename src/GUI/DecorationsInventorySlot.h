#pragma once

#include "GUI/InventorySlot.h"

namespace game {

class DecorationPlacing;

// A slot of the decoration inventory: lights, fences and furniture, set by the decoration
// placer, and the hammer that takes decorations away.
class DecorationsInventorySlot : public InventorySlot {
 public:
  DecorationsInventorySlot(std::string name, int index);

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_decoration_placing() { stop_placing(); }

  std::string class_name() const override { return "DecorationsInventorySlot"; }

 protected:
  // The decoration placer's calls; on a level without one they do nothing and the marks are
  // null.
  void remove() override;
  bool* just_placed_flag() override;
  bool* just_removed_flag() override;

 private:
  DecorationPlacing* placer() const;
};

}  // namespace game
