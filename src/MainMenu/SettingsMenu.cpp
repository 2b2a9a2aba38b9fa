#include "MainMenu/SettingsMenu.h"

#include "BuildSettings.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "MainMenu/VolumeSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

SettingsMenu::SettingsMenu() : engine::Control("SettingsMenu", {640, 1424}) {
  // The layer covers the screen, so nothing behind it can be pressed.
  set_mouse_filter(MouseFilter::Stop);
  set_process_unhandled_input(true);
}

void SettingsMenu::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  add<engine::Panel>("Shade", engine::Rect{0, 0, 640, 1424}, theme::shade);
  auto& board = add<engine::Panel>("Board", engine::Rect{20, 300, 600, 760});
  board.set_texture(r.texture("UI/Panels/Board.svg"));
  auto& title = add<engine::Label>("TitleLabel", "Settings", engine::Rect{20, 360, 600, 60}, 46,
                                   theme::text_dark);
  title.set_bold(true);
  title.set_align(engine::HAlign::Center);

  float y = 450;
  for (const char* bus : {"Music", "BackgroundFX", "SoundFX"}) {
    add<VolumeSlider>(bus, engine::Rect{90, y, 460, 100});
    y += 125;
  }

  apply_button_ = &add<engine::Button>("ApplyButton", "Apply", engine::Rect{170, 840, 300, 96});
  apply_button_->set_style(theme::green_button());
  apply_button_->set_icon(r.texture("UI/Icons/Check.svg"));
  tiktok_button_ = &add<engine::Button>("TikTokButton", "", engine::Rect{180, 1100, 110, 110});
  tiktok_button_->set_textures(r.texture("UI/Icons/TikTok.svg"));
  x_button_ = &add<engine::Button>("XButton", "", engine::Rect{350, 1100, 110, 110});
  x_button_->set_textures(r.texture("UI/Icons/X.svg"));

  apply_tie_ = apply_button_->pressed.connect([this] { apply(); });
  tiktok_tie_ =
      tiktok_button_->pressed.connect([this] { Game::of(*this).open_url(build::tiktok_url); });
  x_tie_ = x_button_->pressed.connect([this] { Game::of(*this).open_url(build::x_url); });
}

bool SettingsMenu::unhandled_input(const engine::InputEvent& event) {
  if (!visible() || !event.is_key_down("Escape")) return false;
  apply();
  return true;
}

void SettingsMenu::apply() {
  apply_settings_menu.emit();
  Game::of(*this).setting_confiq_global().save_audio_settings();
}

}  // namespace game
