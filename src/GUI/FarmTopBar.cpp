/*
 * Builds a bar with the farm's name and a coin balance, then keeps its visibility in step with
 * another node. The constructor only lays out empty parts; ready() fills them, since textures, the
 * farm's name and the wallet are reached through the tree. After that the wallet is given the coin
 * label, and process() deals with visibility alone.
 */
#include "GUI/FarmTopBar.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/GetGlobal.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/ui/TextureRect.h"

namespace game {

FarmTopBar::FarmTopBar(engine::Node& shown_with)
    : engine::CanvasLayer("FarmTopBar", 12), shown_with_(&shown_with) {
  bar_ = &add<engine::Panel>("TopBar", bar_rect);
  bar_->set_mouse_filter(engine::Control::MouseFilter::Ignore);
  // The name ends at 28 + 318 = 346, ten units before the wallet panel at 356.
  name_label_ = &bar_->add<engine::Label>("TopBarFarmName", "", engine::Rect{28, 10, 318, 68}, 32,
                                          theme::text_dark);
  name_label_->set_bold(true);
  name_label_->set_vcenter(true);
  auto& wallet =
      bar_->add<engine::Panel>("TopBarWallet", engine::Rect{356, 12, 212, 64}, theme::cream, 18.0f);
  wallet.set_border(theme::wood_dark, 4.0f);
  wallet.set_mouse_filter(engine::Control::MouseFilter::Ignore);
  coin_icon_ =
      &wallet.add<engine::TextureRect>("TopBarCoinIcon", nullptr, engine::Rect{10, 9, 46, 46});
  coin_label_ = &wallet.add<engine::Label>("TopBarCoinLabel", "", engine::Rect{62, 6, 142, 52}, 28,
                                           theme::text_dark);
  coin_label_->set_bold(true);
  coin_label_->set_vcenter(true);
}

void FarmTopBar::ready() {
  Game& game = Game::of(*this);
  engine::Renderer& r = game.renderer();
  bar_->set_texture(r.texture("UI/Panels/BoardWide.svg"));
  coin_icon_->set_texture(r.texture("UI/Icons/Coin.svg"));
  // The renderer is passed along so that the name can be measured and fitted to its label.
  name_label_->set_text_fitted(r, game.get_global().farm_name);
  map_level::of(*this).wallet().add_label(*coin_label_);
}

void FarmTopBar::process(double /*dt*/) {
  // An empty handle hides the bar. Only the panel is switched, so the layer's own visibility stays
  // untouched.
  bar_->set_visible(shown_with_ && shown_with_->is_visible_in_tree());
}

}  // namespace game
