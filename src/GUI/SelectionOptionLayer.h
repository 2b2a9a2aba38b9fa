#pragma once

#include <string>

#include "GUI/SelectionWheel.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace game {

// The layer the floating button opens: a shade over the farm and the selection wheel, whose
// options lead to the inventory, the shop and the settings layers or close it again. The wheel
// is hidden for good by its first action once the option board exists; until then the layer
// shows the wheel each time it opens, so the menus stay reachable. Created hidden.
class SelectionOptionLayer final : public engine::CanvasLayer {
 public:
  static constexpr engine::Vec2 wheel_center{320.0f, 712.0f};
  static constexpr int wheel_outer_radius = 210;

  SelectionOptionLayer();

  SelectionWheel& wheel() const { return *wheel_; }
  // Shows the layer (the floating button's tap).
  void open();
  // Shows the layer with its option board (the inventory's close button).
  void show_option_board() { open(); }
  // The action of an option name; names without one do nothing.
  void run_action(const std::string& name);
  // Back to the farm: this layer, the inventory, shop and settings layers put away and the
  // floating button shown (a tap on a menu's shade; "Exit" hides the wheel as well).
  void close_menus();

  void ready() override;
  // Esc closes the layer, as its Close button does.
  bool unhandled_input(const engine::InputEvent& event) override;
  std::string class_name() const override { return "SelectionOptionLayer"; }

 private:
  bool has_option_board() const;

  SelectionWheel* wheel_;
  engine::Connection chosen_;
};

}  // namespace game
