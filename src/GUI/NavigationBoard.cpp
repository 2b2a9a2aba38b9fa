/*
 * Builds the board's farm name, day age and wallet display, leaving texts and pictures empty until
 * ready(), when the renderer, the global state and the level's wallet can be reached through the
 * tree.
 */
#include "GUI/NavigationBoard.h"

#include <string>

#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "OthersFunction/InGameCoinWallet.h"

namespace game {

// The rows share one centre line at x 280: 36 + 488 / 2 for the two texts and 150 + 260 / 2 for
// the wallet.
NavigationBoard::NavigationBoard() : engine::Panel("NavigationBoard", board_rect) {
  name_label_ =
      &add<engine::Label>("FarmNameLabel", "", engine::Rect{36, 34, 488, 70}, 44, theme::text_dark);
  name_label_->set_bold(true);
  name_label_->set_align(engine::HAlign::Center);
  name_label_->set_vcenter(true);
  age_label_ =
      &add<engine::Label>("DayAgeLabel", "", engine::Rect{36, 108, 488, 50}, 32, theme::text_dark);
  age_label_->set_align(engine::HAlign::Center);
  age_label_->set_vcenter(true);
  auto& wallet =
      add<engine::Panel>("NavigationWallet", engine::Rect{150, 172, 260, 70}, theme::cream, 20.0f);
  wallet.set_border(theme::wood_dark, 4.0f);
  coin_icon_ =
      &wallet.add<engine::TextureRect>("NavigationCoinIcon", nullptr, engine::Rect{10, 10, 50, 50});
  coin_label_ = &wallet.add<engine::Label>("NavigationCoinLabel", "", engine::Rect{66, 8, 186, 54},
                                           30, theme::text_dark);
  coin_label_->set_bold(true);
  coin_label_->set_vcenter(true);
}

void NavigationBoard::ready() {
  Game& game = Game::of(*this);
  engine::Renderer& r = game.renderer();
  set_texture(r.texture("UI/Panels/BoardWide.svg"));
  coin_icon_->set_texture(r.texture("UI/Icons/Coin.svg"));
  const GetGlobal& global = game.get_global();
  // Name and age are written once here; this class does not refresh them later.
  name_label_->set_text_fitted(r, global.farm_name);
  age_label_->set_text("Day Age: " + std::to_string(global.calculate_day_age(global.create_time)));
  // The coin label is left blank here and handed to the wallet, so it must outlive the wallet's
  // use of it.
  map_level::of(*this).wallet().add_label(*coin_label_);
}

}  // namespace game
