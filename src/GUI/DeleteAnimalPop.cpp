/*
 * Lays out a small confirmation panel and lets its owner fill in the price and the two handlers.
 * The constructor builds the whole tree and leaves it hidden; the coin picture waits for ready(),
 * because it comes from the renderer of the Game the panel stands in. The other two methods can be
 * called again to reuse the panel for a new price or new handlers.
 */
#include "GUI/DeleteAnimalPop.h"

#include <cstdio>

#include "GUI/AnimalPopUpBoard.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {
namespace {

constexpr float pad = 14.0f;
// Two buttons and three gaps fill the width: (230 - 3 * 14) / 2 = 94 each.
constexpr float button_w = (DeleteAnimalPop::size.x - 3.0f * pad) / 2.0f;
constexpr float button_h = 46.0f;

}  // namespace

DeleteAnimalPop::DeleteAnimalPop() : CanvasLayer("DeleteAnimalPop", AnimalPopUpBoard::board_layer) {
  auto& backdrop =
      add<engine::Panel>("Backdrop", engine::Rect{0.0f, 0.0f, size.x, size.y}, theme::cream, 18.0f);
  backdrop.set_border(theme::wood_dark, 4.0f);
  name_ = &add<engine::Label>("NameLabel", "Sell this animal?",
                              engine::Rect{pad, 10.0f, size.x - 2.0f * pad, 32.0f}, 24);
  name_->set_align(engine::HAlign::Center);
  name_->set_bold(true);
  coin_ = &add<engine::TextureRect>("CoinIcon", nullptr,
                                    engine::Rect{pad + 16.0f, 48.0f, 32.0f, 32.0f});
  price_ = &add<engine::Label>("PriceLabel", "0.00",
                               engine::Rect{pad + 54.0f, 46.0f, size.x - 2.0f * pad - 70.0f, 36.0f},
                               28, theme::text_dark);
  price_->set_bold(true);
  price_->set_shrink_to_fit(true);
  // The buttons end one pad above the lower edge: 150 - 14 - 46 = 90, which is below the price
  // row's end at 82.
  const float y = size.y - pad - button_h;
  sell_ = &add<engine::Button>("SellButton", "Sell", engine::Rect{pad, y, button_w, button_h});
  sell_->set_style(theme::green_button(24));
  no_ = &add<engine::Button>("NoButton", "No",
                             engine::Rect{2.0f * pad + button_w, y, button_w, button_h});
  no_->set_style(theme::red_button(24));
  sell_->set_action_mode(engine::Button::ActionMode::Release);
  no_->set_action_mode(engine::Button::ActionMode::Release);
  hide();
}

void DeleteAnimalPop::ready() {
  coin_->set_texture(Game::of(*this).renderer().texture("UI/Icons/Coin.svg"));
}

void DeleteAnimalPop::connect_sell_confirmation(std::function<void()> sell,
                                                std::function<void()> no) {
  sell_tie_ = sell_->pressed.connect(std::move(sell));
  no_tie_ = no_->pressed.connect(std::move(no));
}

void DeleteAnimalPop::update_price_sold(double price) {
  // snprintf is given the buffer's size, so a number too long for it is cut short, not written
  // past the end.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", price);
  price_->set_text(text);
}

}  // namespace game
