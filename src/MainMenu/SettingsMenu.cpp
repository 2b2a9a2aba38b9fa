#include "MainMenu/SettingsMenu.h"

#include "BuildSettings.h"
#include "GUI/VolumeSettingsBoard.h"
#include "Game.h"
#include "MainMenu/MainMenu.h"
#include "Music/MenuSoundFX.h"

namespace game {
namespace {

constexpr float link_size = 110.0f;
constexpr float badge_size = 44.0f;

}  // namespace

SettingsMenu::SettingsMenu() : engine::Control("SettingsMenu", {640, 1424}) {
  // The layer covers the screen, so nothing behind it can be pressed.
  set_mouse_filter(MouseFilter::Stop);
  set_process_unhandled_input(true);
  auto& board =
      add<VolumeSettingsBoard>(VolumeSettingsBoard::Names{"Shade", "Board", "TitleLabel"});
  apply_button_ = &board.apply_button();
  tiktok_button_ =
      &add<engine::Button>("TikTokButton", "", engine::Rect{180, 1100, link_size, link_size});
  x_button_ = &add<engine::Button>("XButton", "", engine::Rect{350, 1100, link_size, link_size});

  apply_tie_ = apply_button_->pressed.connect([this] { apply(); });
  guide_tie_ = board.guide_button().pressed.connect([this] {
    if (auto* menu = ancestor<MainMenu>()) menu->menu_sound().Play_Button_Pressed2();
  });
  // Back to the menu, as Apply and Esc.
  close_tie_ = board.close_button().pressed.connect([this] { apply(); });
  // The maker's pages open outside the game: each link wears a badge that says so, so that no
  // one takes the X for a close button.
  for (engine::Button* link : {tiktok_button_, x_button_})
    badges_.push_back(&link->add<engine::TextureRect>(
        "LinkBadge", nullptr,
        engine::Rect{link_size - badge_size * 0.7f, -badge_size * 0.3f, badge_size, badge_size}));
  for (engine::TextureRect* badge : badges_) badge->set_mouse_filter(MouseFilter::Ignore);
  tiktok_tie_ =
      tiktok_button_->pressed.connect([this] { Game::of(*this).open_url(build::tiktok_url); });
  x_tie_ = x_button_->pressed.connect([this] { Game::of(*this).open_url(build::x_url); });
}

void SettingsMenu::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  tiktok_button_->set_textures(r.texture("UI/Icons/TikTok.svg"));
  x_button_->set_textures(r.texture("UI/Icons/X.svg"));
  for (engine::TextureRect* badge : badges_)
    badge->set_texture(r.texture_sized("UI/Icons/OutwardLink.svg", static_cast<int>(badge_size),
                                       static_cast<int>(badge_size)));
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
