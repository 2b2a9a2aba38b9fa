/*
 * Builds the settings board's children in the constructor and leaves pictures and the guide's
 * state to ready(), because both are reached through the tree. The guide button is connected here
 * and flips the stored guide step; Apply and close are only created, and their accessors let the
 * owning screen connect them.
 */
#include "GUI/VolumeSettingsBoard.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "MainMenu/VolumeSlider.h"
#include "engine/ui/Label.h"

namespace game {

VolumeSettingsBoard::VolumeSettingsBoard(const Names& names)
    : engine::Control("VolumeSettingsBoard", {640, 1424}) {
  set_mouse_filter(MouseFilter::Ignore);
  add<engine::Panel>(names.shade, engine::Rect{0, 0, 640, 1424}, theme::shade);
  board_ = &add<engine::Panel>(names.board, engine::Rect{20, 300, 600, 760});
  auto& title = add<engine::Label>(names.title, "Settings", engine::Rect{20, 350, 600, 60}, 46,
                                   theme::text_dark);
  title.set_bold(true);
  title.set_align(engine::HAlign::Center);

  // The sliders start at y 430, 550 and 670; the last ends at 770, 40 units above the row of
  // buttons.
  float y = 430;
  for (const char* bus : {"Music", "BackgroundFX", "SoundFX"}) {
    add<VolumeSlider>(bus, engine::Rect{90, y, 460, 100});
    y += 120;
  }
  // Created without a text, since the guide's state is known only once ready() can ask the
  // settings.
  guide_ = &add<engine::Button>("GuideButton", "", engine::Rect{60, 810, 250, 96});
  guide_->set_style(theme::wood_button(30));
  apply_ = &add<engine::Button>("ApplyButton", "Apply", engine::Rect{330, 810, 250, 96});
  apply_->set_style(theme::green_button());
  guide_tie_ = guide_->pressed.connect([this] { toggle_guide(); });
  close_ = &add<engine::Button>("CloseButton", "", engine::Rect{540, 316, 64, 64});
}

void VolumeSettingsBoard::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  board_->set_texture(r.texture("UI/Panels/Board.svg"));
  apply_->set_icon(r.texture("UI/Icons/Check.svg"));
  close_->set_textures(r.texture("GUI/Assets/Close.svg"));
  show_guide_state();
}

void VolumeSettingsBoard::show_guide_state() {
  const bool on =
      Game::of(*this).setting_confiq_global().guide_step() != SettingConfiqGlobal::guide_off;
  guide_->set_text(on ? "Guide: On" : "Guide: Off");
}

// Off becomes step 0 and any other step becomes off, so a guide put away at step 3 does not resume
// there.
void VolumeSettingsBoard::toggle_guide() {
  SettingConfiqGlobal& settings = Game::of(*this).setting_confiq_global();
  // Switched on, it starts over; the steps already done on the farm pass by themselves.
  settings.set_guide_step(
      settings.guide_step() == SettingConfiqGlobal::guide_off ? 0 : SettingConfiqGlobal::guide_off);
  show_guide_state();
}

}  // namespace game
