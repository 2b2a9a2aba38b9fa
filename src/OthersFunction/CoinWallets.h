#pragma once

#include "OthersFunction/CoinWalletBase.h"
#include "engine/ui/TextureRect.h"

namespace game {

// The wallet of the farm-slot layer, found as "CoinWallet": a coin and the balance in one label,
// in the layer's top bar. Farm creation lowers its balance.
class CoinWallets final : public CoinWalletBase {
 public:
  // `position`: top-left corner of the wallet's plate, in the parent's frame.
  explicit CoinWallets(engine::Vec2 position = {});

  void ready() override;
  std::string class_name() const override { return "CoinWallets"; }

  static constexpr engine::Vec2 size{236, 76};

 private:
  engine::TextureRect* icon_;
};

}  // namespace game
