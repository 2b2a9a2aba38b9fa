#pragma once

#include "GUI/InventorySlot.h"

namespace game {

class PlantsPlacing;

// A slot of the plant inventory: seeds to plant, the plant slasher, and harvested crops held by
// weight ("g"), which are never placed.
class PlantsInventorySlot : public InventorySlot {
 public:
  PlantsInventorySlot(std::string name, int index);

  // Its own name for is_placing.
  bool& is_planting = is_placing;

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_plant_placing() { stop_placing(); }

  std::string class_name() const override { return "PlantsInventorySlot"; }

 protected:
  // The plant placer's calls; outside a farm level they do nothing and the marks are null.
  void remove() override;
  bool* just_placed_flag() override;
  bool* just_removed_flag() override;

 private:
  PlantsPlacing* placer() const;
};

}  // namespace game
