#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

// The selection layer's board of the farm: its name, "Day Age: " with the whole days since it was
// created, and the balance of the level's wallet. The name and the age are set
// once, when it enters the level; the wallet keeps the balance up to date.
class NavigationBoard final : public engine::Panel {
 public:
  static constexpr engine::Rect board_rect{40, 150, 560, 280};

  NavigationBoard();

  engine::Label& name_label() const { return *name_label_; }
  engine::Label& age_label() const { return *age_label_; }
  engine::Label& coin_label() const { return *coin_label_; }

  void ready() override;
  std::string class_name() const override { return "NavigationBoard"; }

 private:
  engine::Label* name_label_;
  engine::Label* age_label_;
  engine::Label* coin_label_;
  engine::TextureRect* coin_icon_;
};

}  // namespace game
