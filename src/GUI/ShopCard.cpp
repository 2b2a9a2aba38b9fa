#include "GUI/ShopCard.h"

#include <algorithm>
#include <initializer_list>

#include "GUI/Theme.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/Inventorymanager.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/AddItemFunction.h"
#include "OthersFunction/CoinWalletBase.h"
#include "OthersFunction/InGameCoinWallet.h"

namespace game {
namespace {

// Whether `text` wrapped at the width of `label` by words, and at its line breaks, fits in
// `max_lines` at `size`.
bool fits(engine::Renderer& r, const engine::Label& label, int size, int max_lines) {
  const std::string& all = label.text();
  const float width = label.size().x;
  int lines = 0;
  std::size_t from = 0;
  while (from <= all.size()) {
    const std::size_t end = std::min(all.find('\n', from), all.size());
    const std::string text = all.substr(from, end - from);
    from = end + 1;
    ++lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t space = std::min(text.find(' ', start), text.size());
      const std::string word = text.substr(start, space - start);
      if (r.measure_text(word, size, true).x > width) return false;
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && r.measure_text(longer, size, true).x > width) {
        ++lines;
        line = word;
      } else {
        line = longer;
      }
      start = space + 1;
    }
  }
  return lines <= max_lines;
}

// Gives `label` the largest of `sizes` at which its text fits, else the smallest.
void fit_font(engine::Renderer& r, engine::Label& label, std::initializer_list<int> sizes,
              int max_lines) {
  for (const int size : sizes) {
    label.set_font_size(size);
    if (fits(r, label, size, max_lines)) return;
  }
}

}  // namespace

ShopCard::ShopCard(std::string name, std::int64_t quantity, bool quantity_in_name,
                   bool reports_failures)
    : engine::Control(std::move(name), card_size),
      quantity(quantity),
      quantity_in_name_(quantity_in_name),
      reports_failures_(reports_failures) {
  frame_ = &add<engine::TextureRect>("Frame", nullptr, engine::Rect{0, 0, card_size.x, card_size.y},
                                     engine::TextureRect::Stretch::Scale);
  picture_ = &add<engine::TextureRect>("Picture", nullptr, engine::Rect{30, 28, 120, 100});
  // The layout's texts, kept by a card whose definition is missing.
  name_label_ = &add<engine::Label>("NameLabel", "Unavailable", engine::Rect{10, 134, 160, 50}, 20,
                                    theme::text_dark);
  name_label_->set_bold(true);
  name_label_->set_align(engine::HAlign::Center);
  name_label_->set_vcenter(true);
  name_label_->set_autowrap(true);
  facts_label_ =
      &add<engine::Label>("FactsLabel", "", engine::Rect{12, 182, 156, 42}, 16, theme::wood_dark);
  facts_label_->set_align(engine::HAlign::Center);
  facts_label_->set_autowrap(true);
  held_label_ =
      &add<engine::Label>("HeldLabel", "", engine::Rect{12, 222, 156, 22}, 16, theme::text_dark);
  held_label_->set_bold(true);
  held_label_->set_align(engine::HAlign::Center);
  cost_label_ =
      &add<engine::Label>("CostLabel", "$:-", engine::Rect{16, 246, 78, 44}, 21, theme::text_dark);
  cost_label_->set_bold(true);
  cost_label_->set_vcenter(true);
  // Wide enough for its word inside the face's margin.
  buy_button_ = &add<engine::Button>("BuyButton", "Buy", engine::Rect{98, 250, 66, 36});
  engine::ButtonStyle style = theme::green_button(19);
  style.radius = 10.0f;
  style.lip = 3.0f;
  style.border_width = 2.0f;
  buy_button_->set_style(style);
  // On the completed press: a finger that lands on Buy to scroll the list must not buy.
  buy_button_->set_action_mode(engine::Button::ActionMode::Release);
  buy_tie_ = buy_button_->pressed.connect([this] { _on_buy_button_pressed(); });
}

std::string ShopCard::card_name(const std::string& item_name) {
  std::string out;
  for (const char c : item_name)
    if (c != ' ') out += c;
  return out + "Card";
}

void ShopCard::ready() {
  engine::Renderer& r = Game::of(*this).renderer();
  frame_->set_texture(r.texture("GUI/Assets/ShopCard.svg"));
  const std::shared_ptr<ItemDefinition> item = stats();
  if (!item) {
    picture_->set_texture(nullptr);
    return;
  }
  picture_->set_texture(item->icon.empty() ? nullptr : r.texture(item->icon));
  name_label_->set_text(quantity_in_name_ ? item->name + " X " + std::to_string(quantity)
                                          : item->name);
  cost_label_->set_text("$:" + std::to_string(item->cost));
  facts_label_->set_text(facts());
  held_shown_ = -1;
  process(0.0);
  // Long texts take a smaller size: names fit in the two lines above the price strip, prices
  // beside the buy button.
  fit_font(r, *name_label_, {20, 18, 16}, 2);
  fit_font(r, *cost_label_, {21, 19, 17}, 1);
  fit_font(r, *facts_label_, {16, 15, 14, 13}, 2);
}

std::string ShopCard::facts() const {
  const std::shared_ptr<ItemDefinition> item = stats();
  if (!item) return {};
  return item->description.substr(0, item->description.find('\n'));
}

void ShopCard::process(double /*dt*/) {
  const std::shared_ptr<ItemDefinition> item = stats();
  if (!item || !is_visible_in_tree()) return;
  std::int64_t held = 0;
  for (const Inventory::Item& held_item :
       Game::of(*this).inventorymanager().inventory(receiving_kind()).slots())
    if (held_item && held_item->name == item->name) held += held_item->quantity;
  if (held == held_shown_) return;
  held_shown_ = held;
  held_label_->set_text(held > 0 ? "You have " + std::to_string(held) : "You have none");
}

bool ShopCard::gui_input(const engine::InputEvent& event) {
  if (event.kind != engine::InputEvent::Kind::Pointer) return false;
  const auto& p = event.pointer;
  const bool on_picture = picture_->rect().contains(p.position);
  switch (p.type) {
    case engine::PointerEvent::Type::Press:
      picture_pressed_ = on_picture;
      return on_picture;
    case engine::PointerEvent::Type::Motion:
      return picture_pressed_;
    case engine::PointerEvent::Type::Release: {
      const bool was = picture_pressed_;
      picture_pressed_ = false;
      if (was && on_picture && is_visible_in_tree()) _on_buy_button_pressed();
      return was;
    }
  }
  return false;
}

void ShopCard::purchase() {
  FarmLevelContext& parts = map_level::of(*this);
  // The sound answers every press, also one that buys nothing.
  parts.sound_fx().Play_Purchase_Success();
  const std::shared_ptr<ItemDefinition> item = stats();
  if (!item) return;
  InGameCoinWallet& wallet = parts.wallet();
  Game& game = Game::of(*this);

  const double price = static_cast<double>(item->cost) * cost_multiplier;
  if (wallet.currentcoins() < price) {
    if (reports_failures_) game.console().print("Insufficient funds!");
    game.toast().show_message("Insufficient funds!");
    return;
  }
  // Room is tested before the price is taken, so a bundle that cannot be delivered costs nothing.
  Inventory& inventory = game.inventorymanager().inventory(receiving_kind());
  if (const std::string refusal = inventory.room_refusal(*item, quantity); !refusal.empty()) {
    if (reports_failures_) game.console().print(refusal);
    game.toast().show_message(refusal);
    return;
  }

  // The balance and the bundle reach the disk together or not at all.
  FileTransaction transaction(game);
  wallet.keep_in(transaction);
  inventory.keep_in(transaction, item);
  wallet.set_currentcoins(wallet.currentcoins() - price);
  // The save file holds the lower balance before the inventory file changes.
  game.saveloadmanager().save_game();
  // A bundle is counted in pieces, never in grams.
  if (!inventory.stack(item, quantity, false)) router_add(parts.add_item_function());
  if (!transaction.commit()) return;
    // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  game.answer(buy_button_->rect().center() - engine::Vec2{0.0f, 40.0f},
              "-" + CoinWalletBase::coin_text(price), theme::coins_spent);
#pragma GCC diagnostic pop
}

}  // namespace game
