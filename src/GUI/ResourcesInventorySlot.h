#pragma once

#include "GUI/InventorySlot.h"

namespace game {

// A slot of the feed and produce inventory: feed is put down on the farm; produce ("Resources
// Food") is shown but never placed, and "Some Other" shows as empty.
class ResourcesInventorySlot : public InventorySlot {
 public:
  ResourcesInventorySlot(std::string name, int index);

  // Called by the cancel control on the first slot of the grid it takes out of use mode.
  void stop_resource_placing() { stop_placing(); }

  std::string class_name() const override { return "ResourcesInventorySlot"; }

 protected:
  // The feed placer's mark paces the press.
  bool* just_placed_flag() override;
};

}  // namespace game
