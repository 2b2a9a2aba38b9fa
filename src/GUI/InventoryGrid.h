#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GlobalAccess/Inventorymanager.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/GridContainer.h"

namespace engine {
class ScrollContainer;
}  // namespace engine

namespace game {

class FileTransaction;
class InventorySlot;

// What sets one inventory's grid apart from the others.
struct GridRules {
  // The kind text handed to the selling dialog: "tiles", "plants", ...
  std::string kind_text;
  // Types whose `weight` counts against the weight cap; none: the grid has no cap.
  std::vector<std::string> weight_capped;
  // The type held by weight ("HarvestCrops"); empty for none.
  std::string weighed;
  // Types the use button refuses.
  std::vector<std::string> refused_use;
  // True: the stack operation may take a new item into an empty slot and heeds the weight cap
  // (plants, resources); false: it only joins a stack of the same name.
  bool stack_into_empty_slot = false;
  // True: a stack leaves on sale only when both count and weight are 0 or less.
  bool sale_needs_no_weight = false;
  // True: the sell button opens the dialog also for a stack whose count is 0 but weight is not.
  bool sell_by_weight_too = false;
  // An add announces the current index (all but the resources grid).
  bool add_announces = true;
  // Selling from an empty slot writes "0" into its text (tiles, animals, decorations).
  bool empty_sale_sets_text = false;
};

// Where one inventory is kept in the store.
struct GridStore {
  std::vector<InventoryRecord> Inventorymanager::*records;
  void (Inventorymanager::*save)();
  // The line the grid fill prints before the path of a record that names no definition of this
  // kind; empty for silence.
  std::string_view missing_prefix;
};

// One shared inventory in live form: a fixed number of slots holding item definitions, whose
// own `quantity` and `weight` are the stack amounts. It takes items in (add and stack), sells
// from a slot, switches the level into use mode and back, and writes its inventory file after
// every change. The five inventories derive from it; it lives inside the level's inventory layer
// and reaches its neighbours through the level's context.
class InventoryGrid : public engine::Control {
 public:
  static constexpr std::int64_t stack_limit = 99999;
  static constexpr std::int64_t weight_cap = 99999;
  static constexpr int slot_count = 30;
  static constexpr int columns = 5;

  const GridRules& rules() const { return rules_; }
  const std::vector<InventorySlot*>& slots() const { return slots_; }

  engine::Button& use_button() const { return *buttons_[0].first; }
  engine::Button& close_button() const { return *buttons_[2].first; }

  int current_inventory_index() const { return current_inventory_index_; }
  // Takes the value modulo the number of slots; that slot shows its focus; announces the index.
  void set_current_inventory_index(int index);
  // True once a slot was made current (at creation none shows its focus).
  bool focus_shown() const { return focus_shown_; }
  bool use_mode_active = false;

  bool is_full() const;
  bool is_full_by_weight(std::int64_t additional_weight) const;
  // True when `amount` more pieces of `stats` can be taken in now: the weight cap allows them, and
  // the stack of that name is below the stack limit or, when there is none, a slot is empty. The
  // shop asks it before it takes the price.
  bool has_room_for(const ItemDefinition& stats, std::int64_t amount) const {
    return room_refusal(stats, amount).empty();
  }
  // Why has_room_for answers no, as the console line a refused purchase prints; empty when it
  // answers yes.
  std::string room_refusal(const ItemDefinition& stats, std::int64_t amount) const;
  // The add operation: needs an empty slot even to join a stack; amounts over the stack limit
  // are discarded. `is_crop`: the amount is grams of a weighed item.
  void add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t amount, bool is_crop);
  // The stack operation; true when the item was taken in.
  bool stack_purchase(const std::shared_ptr<ItemDefinition>& stats, std::int64_t amount,
                      bool is_crop);
  // Sells `amount` from a slot at its selling price, through the level's coin wallet.
  void selling_item_confirm(int index, std::int64_t amount);
  void disable_use_mode();
  // One record per slot that holds an item, in slot order.
  std::vector<InventoryRecord> get_inventory_data() const;
  // Writes the inventory: the store's list becomes get_inventory_data(), then its save runs.
  void save_inventory();
  // A placed piece: one less in the first stack named `name` (its slot empties at 0), then the
  // inventory is written. Nothing changes without such a stack.
  void take_one(const std::string& name);
  // Has `transaction` put back what the slots hold now, and the amounts of those items and of
  // `joining` (an item about to enter), if its writes are refused. The grid must outlive it.
  void keep_in(FileTransaction& transaction,
               const std::shared_ptr<ItemDefinition>& joining = nullptr);
  // The grid fill from the store's list, in file order: each record's definition gets its amounts
  // and icon and joins the stack of its name or takes the first empty slot. Records are restored
  // whole (no weight cap); what a join would put past the stack limit takes the next empty slot.
  // Records that find no definition or no slot are kept in a copy of the file. The file is written
  // once at the end, and only when the slots differ from it. Runs once, when the grid enters the
  // level.
  void load_inventory();

  // The button handlers (they act on press-down).
  void sell_pressed();
  void use_pressed();
  void close_pressed();

  // Lets the grid announce its index notification (a slot whose stack ran out does).
  void announce_index(int index) { inventory_index.emit(index); }
  // The index notification; the derived grids give it their own name.
  engine::Signal<int> inventory_index;
  // Emitted when the Use button switches use mode on.
  engine::Signal<> use_mode_started;

  void ready() override;
  std::string class_name() const override { return "InventoryGrid"; }

 protected:
  InventoryGrid(std::string name, GridRules rules, GridStore store);
  // Creates the slots, in grid order; the derived constructor calls it once.
  template <class Slot>
  std::vector<Slot*> build_slots();
  // The definition of this grid's kind at a load path, or null.
  virtual std::shared_ptr<ItemDefinition> load_of_kind(std::string_view path) = 0;

 private:
  void build_layout();
  bool is_weight_capped(std::string_view type) const;
  bool is_weighed(const ItemDefinition& item) const;
  InventorySlot* first_with_name(const std::string& name) const;
  InventorySlot* first_empty() const;
  void set_amount(ItemDefinition& item, std::int64_t amount, bool is_crop);
  // One record of the grid fill; false when it found no room.
  bool restore(const std::shared_ptr<ItemDefinition>& item, const InventoryRecord& record);

  GridRules rules_;
  GridStore store_;
  std::vector<InventorySlot*> slots_;
  engine::ScrollContainer* scroll_ = nullptr;
  engine::GridContainer* cells_ = nullptr;
  // Use, Sell and Close with their icons.
  std::array<std::pair<engine::Button*, const char*>, 3> buttons_{};
  int current_inventory_index_ = 0;
  bool focus_shown_ = false;
  bool loaded_ = false;
  std::vector<engine::Connection> connections_;
};

template <class Slot>
std::vector<Slot*> InventoryGrid::build_slots() {
  std::vector<Slot*> out;
  for (int i = 0; i < slot_count; ++i) {
    auto& s = cells_->add<Slot>("Slot" + std::to_string(i), i);
    out.push_back(&s);
    slots_.push_back(&s);
  }
  return out;
}

}  // namespace game
