#include "GUI/ItemInfoTipsBoard.h"

#include "GUI/ItemStack.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "OthersFunction/CoinWalletBase.h"

namespace game {

ItemInfoTipsBoard::ItemInfoTipsBoard(engine::Vec2 position)
    : Panel("ItemInfoTipsBoard", {position.x, position.y, board_size.x, board_size.y}) {
  const float inset = 34.0f;
  const float w = board_size.x - 2 * inset;
  name_ = &add<engine::Label>("TipsName", "", engine::Rect{inset, 28.0f, w - 120.0f, 36.0f}, 28,
                              theme::text_dark);
  name_->set_bold(true);
  coin_ = &add<engine::TextureRect>(
      "TipsCoin", nullptr, engine::Rect{board_size.x - inset - 118.0f, 30.0f, 30.0f, 30.0f});
  price_ = &add<engine::Label>("TipsPrice", "",
                               engine::Rect{board_size.x - inset - 84.0f, 28.0f, 84.0f, 36.0f}, 26,
                               theme::wood_dark);
  price_->set_bold(true);
  price_->set_align(engine::HAlign::Right);
  description_ = &add<engine::Label>("TipsDescription", "", engine::Rect{inset, 72.0f, w, 120.0f},
                                     22, theme::text_dark);
  description_->set_autowrap(true);
  hide();
}

void ItemInfoTipsBoard::ready() {
  auto& renderer = Game::of(*this).renderer();
  set_texture(renderer.texture("GUI/Assets/TipsBoard.svg"));
  coin_->set_texture(renderer.texture("UI/Icons/Coin.svg"));
}

void ItemInfoTipsBoard::set_item_value(const ItemDefinition* item) {
  if (item == nullptr) {
    hide_tips_board();
    return;
  }
  show_tips_board();
  name_->set_text(item->name);
  price_->set_text(CoinWalletBase::coin_text(item_stack::selling_price(*item)));
  description_->set_text(item->description);
}

}  // namespace game
