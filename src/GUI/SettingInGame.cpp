/*
 * Runs the farm level's in-game settings layer, which stays hidden until something shows it. The
 * constructor builds the volume board and two leave buttons and ties their presses to the
 * handlers, while icons wait for ready(), where the renderer is fetched from the game. Apply, the
 * board's close button and Esc share one handler, so each of them saves the audio settings before
 * the option board returns.
 */
#include "GUI/SettingInGame.h"

#include <memory>

#include "GUI/SelectionOptionLayer.h"
#include "GUI/Theme.h"
#include "GUI/VolumeSettingsBoard.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "MainMenu/MainMenu.h"
#include "Music/IngameSoundFX.h"
#include "engine/core/SceneTree.h"

namespace game {

namespace {

// Used twice, to build the buttons and later to set their icons, so both passes see the same
// order: entry 0 is Farm list and entry 1 is Exit, as the constructor's ties expect. The first
// ends at x 50 + 260 = 310, which leaves a gap of 20 before the second at 330.
std::array<theme::ButtonEntry, 2> leave_buttons() {
  const float y = VolumeSettingsBoard::second_row_y;
  return {{
      {"FarmListButton",
       "Farm list",
       "UI/Icons/FarmList.svg",
       theme::blue_button(30),
       {50, y, 260, 96}},
      {"ExitButton", "Exit", "UI/Icons/Exit.svg", theme::red_button(30), {330, y, 260, 96}},
  }};
}

}  // namespace

SettingInGame::SettingInGame() : engine::CanvasLayer("SettingsLayer", 17) {
  auto& board = add<VolumeSettingsBoard>(
      VolumeSettingsBoard::Names{"SettingsShade", "SettingsBoard", "SettingsTitle"});
  buttons_ = theme::add_buttons(*this, leave_buttons());
  ties_[0] = board.apply_button().pressed.connect([this] { _on_apply_button_pressed(); });
  ties_[3] = board.guide_button().pressed.connect([this] { play_tap(); });
  ties_[1] = buttons_[0]->pressed.connect([this] { _on_farm_list_button_pressed(); });
  ties_[2] = buttons_[1]->pressed.connect([this] { _on_exit_button_pressed(); });
  // Back to the option board, as Apply and Esc.
  ties_[3] = board.close_button().pressed.connect([this] { _on_apply_button_pressed(); });
  set_process_unhandled_input(true);
  hide();
}

void SettingInGame::ready() {
  theme::set_icons(Game::of(*this).renderer(), buttons_, leave_buttons());
}

// False while hidden leaves Esc to other handlers.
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
