#include "SplashScreen/SplashScreen.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "MainMenu/MainMenu.h"
#include "engine/core/SceneTree.h"

namespace game {
namespace {

// Overshoots a little and settles: the pop of the logo.
double ease_out_back(double t) {
  const double c1 = 1.70158;
  const double c3 = c1 + 1.0;
  return 1.0 + c3 * std::pow(t - 1.0, 3.0) + c1 * std::pow(t - 1.0, 2.0);
}

}  // namespace

SplashScreen::SplashScreen() : engine::Node("SplashScreen") {
  sky_ = &add<engine::Sprite>("Sky");
  sky_->set_centered(false);
  logo_ = &add<engine::Sprite>("Logo");
  logo_->set_position({320, 560});
  logo_->set_scale(0.0f);
  sprout_ = &add<engine::Sprite>("Sprout");
  sprout_->set_position({320, 900});
  title_ = &add<engine::Sprite>("Title");
  title_->set_position({320, 1120});
  title_->set_modulate({255, 255, 255, 0});
  set_process_unhandled_input(true);
}

void SplashScreen::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  sky_->set_texture(r.texture(sky_picture));
  logo_->set_texture(r.texture(logo_picture));
  for (std::size_t i = 0; i < sprout_frames_.size(); ++i)
    sprout_frames_[i] = r.texture(sprout_pictures[i]);
  sprout_->set_texture(sprout_frames_[0]);
  title_->set_texture(r.texture(title_picture));
}

std::vector<engine::PictureKey> SplashScreen::pictures() {
  std::vector<engine::PictureKey> out{{sky_picture}, {logo_picture}};
  for (const char* sprout : sprout_pictures) out.push_back({sprout});
  out.push_back({title_picture});
  return out;
}

void SplashScreen::prepare_menu() {
  Game& game = Game::of(*this);
  engine::Renderer& r = game.renderer();
  // The music needs nothing made: it streams from its file once the menu shows.
  menu_prepared_ = std::make_unique<engine::BackgroundTask<MenuPrepared>>(
      [&store = r.picture_store(), keys = r.pictures_to_prepare(MainMenu::screen_name)](
          const auto&) { return MenuPrepared{.pictures = store.make_all(keys)}; });
}

void SplashScreen::process(double dt) {
  elapsed_ += dt;
  const double pop = std::clamp(elapsed_ / 0.7, 0.0, 1.0);
  logo_->set_scale(static_cast<float>(ease_out_back(pop)));
  const auto frame =
      std::min<std::size_t>(sprout_frames_.size() - 1, static_cast<std::size_t>(elapsed_ / 0.25));
  sprout_->set_texture(sprout_frames_[frame]);
  const double fade = std::clamp((elapsed_ - 0.9) / 0.6, 0.0, 1.0);
  title_->set_modulate({255, 255, 255, static_cast<std::uint8_t>(fade * 255)});
  // Once the key is derived: its 64 MiB and the pictures' memory are not held at once.
  Game& game = Game::of(*this);
  if (!menu_prepared_ && game.saves_ready()) prepare_menu();
  if (elapsed_ >= length || skipped_) {
    go_to_main_menu();
  } else if (elapsed_ >= length - (menu_draw_parts + 1) / 60.0) {
    if (menu_parts_drawn_ < 0) {
      if (hold_main_menu()) menu_parts_drawn_ = 0;
    } else if (menu_parts_drawn_ < menu_draw_parts) {
      tree()->prepare_held(Game::of(*this).renderer(), menu_parts_drawn_++, menu_draw_parts);
    }
  }
}

bool SplashScreen::unhandled_input(const engine::InputEvent& event) {
  const bool click = event.is_pointer(engine::PointerEvent::Type::Press);
  if (event.kind != engine::InputEvent::Kind::Key && !click) return false;
  skipped_ = true;
  go_to_main_menu();
  return true;
}

bool SplashScreen::hold_main_menu() {
  // The menu reads the save: go once its key is derived, without blocking the loop on it. Frames
  // of no real time wait for it here, so that a run leaves at a frame fixed by the run.
  Game& game = Game::of(*this);
  if (!game.saves_ready() && !game.fixed_frames()) return false;
  if (!menu_prepared_) prepare_menu();
  menu_prepared_->wait();
  MenuPrepared prepared = menu_prepared_->take();
  game.renderer().adopt(std::move(prepared.pictures));
  tree()->hold_screen(std::make_unique<MainMenu>());
  return true;
}

void SplashScreen::go_to_main_menu() {
  if (leaving_) return;
  if (menu_parts_drawn_ < 0 && !hold_main_menu()) return;
  leaving_ = true;
  tree()->change_to_held();
}

}  // namespace game
