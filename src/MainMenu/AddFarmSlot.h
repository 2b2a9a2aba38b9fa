#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace game {

// The farm-slot layer of the main menu: the saved farms, and the way back to the menu.
class AddFarmSlot final : public engine::Control {
 public:
  AddFarmSlot();

  void ready() override;
  std::string class_name() const override { return "AddFarmSlot"; }

  // The player left the farm list for the main menu.
  engine::Signal<> addfarm_back_to_menu;

  // The back-to-menu action (its button, and Esc on the main menu).
  void back_to_menu();

 private:
  engine::Button* back_to_menu_button_ = nullptr;
  engine::Connection back_tie_;
};

}  // namespace game
