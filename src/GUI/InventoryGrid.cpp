#include "GUI/InventoryGrid.h"

#include <algorithm>
#include <filesystem>

#include "GUI/CancleFunctionContainer.h"
#include "GUI/InventorySlot.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/ItemStack.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SellingPopDialog.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GlobalAccess/FileTransaction.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/io/AssetPath.h"
#include "engine/ui/ScrollContainer.h"

namespace game {
namespace {

// The paper of the inventory board, inside its wooden rim.
constexpr float page_width = 564.0f;
constexpr float slot_gap = 10.0f;
constexpr float view_height = 5 * 100.0f + 4 * slot_gap;
constexpr float buttons_y = view_height + 24.0f;

IngameSoundFX* sound_of(const engine::Node& node) {
  return node.tree() == nullptr ? nullptr : node.tree()->find_as<IngameSoundFX>("InGameSoundFX");
}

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
    connections_.push_back(b.pressed.connect([this, h = buttons[i].handler] { (this->*h)(); }));
  }
}

void InventoryGrid::ready() {
  auto& renderer = Game::of(*this).renderer();
  for (const char* n : {"UseButton", "SellButton", "CloseButton"}) {
    auto* b = dynamic_cast<engine::Button*>(child(n));
    const std::string icon = std::string("GUI/Assets/") +
                             (n[0] == 'U'   ? "Use"
                              : n[0] == 'S' ? "Sell"
                                            : "Close") +
                             ".svg";
    if (b != nullptr) b->set_icon(renderer.texture(icon));
  }
  cells_->sort_children();
  scroll_->update_view();
  load_inventory();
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

bool InventoryGrid::has_room_for(const ItemDefinition& stats, std::int64_t amount) const {
  if (is_full_by_weight(amount)) return false;
  if (const InventorySlot* same = first_with_name(stats.name))
    return same->stats()->quantity < stack_limit;
  return !is_full();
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
  // Without the level's wallet nothing could be paid: the sale is refused whole.
  auto* wallet = tree()->find_as<InGameCoinWallet>("CoinWalletInGame");
  if (wallet == nullptr) return;
  const std::shared_ptr<ItemDefinition> item = slot.stats();
  const double total = item_stack::selling_price(*item) * static_cast<double>(amount);
  // The coins and the smaller stack reach the disk together or not at all.
  FileTransaction transaction(Game::of(*this));
  wallet->keep_in(transaction);
  keep_in(transaction);
  if (is_weighed(*item))
    item_stack::set_weight(*item, item_stack::weight(*item) - amount);
  else
    item->quantity -= amount;
  slot.show_amount_text();
  wallet->add_coins(total);
  const bool gone = rules_.sale_needs_no_weight
                        ? item->quantity <= 0 && item_stack::weight(*item) <= 0
                        : item->quantity <= 0;
  if (gone) slot.clear_slot();
  save_inventory();
  if (!transaction.commit()) return;
  if (gone) slot.item_removed.emit(index);
  announce_index(index);
}

void InventoryGrid::sell_pressed() {
  if (IngameSoundFX* s = sound_of(*this)) s->Play_Button_Pressed2();
  InventorySlot& slot = *slots_[static_cast<std::size_t>(current_inventory_index_)];
  if (!slot.stats()) return;
  const ItemDefinition& item = *slot.stats();
  const bool sellable = item.quantity > 0 || (rules_.sell_by_weight_too &&
                                              (item.quantity != 0 || item_stack::weight(item) > 0));
  if (!sellable) return;
  if (auto* dialog = tree()->find_as<SellingPopDialog>("SellingPopDialog")) {
    dialog->show_selling_dialog(rules_.kind_text, current_inventory_index_);
    dialog->set_slot_index(rules_.kind_text, current_inventory_index_);
  }
}

void InventoryGrid::show_panels(bool on) {
  for (const char* n : {"InventoryPanel", "InventoryBackdrop", "InventoryWallet"})
    if (engine::Node* node = tree()->find(n)) node->set_visible(on);
  if (auto* tips = tree()->find_as<ItemInfoTipsBoard>("ItemInfoTipsBoard")) {
    if (on)
      tips->show_tips_board();
    else
      tips->hide_tips_board();
  }
}

void InventoryGrid::use_pressed() {
  if (IngameSoundFX* s = sound_of(*this)) s->Play_Button_Pressed2();
  InventorySlot& slot = *slots_[static_cast<std::size_t>(current_inventory_index_)];
  if (!slot.stats()) return;
  const std::string& type = slot.stats()->type;
  if (std::find(rules_.refused_use.begin(), rules_.refused_use.end(), type) !=
      rules_.refused_use.end())
    return;
  use_mode_active = true;
  show_panels(false);
  if (auto* cancel = tree()->find_as<CancleFunctionContainer>("CancleFunctionContainer")) {
    cancel->show();
    const std::string& icon = slot.stats()->icon;
    cancel->update_cancel_button_texture(icon.empty() ? nullptr
                                                      : Game::of(*this).renderer().texture(icon));
  }
}

void InventoryGrid::disable_use_mode() {
  use_mode_active = false;
  show_panels(true);
  if (auto* cancel = tree()->find_as<CancleFunctionContainer>("CancleFunctionContainer"))
    cancel->hide();
}

void InventoryGrid::close_pressed() {
  if (IngameSoundFX* s = sound_of(*this)) s->Play_Button_Pressed2();
  if (engine::Node* layer = tree()->find("InventoryLayer")) layer->hide();
  if (auto* selection = tree()->find_as<SelectionOptionLayer>("SelectionOptionLayer"))
    selection->show_option_board();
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

void InventoryGrid::load_inventory() {
  Game& game = Game::of(*this);
  // A copy: each add rewrites the store's list.
  const std::vector<InventoryRecord> records = game.inventorymanager().*store_.records;
  const std::string_view missing_prefix = store_.missing_prefix;
  for (const InventoryRecord& record : records) {
    const std::shared_ptr<ItemDefinition> item = load_of_kind(record.resource_path);
    if (!item) {
      if (!missing_prefix.empty())
        game.console().print(std::string(missing_prefix) + record.resource_path);
      continue;
    }
    // A second record of a definition already held joins its stack instead of overwriting
    // the amounts the first record restored.
    const bool held = std::any_of(slots_.begin(), slots_.end(),
                                  [&](const InventorySlot* s) { return s->stats() == item; });
    const bool crop = is_weighed(*item);
    if (!held) {
      item->quantity = record.quantity;
      if (!rules_.weight_capped.empty()) item_stack::set_weight(*item, record.weight);
    }
    if (!record.icon.empty()) {
      const auto file = engine::resolve_asset_path(game.assets_dir(), record.icon);
      std::error_code ec;
      if (file && std::filesystem::is_regular_file(*file, ec)) item->icon = record.icon;
    }
    add_item(item, crop ? record.weight : record.quantity, crop);
  }
}

}  // namespace game
