#pragma once

#include <optional>

#include "engine/ui/Panel.h"

namespace game {

// The dimmed farm around a menu's board, over the whole screen: it keeps the pointer from the
// farm, and a tap on it (a press let go where it began, not the start of a pinch) closes the
// whole menu back to the farm. It lives in a menu layer of a farm level.
class MenuShade final : public engine::Panel {
 public:
  // How far a press may travel and still be a tap, in frame units: a finger's wobble.
  static constexpr float tap_slop = 12.0f;

  explicit MenuShade(std::string name);

  bool gui_input(const engine::InputEvent& event) override;
  void pointer_cancelled() override { pressed_at_.reset(); }
  std::string class_name() const override { return "MenuShade"; }

 private:
  std::optional<engine::Vec2> pressed_at_;
};

}  // namespace game
