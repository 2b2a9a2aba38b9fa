#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "GlobalAccess/ItemKind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/Panel.h"

namespace game {

class InventoryGrid;

// The inventory layer's dialog that asks how much of a slot's stack to sell, shows the total
// as the player types or steps the amount (MinusButton, PlusButton, AllButton: the whole stack)
// and, on yes, has the grid sell it. Created hidden; it covers the screen with a shade so the
// inventory behind it takes no press while it is open.
class SellingPopDialog final : public engine::Panel {
 public:
  SellingPopDialog();

  // The kind text of the grid that opened it: "tiles", "plants", ...; empty at start.
  std::string current_grid_type;
  // The slot index field of each kind, in the kinds' order; the game's five by name too.
  std::array<int, item_kind_count> item_slot_indexes{};
  int& tiles_item_slot_index = item_slot_indexes[0];
  int& plants_item_slot_index = item_slot_indexes[1];
  int& animals_item_slot_index = item_slot_indexes[2];
  int& resources_item_slot_index = item_slot_indexes[3];
  int& decorations_item_slot_index = item_slot_indexes[4];

  // Opens the dialog on slot `index` of the grid named by `kind`, with "1" in the entry.
  void show_selling_dialog(std::string_view kind, int index);
  // Writes the slot index field of a kind (the grids' sell buttons do it after opening).
  void set_slot_index(std::string_view kind, int index);
  // Caps the entry at what the slot holds and writes the total into the label.
  void update_total();

  // A whole number from the entry's text: an optional minus and the digits up to the first
  // other character; text without leading digits reads as 0.
  static std::int64_t read_whole_number(std::string_view text);

  engine::LineEdit& quantity_entry() const { return *entry_; }
  engine::Label& total_label() const { return *total_; }
  engine::Button& all_button() const { return *all_button_; }
  engine::Button& plus_button() const { return *plus_button_; }
  engine::Button& minus_button() const { return *minus_button_; }

  void ready() override;
  // Esc is the No button while the dialog shows.
  bool unhandled_input(const engine::InputEvent& event) override;
  std::string class_name() const override { return "SellingPopDialog"; }

 private:
  InventoryGrid* grid_of_kind() const;
  int* slot_index_field(std::string_view kind);
  // What the slot offers: its weight in grams for a weighed crop, else its count; none when the
  // kind names no grid or the slot is empty.
  std::optional<std::int64_t> most_sellable();
  void yes_pressed();
  void no_pressed();
  // One more or one less, never below 1 nor above the stack; All: the whole stack.
  void step_pressed(int step);
  void all_pressed();

  engine::Panel* board_;
  engine::Button* yes_button_;
  engine::Button* no_button_;
  engine::Button* all_button_;
  engine::Button* plus_button_;
  engine::Button* minus_button_;
  engine::LineEdit* entry_;
  engine::Label* total_;
  engine::Connection entry_changed_;
  engine::Connection yes_;
  engine::Connection no_;
  engine::Connection all_;
  engine::Connection plus_;
  engine::Connection minus_;
};

}  // namespace game
