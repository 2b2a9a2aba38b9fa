#pragma once

#include <memory>

#include "CustomResourceScripts/ItemDefinition.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

// The board of the inventory layer that shows the name, selling price (two decimals) and
// description of the item whose slot was pressed last. Created hidden.
class ItemInfoTipsBoard final : public engine::Panel {
 public:
  static constexpr engine::Vec2 board_size{420.0f, 220.0f};

  explicit ItemInfoTipsBoard(engine::Vec2 position);

  // Shows the item's details; with no item, hides the board.
  void set_item_value(const ItemDefinition* item);
  // Shows the details last set; a cleared board stays hidden until an item is set again.
  void show_tips_board() { set_visible(!cleared_); }
  void hide_tips_board() { hide(); }
  // Forgets the details and hides: their item was sold out, or another tab shows.
  void clear();

  engine::Label& name_label() const { return *name_; }
  engine::Label& price_label() const { return *price_; }
  engine::Label& description_label() const { return *description_; }

  void ready() override;
  std::string class_name() const override { return "ItemInfoTipsBoard"; }

 private:
  // Name, price and coin in one row, each clear of the next, however long the texts.
  void lay_out_title_row(engine::Renderer& renderer);

  engine::Label* name_;
  engine::TextureRect* coin_;
  engine::Label* price_;
  engine::Label* description_;
  bool cleared_ = false;
};

}  // namespace game
