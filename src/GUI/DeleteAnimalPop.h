#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

// An animal's sale panel, hidden at first: the price and a Sell and a No button, which act on a
// completed press. It draws on the animal boards' layer, over the farm.
class DeleteAnimalPop final : public engine::CanvasLayer {
 public:
  static constexpr engine::Vec2 size{230.0f, 150.0f};

  DeleteAnimalPop();

  // Ties Sell to `sell` and No to `no`, dropping the ties made before, so that one press runs
  // each handler once.
  void connect_sell_confirmation(std::function<void()> sell, std::function<void()> no);
  // "500.00": the price with exactly two decimals.
  void update_price_sold(double price);

  engine::Label& name_label() const { return *name_; }
  engine::Label& price_label() const { return *price_; }
  engine::Button& sell_button() const { return *sell_; }
  engine::Button& no_button() const { return *no_; }

  void ready() override;
  std::string class_name() const override { return "DeleteAnimalPop"; }

 private:
  engine::TextureRect* coin_;
  engine::Label* name_;
  engine::Label* price_;
  engine::Button* sell_;
  engine::Button* no_;
  engine::Connection sell_tie_;
  engine::Connection no_tie_;
};

}  // namespace game
