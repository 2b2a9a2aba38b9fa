/*
 * Shows one kind's shared inventory as a scrolling grid of slots and runs its Use, Sell and Close
 * buttons. The constructor builds the layout and slots; entering the tree connects them to the
 * inventory and then fills it once. From there the inventory's change signals redraw single slots,
 * so the operations here change the inventory and leave the redrawing to that path. The current
 * index says which slot Use and Sell act on. Use mode hides the layer's panels until it is
 * switched off again.
 */
#include "GUI/InventoryGrid.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include "CustomResourceScripts/ResourceRegistry.h"
#include "GUI/CancleFunctionContainer.h"
#include "GUI/InventoryLayer.h"
#include "GUI/InventorySlot.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SellingPopDialog.h"
#include "GUI/SlotDragAndDrop.h"
#include "GUI/Theme.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/KindRegistration.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/CoinWalletBase.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/io/AssetPath.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollContainer.h"

namespace game {
namespace {

// The paper of the inventory board, inside its wooden rim.
constexpr float page_width = 564.0f;
constexpr float slot_gap = 10.0f;
// Five rows of 100 and four gaps of 10 give a window of 540 units; further rows are reached by
// scrolling. The buttons start 24 below it, at 564.
constexpr float view_height = 5 * 100.0f + 4 * slot_gap;
constexpr float buttons_y = view_height + 24.0f;

}  // namespace

// Builds the layout without slots, so a derived grid can call build_slots with its own slot type.
// The layout must come first, because build_slots adds to cells_.
InventoryGrid::InventoryGrid(std::string name, ItemKind kind, GridRules rules)
    : Control(std::move(name), {page_width, buttons_y + 90.0f}),
      kind_(kind),
      rules_(std::move(rules)) {
  set_mouse_filter(MouseFilter::Ignore);
  build_layout();
}

InventoryGrid::InventoryGrid(std::string name, ItemKind kind, GridRules rules,
                             const SlotRules& slot_rules)
    : InventoryGrid(std::move(name), kind, std::move(rules)) {
  build_slots<SlotDragAndDrop<InventorySlot>>(slot_rules);
}

// A kind's own factory wins; its grid rules and slot rules are read here only when it has none.
std::unique_ptr<InventoryGrid> InventoryGrid::of_kind(const KindRegistration& kind) {
  if (kind.make_grid != nullptr) return kind.make_grid();
  return std::make_unique<InventoryGrid>(std::string(kind.grid_name), kind.kind, kind.grid_rules,
                                         kind.slot_rules);
}

// A definition of another kind counts as not found, which keeps it out of this grid.
std::shared_ptr<ItemDefinition> InventoryGrid::load_of_kind(std::string_view path) const {
  std::shared_ptr<ItemDefinition> item = Game::of(*this).registry().load(path);
  return item && item->inventory_kind() == kind_ ? item : nullptr;
}

void InventoryGrid::build_layout() {
  // Five columns take 5 * 100 + 4 * 10 = 540 units. The scroll view is wider by the bar and 8
  // units, and the whole is centred on the page.
  const float grid_w = columns * 100.0f + (columns - 1) * slot_gap;
  const float left = (page_width - grid_w - engine::ScrollContainer::bar_width - 8.0f) * 0.5f;
  scroll_ = &add<engine::ScrollContainer>(
      "SlotsScroll",
      engine::Rect{left, 10.0f, grid_w + engine::ScrollContainer::bar_width + 8.0f, view_height});
  cells_ = &scroll_->add<engine::GridContainer>("Slots", columns, engine::Vec2{slot_gap, slot_gap});

  struct GridButton {
    const char* name;
    const char* text;
    const char* icon;
    engine::ButtonStyle style;
    void (InventoryGrid::*handler)();
  };
  const GridButton buttons[] = {
      {"UseButton", "Use", "GUI/Assets/Use.svg", theme::green_button(30),
       &InventoryGrid::use_pressed},
      {"SellButton", "Sell", "GUI/Assets/Sell.svg", theme::gold_button(30),
       &InventoryGrid::sell_pressed},
      {"CloseButton", "Close", "GUI/Assets/Close.svg", theme::red_button(30),
       &InventoryGrid::close_pressed},
  };
  const float w = 170.0f;
  // Three buttons of 170 leave 54 of the 564 units, so the four gaps are 13.5 each and the buttons
  // start at 13.5, 197 and 380.5.
  const float gap = (page_width - 3 * w) / 4.0f;
  for (int i = 0; i < 3; ++i) {
    auto& b = add<engine::Button>(
        buttons[i].name, buttons[i].text,
        engine::Rect{gap + static_cast<float>(i) * (w + gap), buttons_y, w, 84.0f});
    b.set_style(buttons[i].style);
    // The order matters: use_button() reads entry 0 and close_button() entry 2. The icon is a
    // string literal, so its pointer outlives the local table.
    buttons_[static_cast<std::size_t>(i)] = {&b, buttons[i].icon};
    // The handler is captured by value because the table is gone when the button is pressed.
    connections_.push_back(b.pressed.connect([this, h = buttons[i].handler] { (this->*h)(); }));
  }
}

void InventoryGrid::ready() {
  auto& renderer = Game::of(*this).renderer();
  for (const auto& [button, icon] : buttons_) button->set_icon(renderer.texture(icon));
  cells_->sort_children();
  scroll_->update_view();
  // Connecting comes before the fill below, so changes signalled during it reach the slots. The
  // check keeps a second entry from replacing connections that still stand.
  if (!shows_inventory()) {
    Inventory& shown = inventory();
    shown_ = shown.slot_changed.connect(
        [this](int index, Inventory::Change change) { show_change(index, change); });
    added_ = shown.item_added.connect([this](Inventory::Added added) {
      // An amount that joined an existing stack announces nothing.
      if (added != Inventory::Added::joined && rules_.add_announces)
        announce_index(current_inventory_index_);
    });
  }
  // Filled once: entering again must not add the file's records a second time.
  if (!loaded_) {
    load_inventory();
    loaded_ = true;
  }
}

void InventoryGrid::set_current_inventory_index(int index) {
  const int n = static_cast<int>(slots_.size());
  // The remainder of a negative number is negative in C++, hence the added n. With 20 slots, -1
  // becomes 19 and 20 becomes 0.
  current_inventory_index_ = ((index % n) + n) % n;
  focus_shown_ = true;
  InventorySlot* slot = slots_[static_cast<std::size_t>(current_inventory_index_)];
  slot->grab_focus();
  scroll_->ensure_visible(*slot);
  announce_index(current_inventory_index_);
}

Inventory& InventoryGrid::inventory() const {
  return Game::of(*this).inventorymanager().inventory(kind_);
}

// A change of amount alone skips the item redraw and a change of item alone skips the amount text;
// another value does both.
void InventoryGrid::show_change(int index, Inventory::Change change) {
  InventorySlot& slot = *slots_[static_cast<std::size_t>(index)];
  if (change != Inventory::Change::amount) slot.show(inventory().slot(index));
  if (change != Inventory::Change::item) slot.show_amount_text();
}

// An index outside the grid is ignored without a word, while an empty slot sells nothing but still
// announces its index.
void InventoryGrid::selling_item_confirm(int index, std::int64_t amount) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return;
  InventorySlot& slot = *slots_[static_cast<std::size_t>(index)];
  if (!slot.stats()) {
    if (rules_.empty_sale_sets_text) slot.quantity_label->set_text("0");
    announce_index(index);
    return;
  }
  InGameCoinWallet& wallet = map_level::of(*this).wallet();
  Inventory& store = inventory();
  // The coins and the smaller stack reach the disk together or not at all.
  FileTransaction transaction(Game::of(*this));
  // Both stores join the transaction before the sale touches them, so the one commit below covers
  // coins and stack.
  wallet.keep_in(transaction);
  store.keep_in(transaction);
  const Inventory::Sale sale =
      store.sell(index, amount, [&wallet](double coins) { wallet.add_coins(coins); });
  // After a failed commit there is no coin text, no item_removed and no announcement.
  if (!transaction.commit()) return;
    // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  Game::of(*this).answer(slot.rect().center(), "+" + CoinWalletBase::coin_text(sale.coins),
                         theme::coins_earned);
#pragma GCC diagnostic pop
  if (sale.gone) slot.item_removed.emit(index);
  announce_index(index);
}

void InventoryGrid::sell_pressed() {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  InventorySlot& slot = *slots_[static_cast<std::size_t>(current_inventory_index_)];
  if (!slot.stats()) return;
  const ItemDefinition& item = *slot.stats();
  // A positive quantity can be sold in any grid. An item with quantity 0 and a stack weight of 3
  // can be sold only where the rules allow sale by weight.
  const bool sellable = item.quantity > 0 || (rules_.sell_by_weight_too &&
                                              (item.quantity != 0 || item.stack_weight() > 0));
  if (!sellable) return;
  SellingPopDialog& dialog = parts.selling_dialog();
  dialog.show_selling_dialog(rules_.kind_text, current_inventory_index_);
  dialog.set_slot_index(rules_.kind_text, current_inventory_index_);
}

// Both refusals come before any state changes, so a refused press leaves the panels, the camera
// and the use mode flag as they were.
void InventoryGrid::use_pressed() {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  InventorySlot& slot = *slots_[static_cast<std::size_t>(current_inventory_index_)];
  Toast& toast = Game::of(*this).toast();
  if (!slot.stats()) {
    toast.refuse("No item left in this slot");
    return;
  }
  const std::string& type = slot.stats()->type;
  if (std::find(rules_.refused_use.begin(), rules_.refused_use.end(), type) !=
      rules_.refused_use.end()) {
    toast.refuse("This is for selling, not for the farm");
    return;
  }
  use_mode_active = true;
  // A press on the farm places now, so a drag must not move the camera.
  if (parts.camera) parts.camera().set_drag_pans(false);
  parts.inventory_layer().show_panels(false);
  CancleFunctionContainer& cancel = parts.cancel_control();
  cancel.show();
  const std::string& icon = slot.stats()->icon;
  cancel.update_cancel_button_texture(icon.empty() ? nullptr
                                                   : Game::of(*this).renderer().texture(icon));
  // Emitted last, so listeners find the flag set, the panels hidden and the cancel control
  // showing.
  use_mode_started.emit();
}

// Undoes what use_pressed() set: the flag, the camera's drag panning, the panels and the cancel
// control. It emits no signal of its own.
void InventoryGrid::disable_use_mode() {
  use_mode_active = false;
  FarmLevelContext& parts = map_level::of(*this);
  if (parts.camera) parts.camera().set_drag_pans(true);
  parts.inventory_layer().show_panels(true);
  parts.cancel_control().hide();
}

// Also reached through the Escape key, by way of the inventory layer.
void InventoryGrid::close_pressed() {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  parts.inventory_layer().hide();
  parts.selection_layer().show_option_board();
}

void InventoryGrid::load_inventory() {
  Game& game = Game::of(*this);
  inventory().fill({
      .of_kind = [this](std::string_view path) { return load_of_kind(path); },
      .unshared = [&game](std::string_view path) { return game.registry().load_unshared(path); },
      .icon_exists =
          [&game](const std::string& icon) {
            const auto file = engine::resolve_asset_path(game.assets_dir(), icon);
            std::error_code ec;
            // The error_code form does not throw, so a path that cannot be examined counts as a
            // missing icon.
            return file && std::filesystem::is_regular_file(*file, ec);
          },
  });
}

}  // namespace game
