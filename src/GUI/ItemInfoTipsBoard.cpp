#include "GUI/ItemInfoTipsBoard.h"

#include <algorithm>
#include <cmath>

#include "GUI/Theme.h"
#include "Game.h"
#include "OthersFunction/CoinWalletBase.h"

namespace game {
namespace {

constexpr float inset = 34.0f;
constexpr float row_top = 28.0f;
constexpr float row_height = 36.0f;
constexpr float gap = 8.0f;
// The board's corner rivet sits at the end of the row.
constexpr float rivet_room = 16.0f;
constexpr int price_size = 26;
// A price wider than this is drawn smaller, so a name keeps room beside it.
constexpr float max_price_width = 150.0f;

}  // namespace

ItemInfoTipsBoard::ItemInfoTipsBoard(engine::Vec2 position)
    : Panel("ItemInfoTipsBoard", {position.x, position.y, board_size.x, board_size.y}) {
  const float w = board_size.x - 2 * inset;
  name_ = &add<engine::Label>("TipsName", "", engine::Rect{inset, row_top, w - 120.0f, row_height},
                              28, theme::text_dark);
  name_->set_bold(true);
  name_->set_shrink_to_fit(true);
  coin_ = &add<engine::TextureRect>(
      "TipsCoin", nullptr,
      engine::Rect{board_size.x - inset - 30.0f, row_top + 2.0f, 30.0f, 30.0f});
  price_ = &add<engine::Label>(
      "TipsPrice", "", engine::Rect{board_size.x - inset - 120.0f, row_top, 84.0f, row_height},
      price_size, theme::wood_dark);
  price_->set_bold(true);
  price_->set_shrink_to_fit(true);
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
  cleared_ = false;
  show_tips_board();
  name_->set_text(item->name);
  price_->set_text(CoinWalletBase::coin_text(item->selling_price()));
  description_->set_text(item->description);
  lay_out_title_row(Game::of(*this).renderer());
}

void ItemInfoTipsBoard::clear() {
  cleared_ = true;
  name_->set_text({});
  price_->set_text({});
  description_->set_text({});
  hide_tips_board();
}

void ItemInfoTipsBoard::lay_out_title_row(engine::Renderer& renderer) {
  // The coin closes the row after the price; the price takes the room its text needs and the
  // name the rest, drawn smaller when it is longer than that.
  const float right = board_size.x - inset - rivet_room;
  const engine::Rect coin = coin_->rect();
  coin_->set_position({right - coin.w, coin_->position().y});
  const float price_w = std::min(
      max_price_width, std::ceil(renderer.measure_text(price_->text(), price_size, true).x) + 2.0f);
  const float price_x = right - coin.w - gap - price_w;
  price_->set_rect({price_x, row_top, price_w, row_height});
  name_->set_rect({inset, row_top, std::max(0.0f, price_x - gap - inset), row_height});
}

}  // namespace game
