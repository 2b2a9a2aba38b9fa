#include "GUI/InventoryGrid.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include "CustomResourceScripts/ResourceRegistry.h"
#include "GUI/CancleFunctionContainer.h"
#include "GUI/InventoryLayer.h"
#include "GUI/InventorySlot.h"
#include "GUI/ItemStack.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SellingPopDialog.h"
#include "GUI/Theme.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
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
constexpr float view_height = 5 * 100.0f + 4 * slot_gap;
constexpr float buttons_y = view_height + 24.0f;

}  // namespace

InventoryGrid::InventoryGrid(std::string name, GridRules rules, GridStore store)
    : Control(std::move(name), {page_width, buttons_y + 90.0f}),
      rules_(std::move(rules)),
      store_(store) {
  set_mouse_filter(MouseFilter::Ignore);
  build_layout();
}

void InventoryGrid::build_layout() {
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
  const float gap = (page_width - 3 * w) / 4.0f;
  for (int i = 0; i < 3; ++i) {
    auto& b = add<engine::Button>(
        buttons[i].name, buttons[i].text,
        engine::Rect{gap + static_cast<float>(i) * (w + gap), buttons_y, w, 84.0f});
    b.set_style(buttons[i].style);
    buttons_[static_cast<std::size_t>(i)] = {&b, buttons[i].icon};
    connections_.push_back(b.pressed.connect([this, h = buttons[i].handler] { (this->*h)(); }));
  }
}

void InventoryGrid::ready() {
  auto& renderer = Game::of(*this).renderer();
  for (const auto& [button, icon] : buttons_) button->set_icon(renderer.texture(icon));
  cells_->sort_children();
  scroll_->update_view();
  // Filled once: entering again must not add the file's records a second time.
  if (!loaded_) {
    load_inventory();
    loaded_ = true;
  }
}

void InventoryGrid::set_current_inventory_index(int index) {
  const int n = static_cast<int>(slots_.size());
  current_inventory_index_ = ((index % n) + n) % n;
  focus_shown_ = true;
  InventorySlot* slot = slots_[static_cast<std::size_t>(current_inventory_index_)];
  slot->grab_focus();
  scroll_->ensure_visible(*slot);
  announce_index(current_inventory_index_);
}

bool InventoryGrid::is_weight_capped(std::string_view type) const {
  return std::find(rules_.weight_capped.begin(), rules_.weight_capped.end(), type) !=
         rules_.weight_capped.end();
}

bool InventoryGrid::is_weighed(const ItemDefinition& item) const {
  return !rules_.weighed.empty() && item.type == rules_.weighed;
}

bool InventoryGrid::is_full() const { return first_empty() == nullptr; }

bool InventoryGrid::is_full_by_weight(std::int64_t additional_weight) const {
  if (rules_.weight_capped.empty()) return false;
  std::int64_t sum = 0;
  for (const InventorySlot* s : slots_)
    if (s->stats() && is_weight_capped(s->stats()->type)) sum += item_stack::weight(*s->stats());
  return sum + additional_weight > weight_cap;
}

std::string InventoryGrid::room_refusal(const ItemDefinition& stats, std::int64_t amount) const {
  if (is_full_by_weight(amount))
    return "Weight limit reached: the inventory holds at most " + std::to_string(weight_cap) +
           " g!";
  if (const InventorySlot* same = first_with_name(stats.name)) {
    if (same->stats()->quantity < stack_limit) return {};
    return "Stack full: " + stats.name + " is at " + std::to_string(stack_limit) + "!";
  }
  return is_full() ? "No empty slot available!" : std::string();
}

InventorySlot* InventoryGrid::first_with_name(const std::string& name) const {
  for (InventorySlot* s : slots_)
    if (s->stats() && s->stats()->name == name) return s;
  return nullptr;
}

InventorySlot* InventoryGrid::first_empty() const {
  for (InventorySlot* s : slots_)
    if (!s->stats()) return s;
  return nullptr;
}

void InventoryGrid::set_amount(ItemDefinition& item, std::int64_t amount, bool is_crop) {
  if (is_crop)
    item_stack::set_weight(item, amount);
  else
    item.quantity = amount;
}

void InventoryGrid::add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t amount,
                             bool is_crop) {
  if (!stats) return;
  if (rules_.weighed.empty()) is_crop = false;
  if (!is_full() && !is_full_by_weight(amount)) {
    if (InventorySlot* same = first_with_name(stats->name)) {
      ItemDefinition& held = *same->stats();
      if (is_crop) {
        item_stack::set_weight(held, item_stack::weight(held) + amount);
        same->show_amount_text();
      } else if (held.quantity < stack_limit) {
        held.quantity += amount;
        same->show_amount_text();
      }
      save_inventory();
      return;
    }
    InventorySlot* empty = first_empty();
    set_amount(*stats, amount, is_crop);
    empty->set_stats(stats);
    empty->show_amount_text();
    save_inventory();
  }
  if (rules_.add_announces) announce_index(current_inventory_index_);
}

bool InventoryGrid::stack_purchase(const std::shared_ptr<ItemDefinition>& stats,
                                   std::int64_t amount, bool is_crop) {
  if (!stats) return false;
  if (rules_.weighed.empty()) is_crop = false;
  if (rules_.stack_into_empty_slot && is_full_by_weight(amount)) return false;
  if (InventorySlot* same = first_with_name(stats->name)) {
    ItemDefinition& held = *same->stats();
    const std::int64_t have = is_crop ? item_stack::weight(held) : held.quantity;
    set_amount(held, amount <= stack_limit - have ? have + amount : stack_limit, is_crop);
    same->show_amount_text();
    save_inventory();
    return true;
  }
  if (!rules_.stack_into_empty_slot) return false;
  InventorySlot* empty = first_empty();
  if (empty == nullptr) return false;
  set_amount(*stats, amount, is_crop);
  empty->set_stats(stats);
  empty->show_amount_text();
  save_inventory();
  return true;
}

void InventoryGrid::selling_item_confirm(int index, std::int64_t amount) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return;
  InventorySlot& slot = *slots_[static_cast<std::size_t>(index)];
  if (!slot.stats()) {
    if (rules_.empty_sale_sets_text) slot.quantity_label->set_text("0");
    announce_index(index);
    return;
  }
  InGameCoinWallet& wallet = map_level::of(*this).wallet();
  const std::shared_ptr<ItemDefinition> item = slot.stats();
  const double total = item_stack::selling_price(*item) * static_cast<double>(amount);
  // The coins and the smaller stack reach the disk together or not at all.
  FileTransaction transaction(Game::of(*this));
  wallet.keep_in(transaction);
  keep_in(transaction);
  if (is_weighed(*item))
    item_stack::set_weight(*item, item_stack::weight(*item) - amount);
  else
    item->quantity -= amount;
  slot.show_amount_text();
  wallet.add_coins(total);
  const bool gone = rules_.sale_needs_no_weight
                        ? item->quantity <= 0 && item_stack::weight(*item) <= 0
                        : item->quantity <= 0;
  if (gone) slot.clear_slot();
  save_inventory();
  if (!transaction.commit()) return;
    // GCC 12 sees an overlap in basic_string's operator+ that cannot happen (its bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  Game::of(*this).answer(slot.rect().center(), "+" + CoinWalletBase::coin_text(total),
                         theme::coins_earned);
#pragma GCC diagnostic pop
  if (gone) slot.item_removed.emit(index);
  announce_index(index);
}

void InventoryGrid::sell_pressed() {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  InventorySlot& slot = *slots_[static_cast<std::size_t>(current_inventory_index_)];
  if (!slot.stats()) return;
  const ItemDefinition& item = *slot.stats();
  const bool sellable = item.quantity > 0 || (rules_.sell_by_weight_too &&
                                              (item.quantity != 0 || item_stack::weight(item) > 0));
  if (!sellable) return;
  SellingPopDialog& dialog = parts.selling_dialog();
  dialog.show_selling_dialog(rules_.kind_text, current_inventory_index_);
  dialog.set_slot_index(rules_.kind_text, current_inventory_index_);
}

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
  use_mode_started.emit();
}

void InventoryGrid::disable_use_mode() {
  use_mode_active = false;
  FarmLevelContext& parts = map_level::of(*this);
  if (parts.camera) parts.camera().set_drag_pans(true);
  parts.inventory_layer().show_panels(true);
  parts.cancel_control().hide();
}

void InventoryGrid::close_pressed() {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  parts.inventory_layer().hide();
  parts.selection_layer().show_option_board();
}

std::vector<InventoryRecord> InventoryGrid::get_inventory_data() const {
  std::vector<InventoryRecord> out;
  for (const InventorySlot* s : slots_) {
    if (!s->stats()) continue;
    const ItemDefinition& item = *s->stats();
    out.push_back(
        {item.icon, item.name, item.quantity, item.resource_path, item_stack::weight(item)});
  }
  return out;
}

void InventoryGrid::save_inventory() {
  Inventorymanager& store = Game::of(*this).inventorymanager();
  store.*store_.records = get_inventory_data();
  (store.*store_.save)();
}

void InventoryGrid::take_one(const std::string& name) {
  InventorySlot* slot = first_with_name(name);
  if (slot == nullptr) return;
  slot->stats()->quantity -= 1;
  if (slot->stats()->quantity <= 0)
    slot->clear_slot();
  else
    slot->show_amount_text();
  save_inventory();
}

void InventoryGrid::keep_in(FileTransaction& transaction,
                            const std::shared_ptr<ItemDefinition>& joining) {
  struct Amounts {
    std::shared_ptr<ItemDefinition> item;
    std::int64_t quantity;
    std::int64_t weight;
  };
  std::vector<std::shared_ptr<ItemDefinition>> held;
  std::vector<Amounts> amounts;
  for (const InventorySlot* s : slots_) {
    held.push_back(s->stats());
    if (s->stats())
      amounts.push_back({s->stats(), s->stats()->quantity, item_stack::weight(*s->stats())});
  }
  if (joining) amounts.push_back({joining, joining->quantity, item_stack::weight(*joining)});
  transaction.on_refused([this, held = std::move(held), amounts = std::move(amounts)] {
    for (const Amounts& a : amounts) {
      a.item->quantity = a.quantity;
      item_stack::set_weight(*a.item, a.weight);
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (held[i])
        slots_[i]->set_stats(held[i]);
      else
        slots_[i]->clear_slot();
    }
  });
}

bool InventoryGrid::restore(const std::shared_ptr<ItemDefinition>& item,
                            const InventoryRecord& record) {
  const bool crop = is_weighed(*item);
  const std::int64_t amount = crop ? record.weight : record.quantity;
  const auto set_record_amounts = [&](ItemDefinition& to, std::int64_t stack_amount) {
    to.quantity = crop ? record.quantity : stack_amount;
    if (!rules_.weight_capped.empty())
      item_stack::set_weight(to, crop ? stack_amount : record.weight);
  };
  std::shared_ptr<ItemDefinition> rest_item = item;
  std::int64_t rest = amount;
  if (InventorySlot* same = first_with_name(item->name)) {
    ItemDefinition& held = *same->stats();
    const std::int64_t have = crop ? item_stack::weight(held) : held.quantity;
    // A record of nothing or less joins whole, as an add would; a file may hold any number.
    const std::int64_t joined =
        amount <= 0 ? amount : std::min(amount, std::max<std::int64_t>(0, stack_limit - have));
    std::int64_t sum = 0;
    if (__builtin_add_overflow(have, joined, &sum))
      sum = joined < 0 ? std::numeric_limits<std::int64_t>::min()
                       : std::numeric_limits<std::int64_t>::max();
    set_amount(held, sum, crop);
    same->show_amount_text();
    rest = amount - joined;
    if (rest <= 0) return true;
  }
  InventorySlot* empty = first_empty();
  if (empty == nullptr) return false;
  // What passes the stack limit takes a slot of its own, which needs a definition of its own
  // when this one already has a slot.
  const bool held_already = std::any_of(slots_.begin(), slots_.end(),
                                        [&](const InventorySlot* s) { return s->stats() == item; });
  if (held_already) rest_item = Game::of(*this).registry().load_unshared(record.resource_path);
  if (!rest_item) return false;
  set_record_amounts(*rest_item, rest);
  empty->set_stats(rest_item);
  empty->show_amount_text();
  return true;
}

void InventoryGrid::load_inventory() {
  Game& game = Game::of(*this);
  Inventorymanager& store = game.inventorymanager();
  const std::vector<InventoryRecord> records = store.*store_.records;
  // One look-up per path: a file of many records of few items must not read the catalog each time.
  std::unordered_map<std::string, std::shared_ptr<ItemDefinition>> definitions;
  std::vector<std::string> unknown_paths;
  std::size_t left_out = 0;
  for (const InventoryRecord& record : records) {
    auto [known, fresh] = definitions.try_emplace(record.resource_path);
    if (fresh) known->second = load_of_kind(record.resource_path);
    const std::shared_ptr<ItemDefinition>& item = known->second;
    if (!item) {
      if (fresh) unknown_paths.push_back(record.resource_path);
      ++left_out;
      continue;
    }
    // Records already kept are restored whole: the weight cap limits only what is added later.
    if (!restore(item, record)) {
      ++left_out;
      continue;
    }
    if (!record.icon.empty()) {
      const auto file = engine::resolve_asset_path(game.assets_dir(), record.icon);
      std::error_code ec;
      if (file && std::filesystem::is_regular_file(*file, ec)) item->icon = record.icon;
    }
  }
  if (!unknown_paths.empty() && !store_.missing_prefix.empty()) {
    std::string line = std::string(store_.missing_prefix) + unknown_paths.front();
    if (unknown_paths.size() > 1)
      line += " (and " + std::to_string(unknown_paths.size() - 1) + " more paths)";
    game.console().print(line);
  }
  if (left_out > 0) store.keep_unrestored_copy(store_.records, records, left_out);
  // One write at the end, and none when the slots hold just what the file does.
  if (get_inventory_data() != records) save_inventory();
}

}  // namespace game
