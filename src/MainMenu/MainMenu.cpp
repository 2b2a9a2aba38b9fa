#include "MainMenu/MainMenu.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/SettingsMenu.h"
#include "Music/MenuSoundFX.h"
#include "engine/core/SceneTree.h"

namespace game {

MainMenu::MainMenu() : engine::Node("MainMenu") { set_process_unhandled_input(true); }

void MainMenu::ready() {
  Game& game = Game::of(*this);
  engine::Renderer& r = game.renderer();

  auto& sky = add<engine::Sprite>("Sky", r.texture("UI/Menu/Sky.svg"));
  sky.set_centered(false);
  const std::array<const char*, 4> files = {"UI/Menu/CloudsSmall.svg", "UI/Menu/CloudsMedium.svg",
                                            "UI/Menu/CloudsBig.svg", "UI/Menu/CloudsGround.svg"};
  const std::array<const char*, 4> names = {"SmallClouds", "MediumClouds", "BigClouds",
                                            "GroundClouds"};
  const std::array<float, 4> heights = {90, 860, 380, 1164};
  // Far clouds first, so the nearer ones pass in front of them.
  for (std::size_t i : {0u, 2u, 1u, 3u}) {
    clouds_[i] = &add<engine::RepeatingLayer>(names[i], r.texture(files[i]),
                                              cloud_base_speed * cloud_factors[i]);
    clouds_[i]->set_position({0, heights[i]});
  }

  title_group_ = &add<engine::Node>("TitleGroup");
  auto& title = title_group_->add<engine::Sprite>("Title", r.texture("UI/Menu/Title.svg"));
  title.set_position({320, 330});
  const std::array<theme::ButtonEntry, 3> entries = {{
      {"StartButton", "Start", "UI/Icons/Start.svg", theme::green_button(40), {150, 680, 340, 112}},
      {"SettingsButton",
       "Settings",
       "UI/Icons/Settings.svg",
       theme::blue_button(40),
       {150, 830, 340, 112}},
      {"ExitButton", "Exit", "UI/Icons/Exit.svg", theme::red_button(40), {150, 980, 340, 112}},
  }};
  const auto buttons = theme::add_buttons(*title_group_, r, entries);

  sound_ = &add<MenuSoundFX>();
  farm_slot_ = &add<AddFarmSlot>();
  farm_slot_->hide();
  settings_menu_ = &add<SettingsMenu>();
  settings_menu_->hide();

  game.music_stream_player().Play_Music_Main();
  ties_[0] = buttons[0]->pressed.connect([this] { on_start(); });
  ties_[1] = buttons[1]->pressed.connect([this] { on_settings(); });
  ties_[2] = buttons[2]->pressed.connect([this] { on_exit(); });
  ties_[3] = farm_slot_->addfarm_back_to_menu.connect([this] {
    show_title(true);
    farm_slot_->hide();
  });
  ties_[4] = settings_menu_->apply_settings_menu.connect([this] {
    sound_->Play_Button_Pressed2();
    show_title(true);
    settings_menu_->hide();
  });
  if (game.show_save_file_list) {
    show_title(false);
    farm_slot_->show();
    game.show_save_file_list = false;
  }
}

void MainMenu::show_title(bool shown) { title_group_->set_visible(shown); }

void MainMenu::on_start() {
  sound_->Play_Button_Pressed2();
  show_title(false);
  farm_slot_->show();
}

void MainMenu::on_settings() {
  sound_->Play_Button_Pressed2();
  show_title(false);
  settings_menu_->show();
}

void MainMenu::on_exit() {
  sound_->Play_Button_Pressed2();
  tree()->quit();
}

bool MainMenu::unhandled_input(const engine::InputEvent& event) {
  if (!event.is_key_down("Escape")) return false;
  if (farm_slot_->visible()) {
    farm_slot_->go_back();
    return true;
  }
  return false;
}

}  // namespace game
