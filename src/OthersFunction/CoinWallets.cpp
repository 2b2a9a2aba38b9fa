/*
 * Builds a wallet plate with a coin icon and one right-aligned label, which it hands to
 * CoinWalletBase to keep filled.
 */
#include "OthersFunction/CoinWallets.h"

#include "GUI/Theme.h"
#include "Game.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

CoinWallets::CoinWallets(engine::Vec2 position) : CoinWalletBase("CoinWallet") {
  set_position(position);
  auto& plate = add<engine::Panel>("Plate", engine::Rect{0, 0, size.x, size.y}, theme::cream, 24);
  plate.set_border(theme::wood_dark, 4);
  plate.set_mouse_filter(engine::Control::MouseFilter::Ignore);
  // The icon starts without a texture because the renderer is reached through the Game, which
  // ready() looks up.
  icon_ = &add<engine::TextureRect>("CoinIcon", nullptr,
                                    engine::Rect{10, 10, size.y - 20, size.y - 20});
  // With size 236 by 76 the label starts at x = 76 and is 236 - 76 - 14 = 146 wide.
  auto& label = add<engine::Label>(
      "CoinLabel", "", engine::Rect{size.y, 0, size.x - size.y - 14, size.y}, 32, theme::text_dark);
  label.set_bold(true);
  label.set_vcenter(true);
  label.set_align(engine::HAlign::Right);
  add_label(label);
}

void CoinWallets::ready() {
  icon_->set_texture(Game::of(*this).renderer().texture("UI/Icons/Coin.svg"));
  CoinWalletBase::ready();
}

}  // namespace game
