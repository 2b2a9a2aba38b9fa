#include "GUI/SettingInGame.h"

#include <memory>

#include "GUI/SelectionOptionLayer.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/VolumeSlider.h"
#include "Music/IngameSoundFX.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

SettingInGame::SettingInGame() : engine::CanvasLayer("SettingsLayer", 17) {
  set_process_unhandled_input(true);
  hide();
}

void SettingInGame::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  // The shade covers the screen, so neither the farm nor the other layers take presses under it.
  add<engine::Panel>("SettingsShade", engine::Rect{0, 0, 640, 1424}, theme::shade);
  auto& board = add<engine::Panel>("SettingsBoard", engine::Rect{20, 300, 600, 760});
  board.set_texture(r.texture("UI/Panels/Board.svg"));
  auto& title = add<engine::Label>("SettingsTitle", "Settings", engine::Rect{20, 350, 600, 60}, 46,
                                   theme::text_dark);
  title.set_bold(true);
  title.set_align(engine::HAlign::Center);

  float y = 430;
  for (const char* bus : {"Music", "BackgroundFX", "SoundFX"}) {
    add<VolumeSlider>(bus, engine::Rect{90, y, 460, 100});
    y += 120;
  }

  const std::array<theme::ButtonEntry, 3> entries = {{
      {"ApplyButton", "Apply", "UI/Icons/Check.svg", theme::green_button(), {170, 810, 300, 96}},
      {"FarmListButton",
       "Farm list",
       "UI/Icons/FarmList.svg",
       theme::blue_button(30),
       {50, 930, 260, 96}},
      {"ExitButton", "Exit", "UI/Icons/Exit.svg", theme::red_button(30), {330, 930, 260, 96}},
  }};
  const auto buttons = theme::add_buttons(*this, r, entries);
  ties_[0] = buttons[0]->pressed.connect([this] { _on_apply_button_pressed(); });
  ties_[1] = buttons[1]->pressed.connect([this] { _on_farm_list_button_pressed(); });
  ties_[2] = buttons[2]->pressed.connect([this] { _on_exit_button_pressed(); });
}

bool SettingInGame::unhandled_input(const engine::InputEvent& event) {
  if (!visible() || !event.is_key_down("Escape")) return false;
  _on_apply_button_pressed();
  return true;
}

void SettingInGame::play_tap() { map_level::of(*this).sound_fx().Play_Button_Pressed2(); }

void SettingInGame::_on_apply_button_pressed() {
  play_tap();
  Game::of(*this).setting_confiq_global().save_audio_settings();
  hide();
  map_level::of(*this).selection_layer().show_option_board();
}

void SettingInGame::_on_farm_list_button_pressed() {
  play_tap();
  // Nothing is saved here: every change on the farm was written when it happened.
  Game::of(*this).show_save_file_list = true;
  tree()->change_screen(std::make_unique<MainMenu>());
}

void SettingInGame::_on_exit_button_pressed() {
  play_tap();
  tree()->quit();
}

}  // namespace game
