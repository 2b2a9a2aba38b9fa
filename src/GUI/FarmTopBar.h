#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

// The farm screen's state at a glance, without opening a menu: the farm's name and the balance of
// the level's wallet, in a small bar at the top in the look of the NavigationBoard. It sits under
// the menus and takes no pointer, so the farm under it stays tappable. It shows while `shown_with`
// does: the floating button, which gives way to every menu.
class FarmTopBar final : public engine::CanvasLayer {
 public:
  static constexpr engine::Rect bar_rect{24, 18, 592, 88};

  // `shown_with` belongs to the same level.
  explicit FarmTopBar(engine::Node& shown_with);

  engine::Label& name_label() const { return *name_label_; }
  engine::Label& coin_label() const { return *coin_label_; }

  // Sets the name and the pictures, and joins the wallet's labels.
  void ready() override;
  void process(double dt) override;
  std::string class_name() const override { return "FarmTopBar"; }

 private:
  engine::NodeHandle<engine::Node> shown_with_;
  engine::Panel* bar_;
  engine::Label* name_label_;
  engine::Label* coin_label_;
  engine::TextureRect* coin_icon_;
};

}  // namespace game
