#pragma once

#include <array>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace game {

class AddFarmSlot;
class MenuSoundFX;
class SettingsMenu;

// The main menu screen: title and its buttons over drifting clouds, with the farm-slot layer
// and the settings menu. The music starts here and runs on across screens.
class MainMenu final : public engine::Node {
 public:
  static constexpr float cloud_base_speed = 10.0f;
  // Small, medium, big and ground clouds.
  static constexpr std::array<float, 4> cloud_factors = {1.6f, 2.0f, 1.4f, 1.4f};

  MainMenu();

  void ready() override;
  bool unhandled_input(const engine::InputEvent& event) override;
  static constexpr const char* screen_name = "MainMenu";
  std::string class_name() const override { return screen_name; }

  MenuSoundFX& menu_sound() { return *sound_; }
  AddFarmSlot& farm_slot() { return *farm_slot_; }
  SettingsMenu& settings_menu() { return *settings_menu_; }
  // The cloud layers in the order of cloud_factors.
  const std::array<engine::RepeatingLayer*, 4>& clouds() const { return clouds_; }

 private:
  void show_title(bool shown);
  void on_start();
  void on_settings();
  void on_exit();

  engine::Sprite* sky_ = nullptr;
  engine::Sprite* title_ = nullptr;
  std::array<engine::Button*, 3> buttons_{};
  MenuSoundFX* sound_ = nullptr;
  engine::Node* title_group_ = nullptr;
  AddFarmSlot* farm_slot_ = nullptr;
  SettingsMenu* settings_menu_ = nullptr;
  std::array<engine::RepeatingLayer*, 4> clouds_{};
  std::array<engine::Connection, 5> ties_;
};

}  // namespace game
