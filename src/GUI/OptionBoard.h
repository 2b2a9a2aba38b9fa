#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace game {

// The selection layer's board of four buttons: Shop, Inventory and Setting show their layer and
// put away the floating button, the selection layer and the other layers; Close puts everything
// away and shows the floating button again. Each acts on press-down and first plays the level's
// tap sound. It lives inside the selection layer of a farm level.
class OptionBoard final : public engine::Panel {
 public:
  static constexpr engine::Rect board_rect{40, 1000, 560, 300};

  OptionBoard();

  // The button handlers.
  void _on_shop_button_pressed();
  void _on_inventory_button_pressed();
  void _on_setting_button_pressed();
  void _on_close_button_pressed();

  engine::Button& shop_button() const { return *buttons_[0]; }
  engine::Button& inventory_button() const { return *buttons_[1]; }
  engine::Button& close_button() const { return *buttons_[3]; }

  void ready() override;
  std::string class_name() const override { return "OptionBoard"; }

 private:
  enum class Layer { None, Shop, Inventory, Settings };
  // Plays the tap sound, shows the layer `shown` (none for Close) and hides the others.
  void switch_to(Layer shown);

  std::array<engine::Button*, 4> buttons_{};
  std::array<engine::Connection, 4> ties_;
};

}  // namespace game
