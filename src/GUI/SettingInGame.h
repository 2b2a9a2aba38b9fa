#pragma once

#include <array>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace game {

// The farm level's settings layer, found as "SettingsLayer": the three bus volumes, Apply (saves
// them and goes back to the selection layer), Farm list (back to the main menu, opening on the
// farm list) and Exit. Its buttons act on press-down and first play the level's tap sound.
// Created hidden; the option board and the selection wheel show it.
class SettingInGame final : public engine::CanvasLayer {
 public:
  SettingInGame();

  // Loads the icons of its own buttons.
  void ready() override;
  // Esc while the layer shows: Apply, the way back.
  bool unhandled_input(const engine::InputEvent& event) override;
  std::string class_name() const override { return "SettingInGame"; }

  // The button handlers.
  void _on_apply_button_pressed();
  void _on_farm_list_button_pressed();
  void _on_exit_button_pressed();

 private:
  void play_tap();

  // Farm list and Exit.
  std::array<engine::Button*, 2> buttons_{};
  std::array<engine::Connection, 4> ties_;
};

}  // namespace game
