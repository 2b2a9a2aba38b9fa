#pragma once

#include "GUI/InventorySlot.h"

namespace game {

class BlockTilesPlacing;

// A slot of the tile inventory: mud and wall-background tiles, painted by the block placer, and the
// pickaxe that clears them.
class TilesInventorySlot : public InventorySlot {
 public:
  TilesInventorySlot(std::string name, int index);

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_tile_placing() { stop_placing(); }

  std::string class_name() const override { return "TilesInventorySlot"; }

 protected:
  // The block placer's calls; without a block placer on the level they do nothing and the marks
  // are null.
  void remove() override;
  bool* just_placed_flag() override;
  bool* just_removed_flag() override;

 private:
  BlockTilesPlacing* placer() const;
};

}  // namespace game
