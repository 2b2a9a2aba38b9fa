#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"

namespace game {

class FileTransaction;

// The on-screen keeper of the coin balance, shared by the menu's and the level's wallets. The
// balance itself is coinscurrency of GetGlobal: every change of currentcoins is copied there at
// once, so the two never differ while a wallet exists.
class CoinWalletBase : public engine::Node {
 public:
  // Reads the balance from GetGlobal (when it enters the tree).
  void ready() override;

  double currentcoins() const { return currentcoins_; }
  // Sets the balance, copies it to coinscurrency and refreshes the labels; the caller saves.
  void set_currentcoins(double coins);
  // Adds `amount` (a sale, an income; negative takes coins), copies the balance to coinscurrency,
  // refreshes the labels and saves the game, in that order.
  void add_coins(double amount);
  // Has `transaction` put back the balance held now if its writes are refused. The wallet must
  // outlive it.
  void keep_in(FileTransaction& transaction);
  // Writes the balance into every label, with exactly two decimals.
  void update_coin_label();

  // Shows the balance in `label` too, for as long as the label lives (it is not owned).
  void add_label(engine::Label& label);

  // "8500.00": two decimals, no grouping, no sign for zero.
  static std::string coin_text(double coins);

 protected:
  explicit CoinWalletBase(std::string name) : engine::Node(std::move(name)) {}

 private:
  double currentcoins_ = 0.0;
  std::vector<engine::NodeHandle<engine::Label>> labels_;
};

}  // namespace game
