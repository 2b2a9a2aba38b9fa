#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextureRect.h"

namespace game {

class VolumeSlider;

// The main menu's settings layer: the three bus volumes, Apply, its close button, and the maker's
// two pages, each with an outward arrow badge ("LinkBadge").
class SettingsMenu final : public engine::Control {
 public:
  SettingsMenu();

  void ready() override;
  std::string class_name() const override { return "SettingsMenu"; }
  // Esc is the same way back as Apply.
  bool unhandled_input(const engine::InputEvent& event) override;

  // Apply was pressed (the main menu shows its title again).
  engine::Signal<> apply_settings_menu;

 private:
  void apply();

  engine::Button* apply_button_ = nullptr;
  engine::Button* tiktok_button_ = nullptr;
  engine::Button* x_button_ = nullptr;
  engine::Connection apply_tie_;
  engine::Connection guide_tie_;
  engine::Connection tiktok_tie_;
  engine::Connection x_tie_;
  engine::Connection close_tie_;
  std::vector<engine::TextureRect*> badges_;
};

}  // namespace game
