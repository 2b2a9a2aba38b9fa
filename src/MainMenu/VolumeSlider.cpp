/*
 * Ties one slider to one mixer bus and to the stored settings. On entering the tree, ready picks
 * the starting value and shows it without raising a change; after that each move of the slider
 * goes through on_value_changed to the bus, the settings and the percent label.
 */
#include "MainMenu/VolumeSlider.h"

#include <cmath>

#include "GUI/Theme.h"
#include "Game.h"
#include "engine/audio/Decibels.h"

namespace game {

// The base is initialised before bus_name_, so the name is read for the node before it is moved
// away; the body must use bus_name_. With rect.w = 400 the name ends at 276 and the value starts
// at 290.
VolumeSlider::VolumeSlider(std::string bus_name, engine::Rect rect)
    : engine::Control(bus_name + "Volume", rect.size()), bus_name_(std::move(bus_name)) {
  set_position(rect.position());
  // A gap before the value; a name longer than its room is drawn smaller.
  name_label_ = &add<engine::Label>("NameLabel", "", engine::Rect{0, 0, rect.w - 124, 40}, 28,
                                    theme::text_dark);
  name_label_->set_bold(true);
  name_label_->set_shrink_to_fit(true);
  value_label_ = &add<engine::Label>("ValueLabel", "", engine::Rect{rect.w - 110, 0, 110, 40}, 28,
                                     theme::text_dark);
  value_label_->set_align(engine::HAlign::Right);
  slider_ =
      &add<engine::HSlider>(bus_name_ + "Slider", engine::Rect{0, 44, rect.w, 56}, 0.0, 1.0, 0.01);
}

// Rounds instead of truncating: 0.29 * 100.0 comes out just under 29 and would otherwise show as
// 28%.
std::string VolumeSlider::percent_text(double value) {
  return std::to_string(static_cast<long>(std::lround(value * 100.0))) + "%";
}

void VolumeSlider::ready() {
  Game& game = Game::of(*this);
  name_label_->set_text(bus_name_ + " Volume");
  const auto& stored = game.setting_confiq_global().bus_volumes();
  // A stored volume wins, then the bus's present level, then full volume. A bus at -6 dB shows as
  // about 50%.
  double value = 1.0;
  if (auto it = stored.find(bus_name_); it != stored.end()) {
    value = it->second;
  } else if (auto db = game.audio().bus_volume_db(bus_name_)) {
    value = engine::db_to_linear(*db);
  }
  // Set silently, so that showing a value does not write it back to the settings.
  slider_->set_value_no_signal(value);
  value_label_->set_text(percent_text(slider_->value()));
  changed_ = slider_->value_changed.connect([this](double v) { on_value_changed(v); });
}

void VolumeSlider::on_value_changed(double value) {
  Game& game = Game::of(*this);
  // The bus takes decibels, while the settings keep the linear value that ready reads back
  // unconverted.
  game.audio().set_bus_volume_db(bus_name_, engine::linear_to_db(value));
  game.setting_confiq_global().update_volume(bus_name_, value);
  value_label_->set_text(percent_text(value));
}

}  // namespace game
