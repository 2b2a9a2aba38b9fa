/*
 * Runs the title screen and decides which of three groups shows: the title with its buttons, the
 * farm-slot layer or the settings menu. The constructor builds them all at once, with the last two
 * hidden, and ready() adds the pictures and the music. A button handler hides the title group and
 * shows a layer; that layer's signal later reverses the swap, so both sides must change together.
 */
#include "MainMenu/MainMenu.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "MainMenu/AddFarmSlot.h"
#include "MainMenu/SettingsMenu.h"
#include "Music/MenuSoundFX.h"
#include "engine/core/SceneTree.h"

namespace game {

namespace {

// Same order as clouds_ and cloud_factors, since ready() pairs file and layer by index.
constexpr std::array<const char*, 4> cloud_files = {
    "UI/Menu/CloudsSmall.svg", "UI/Menu/CloudsMedium.svg", "UI/Menu/CloudsBig.svg",
    "UI/Menu/CloudsGround.svg"};

// Read twice, for the buttons in the constructor and for their icons in ready(). The row order is
// also the index in buttons_, on which the ties rely: 0 starts, 1 opens the settings, 2 exits.
std::array<theme::ButtonEntry, 3> title_buttons() {
  return {{
      {"StartButton", "Start", "UI/Icons/Start.svg", theme::green_button(40), {150, 680, 340, 112}},
      {"SettingsButton",
       "Settings",
       "UI/Icons/Settings.svg",
       theme::blue_button(40),
       {150, 830, 340, 112}},
      {"ExitButton", "Exit", "UI/Icons/Exit.svg", theme::red_button(40), {150, 980, 340, 112}},
  }};
}

}  // namespace

MainMenu::MainMenu() : engine::Node("MainMenu") {
  sky_ = &add<engine::Sprite>("Sky");
  sky_->set_centered(false);
  const std::array<const char*, 4> names = {"SmallClouds", "MediumClouds", "BigClouds",
                                            "GroundClouds"};
  const std::array<float, 4> heights = {90, 860, 380, 1164};
  // Far clouds first, so the nearer ones pass in front of them.
  for (std::size_t i : {0u, 2u, 1u, 3u}) {
    // The loop order sets only the order of the children; i still picks the slot, so clouds_ stays
    // in line with the other tables. The speeds come to 16, 20, 14 and 14.
    clouds_[i] =
        &add<engine::RepeatingLayer>(names[i], nullptr, cloud_base_speed * cloud_factors[i]);
    clouds_[i]->set_position({0, heights[i]});
  }

  title_group_ = &add<engine::Node>("TitleGroup");
  title_ = &title_group_->add<engine::Sprite>("Title");
  title_->set_position({320, 330});
  buttons_ = theme::add_buttons(*title_group_, title_buttons());

  sound_ = &add<MenuSoundFX>();
  farm_slot_ = &add<AddFarmSlot>();
  farm_slot_->hide();
  settings_menu_ = &add<SettingsMenu>();
  settings_menu_->hide();

  ties_[0] = buttons_[0]->pressed.connect([this] { on_start(); });
  ties_[1] = buttons_[1]->pressed.connect([this] { on_settings(); });
  ties_[2] = buttons_[2]->pressed.connect([this] { on_exit(); });
  ties_[3] = farm_slot_->addfarm_back_to_menu.connect([this] {
    show_title(true);
    farm_slot_->hide();
  });
  ties_[4] = settings_menu_->apply_settings_menu.connect([this] {
    sound_->Play_Button_Pressed2();
    show_title(true);
    settings_menu_->hide();
  });
  set_process_unhandled_input(true);
}

void MainMenu::ready() {
  Game& game = Game::of(*this);
  engine::Renderer& r = game.renderer();
  sky_->set_texture(r.texture("UI/Menu/Sky.svg"));
  for (std::size_t i = 0; i < clouds_.size(); ++i)
    clouds_[i]->set_texture(r.texture(cloud_files[i]));
  title_->set_texture(r.texture("UI/Menu/Title.svg"));
  theme::set_icons(r, buttons_, title_buttons());

  // Held during the splash's last frames: the music starts as the menu shows.
  tree()->when_shown(*this, [&game] { game.music_stream_player().Play_Music_Main(); });
  // A request to open on the farm list instead of the title. It is cleared once used, or the next
  // main menu would open there too.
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

// Escape counts as handled whenever the farm-slot layer shows, even if go_back() does nothing
// because a farm is loading. Otherwise false leaves the event unhandled.
bool MainMenu::unhandled_input(const engine::InputEvent& event) {
  if (!event.is_key_down("Escape")) return false;
  if (farm_slot_->visible()) {
    farm_slot_->go_back();
    return true;
  }
  return false;
}

}  // namespace game
