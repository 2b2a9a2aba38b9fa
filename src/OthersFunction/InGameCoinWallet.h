#pragma once

#include "OthersFunction/CoinWalletBase.h"

namespace game {

// The wallet of the farm level, found as "CoinWalletInGame": the one object through which coins
// change on a farm (purchases, sales). It draws nothing; the navigation board, the shop and the
// inventory each hand it their label (add_label) when they are built.
class InGameCoinWallet final : public CoinWalletBase {
 public:
  InGameCoinWallet() : CoinWalletBase("CoinWalletInGame") {}
  std::string class_name() const override { return "InGameCoinWallet"; }
};

}  // namespace game
