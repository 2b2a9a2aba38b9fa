/*
 * Keeps the coin balance that the wallet labels show in step with coinscurrency in GetGlobal.
 * ready() pulls the global balance in; later changes run through set_currentcoins, which writes it
 * back out and then redraws, and add_coins saves after that.
 */
#include "OthersFunction/CoinWalletBase.h"

#include <algorithm>
#include <cstdio>

#include "Game.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"

namespace game {

void CoinWalletBase::ready() {
  currentcoins_ = Game::of(*this).get_global().coinscurrency;
  update_coin_label();
}

void CoinWalletBase::set_currentcoins(double coins) {
  currentcoins_ = coins;
  // Outside the tree the new balance reaches the member and the labels alone; ready() later
  // overwrites it with the global one.
  if (is_inside_tree()) Game::of(*this).get_global().coinscurrency = currentcoins_;
  update_coin_label();
}

void CoinWalletBase::add_coins(double amount) {
  set_currentcoins(currentcoins_ + amount);
  if (is_inside_tree()) Game::of(*this).saveloadmanager().save_game();
}

void CoinWalletBase::keep_in(FileTransaction& transaction) {
  // `before` is copied at this call, so keep_in has to run before the coins change.
  transaction.on_refused([this, before = currentcoins_] { set_currentcoins(before); });
}

void CoinWalletBase::update_coin_label() {
  const std::string text = coin_text(currentcoins_);
  // Handles of labels that are gone test false and must leave before the loop dereferences them.
  std::erase_if(labels_, [](const auto& l) { return !l; });
  for (auto& label : labels_) label->set_text(text);
}

void CoinWalletBase::add_label(engine::Label& label) {
  labels_.emplace_back(&label);
  // Balances only grow longer as the player earns; every wallet box keeps them inside.
  label.set_shrink_to_fit(true);
  label.set_text(coin_text(currentcoins_));
}

std::string CoinWalletBase::coin_text(double coins) {
  char text[64];
  // A tiny negative rest of a subtraction would print as "-0.00".
  if (coins > -0.005 && coins < 0.005) coins = 0.0;
  std::snprintf(text, sizeof text, "%.2f", coins);
  return text;
}

}  // namespace game
