/*
 * Asks how much of one inventory stack to sell and passes the answer to that stack's grid.
 * show_selling_dialog must come first: it stores the grid's kind and the slot index, from which
 * the other methods look the stack up again each time instead of keeping a pointer to it. Every
 * change of the entry's text leads to update_total, which caps the amount and shows the price; the
 * step buttons and All therefore only set the text. Sell and Cancel both release the focus and
 * hide the dialog.
 */
#include "GUI/SellingPopDialog.h"

#include <algorithm>
#include <limits>

#include "GUI/InventoryGrid.h"
#include "GUI/InventoryLayer.h"
#include "GUI/InventorySlot.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/CoinWalletBase.h"

namespace game {
namespace {

constexpr float board_w = 600.0f;
constexpr float board_h = 330.0f;

// Finds the grid by its rules' text, which must equal `kind` exactly; null when none matches.
InventoryGrid* grid_of(const FarmLevelContext& parts, std::string_view kind) {
  for (InventoryGrid* grid : parts.inventory_layer().grids())
    if (grid->rules().kind_text == kind) return grid;
  return nullptr;
}

}  // namespace

SellingPopDialog::SellingPopDialog()
    : Panel("SellingPopDialog", {0.0f, 0.0f, 640.0f, 1424.0f}, theme::shade) {
  // Centres the board: (640 - 600) / 2 leaves 20 on each side.
  const float x = (640.0f - board_w) * 0.5f;
  const float y = 520.0f;
  board_ = &add<engine::Panel>("SellingBoard", engine::Rect{x, y, board_w, board_h}, theme::cream,
                               24.0f);
  board_->set_border(theme::wood_dark, 5.0f);
  auto& title = board_->add<engine::Label>("SellingTitle", "How many to sell?",
                                           engine::Rect{30.0f, 26.0f, board_w - 60.0f, 40.0f}, 32,
                                           theme::text_dark);
  title.set_bold(true);
  title.set_align(engine::HAlign::Center);
  // The amount and its steps in one row: - [entry] + All.
  minus_button_ =
      &board_->add<engine::Button>("MinusButton", "-", engine::Rect{30.0f, 80.0f, 72.0f, 72.0f});
  minus_button_->set_style(theme::wood_button(40));
  entry_ =
      &board_->add<engine::LineEdit>("QuantityEntry", engine::Rect{112.0f, 80.0f, 270.0f, 72.0f});
  // Nine characters allow at most 999999999.
  entry_->set_max_length(9);
  plus_button_ =
      &board_->add<engine::Button>("PlusButton", "+", engine::Rect{392.0f, 80.0f, 72.0f, 72.0f});
  plus_button_->set_style(theme::wood_button(40));
  all_button_ =
      &board_->add<engine::Button>("AllButton", "All", engine::Rect{474.0f, 80.0f, 96.0f, 72.0f});
  all_button_->set_style(theme::wood_button(28));
  total_ = &board_->add<engine::Label>(
      "TotalLabel", "", engine::Rect{30.0f, 166.0f, board_w - 60.0f, 36.0f}, 26, theme::wood_dark);
  total_->set_align(engine::HAlign::Center);
  yes_button_ =
      &board_->add<engine::Button>("YesButton", "Sell", engine::Rect{70.0f, 222.0f, 210.0f, 84.0f});
  yes_button_->set_style(theme::green_button(30));
  no_button_ = &board_->add<engine::Button>("NoButton", "Cancel",
                                            engine::Rect{board_w - 280.0f, 222.0f, 210.0f, 84.0f});
  no_button_->set_style(theme::red_button(30));
  // Connected once here, so typing and set_text calls alike refresh the total.
  entry_changed_ = entry_->text_changed.connect([this](const std::string&) { update_total(); });
  yes_ = yes_button_->pressed.connect([this] { yes_pressed(); });
  no_ = no_button_->pressed.connect([this] { no_pressed(); });
  all_ = all_button_->pressed.connect([this] { all_pressed(); });
  plus_ = plus_button_->pressed.connect([this] { step_pressed(1); });
  minus_ = minus_button_->pressed.connect([this] { step_pressed(-1); });
  set_process_unhandled_input(true);
  hide();
}

// Escape counts as Cancel, but only while the dialog is visible.
bool SellingPopDialog::unhandled_input(const engine::InputEvent& event) {
  if (!visible() || !event.is_key_down("Escape")) return false;
  no_pressed();
  return true;
}

void SellingPopDialog::ready() {
  auto& renderer = Game::of(*this).renderer();
  board_->set_texture(renderer.texture("UI/Panels/BoardWide.svg"));
  entry_->set_frame_texture(renderer.texture("UI/Panels/TextField.svg"));
  yes_button_->set_icon(renderer.texture("UI/Icons/Check.svg"));
  no_button_->set_icon(renderer.texture("UI/Icons/Cross.svg"));
}

// Reads leading spaces, one optional sign and then digits, and stops at the first other character:
// " -12a" gives -12. Text without digits there gives 0, which yes_pressed does not sell.
std::int64_t SellingPopDialog::read_whole_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative || (i < text.size() && text[i] == '+')) ++i;
  // Any n up to this limit can take one more digit without overflow, since n * 10 + 9 still fits
  // in 64 bits; a larger n is set back to the limit.
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / 10 - 9;
  std::int64_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    n = n > most ? most : n * 10 + (text[i] - '0');
  return negative ? -n : n;
}

// Each kind of grid has its own remembered index, found by the grid's kind as a number. Null when
// no grid matches; at() throws if the number lies outside the array.
int* SellingPopDialog::slot_index_field(std::string_view kind) {
  const InventoryGrid* grid = grid_of(map_level::of(*this), kind);
  if (grid == nullptr) return nullptr;
  return &item_slot_indexes.at(static_cast<std::size_t>(grid->kind()));
}

void SellingPopDialog::set_slot_index(std::string_view kind, int index) {
  if (int* field = slot_index_field(kind)) *field = index;
}

InventoryGrid* SellingPopDialog::grid_of_kind() const {
  return grid_of(map_level::of(*this), current_grid_type);
}

// The kind and index are stored before the text is touched, because the text's change already
// computes the total for the new stack.
void SellingPopDialog::show_selling_dialog(std::string_view kind, int index) {
  current_grid_type = std::string(kind);
  set_slot_index(kind, index);
  // set_text announces the change, which updates the total.
  if (entry_->text() == "1")
    update_total();
  else
    entry_->set_text("1");
  show();
  entry_->grab_focus();
}

// The upper limit for a sale, in weight for weighed items and in pieces for the rest. Empty when
// the grid is unknown, the index is outside its slots or the slot holds no item.
std::optional<std::int64_t> SellingPopDialog::most_sellable() {
  InventoryGrid* grid = grid_of_kind();
  if (grid == nullptr) return std::nullopt;
  // Not null here: the lookup uses the same kind that has just found a grid.
  const int index = *slot_index_field(current_grid_type);
  if (index < 0 || index >= static_cast<int>(grid->slots().size())) return std::nullopt;
  const auto& item = grid->slots()[static_cast<std::size_t>(index)]->stats();
  if (!item) return std::nullopt;
  return grid->inventory().is_weighed(*item) ? item->stack_weight() : item->quantity;
}

// Without a sellable stack the entry and the old total stay as they are.
void SellingPopDialog::update_total() {
  const std::optional<std::int64_t> most = most_sellable();
  if (!most) return;
  InventoryGrid* grid = grid_of_kind();
  const auto& item =
      grid->slots()[static_cast<std::size_t>(*slot_index_field(current_grid_type))]->stats();
  std::int64_t n = read_whole_number(entry_->text());
  // An amount above the stack is replaced in the entry: 50 typed for a stack of 12 becomes 12.
  // set_text brings a nested call of this method, which ends there because 12 is no longer above
  // the limit.
  if (n > *most) {
    n = *most;
    entry_->set_text(std::to_string(n));
  }
  const double total = item->selling_price() * static_cast<double>(n);
  total_->set_text("Total Selling Price: " + CoinWalletBase::coin_text(total) + " coins");
}

// The result is held between 1 and the stack's amount: with 12 in the stack, plus at 12 stays at
// 12 and minus at 1 stays at 1. The inner max keeps the upper bound from falling below 1, as clamp
// requires.
void SellingPopDialog::step_pressed(int step) {
  map_level::of(*this).sound_fx().Play_Button_Pressed2();
  const std::optional<std::int64_t> most = most_sellable();
  if (!most) return;
  const std::int64_t n = read_whole_number(entry_->text()) + step;
  // The text's change updates the total.
  entry_->set_text(
      std::to_string(std::clamp<std::int64_t>(n, 1, std::max<std::int64_t>(*most, 1))));
}

// Sets the very limit that update_total checks against, so the text is not cut again.
void SellingPopDialog::all_pressed() {
  map_level::of(*this).sound_fx().Play_Button_Pressed2();
  if (const std::optional<std::int64_t> most = most_sellable())
    entry_->set_text(std::to_string(*most));
}

// The amount is read from the entry once more, and only a positive one reaches the grid.
void SellingPopDialog::yes_pressed() {
  map_level::of(*this).sound_fx().Play_Sold_Success();
  const std::int64_t n = read_whole_number(entry_->text());
  InventoryGrid* grid = grid_of_kind();
  if (n > 0 && grid != nullptr) {
    // The sale must come before the check below, which looks at what is left in the slot.
    grid->selling_item_confirm(*slot_index_field(current_grid_type), n);
    // The tips must not go on telling of a stack that is gone.
    if (!most_sellable()) map_level::of(*this).item_info_tips_board().clear();
  }
  entry_->release_focus();
  hide();
}

// Serves both the Cancel button and Escape, and leaves the stack untouched.
void SellingPopDialog::no_pressed() {
  map_level::of(*this).sound_fx().Play_Button_Pressed2();
  entry_->release_focus();
  hide();
}

}  // namespace game
