#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GlobalAccess/InventoryRecord.h"
#include "GlobalAccess/ItemKind.h"
#include "engine/core/Signal.h"

namespace game {

class FileTransaction;
class Inventorymanager;

// What sets one inventory's stacking apart from the others.
struct InventoryRules {
  // Types whose `weight` counts against the weight cap; none: the inventory has no cap.
  std::vector<std::string> weight_capped;
  // The type held by weight ("HarvestCrops"); empty for none.
  std::string weighed;
  // True: the stack operation may take a new item into an empty slot and heeds the weight cap
  // (plants, resources); false: it only joins a stack of the same name.
  bool stack_into_empty_slot = false;
  // True: a stack leaves on sale only when both count and weight are 0 or less.
  bool sale_needs_no_weight = false;
  // The line the fill prints before the path of a record that names no definition of this kind;
  // empty for silence.
  std::string_view missing_prefix;
};

// One shared inventory in live form: a fixed number of slots holding item definitions, whose own
// `quantity` and `weight` are the stack amounts. It takes items in (add and stack), takes one out,
// sells from a slot, and writes its file after every change; `slot_changed` tells a view what to
// redraw. Plain data: the grids show it, the placers and the shop change it.
class Inventory final {
 public:
  static constexpr std::int64_t stack_limit = 99999;
  static constexpr std::int64_t weight_cap = 99999;
  static constexpr int slot_count = 30;

  using Item = std::shared_ptr<ItemDefinition>;
  // What a slot change asks of a view: the slot's item was replaced (or emptied), only its
  // amounts changed, or an item was taken into an empty slot (both).
  enum class Change { item, amount, taken_in };
  // How an add ended: refused (no empty slot, or past the weight cap), joined a stack of the same
  // name, or took an empty slot.
  enum class Added { refused, joined, placed };
  struct Sale {
    double coins = 0.0;
    // The stack ran out and its slot was emptied.
    bool gone = false;
  };
  // Where the fill finds definitions: `of_kind` for a load path (null when it names none of this
  // kind), `unshared` for a second definition of the same path, `icon_exists` for a record's icon.
  struct Loader {
    std::function<Item(std::string_view)> of_kind;
    std::function<Item(std::string_view)> unshared;
    std::function<bool(const std::string&)> icon_exists;
  };

  // `files` keeps the inventory's list and file; it must outlive this.
  Inventory(ItemKind kind, InventoryRules rules, Inventorymanager& files);
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  const std::vector<Item>& slots() const { return slots_; }
  // The item of a slot, or null (also for an index out of range).
  const Item& slot(int index) const;
  // Puts `item` into a slot as it is, writing nothing (a view's own assignment).
  void set(int index, Item item);
  // Exchanges two slots' stacks, writing nothing (a drag and drop).
  void exchange(int a, int b);

  bool is_full() const;
  bool is_full_by_weight(std::int64_t additional_weight) const;
  // True when the item is held by weight in this inventory.
  bool is_weighed(const ItemDefinition& item) const;
  // True when `amount` more pieces of `stats` can be taken in now: the weight cap allows them, and
  // the stack of that name is below the stack limit or, when there is none, a slot is empty.
  bool has_room_for(const ItemDefinition& stats, std::int64_t amount) const {
    return room_refusal(stats, amount).empty();
  }
  // Why has_room_for answers no, as the console line a refused purchase prints; empty when it
  // answers yes.
  std::string room_refusal(const ItemDefinition& stats, std::int64_t amount) const;

  // The add operation: needs an empty slot even to join a stack; amounts over the stack limit
  // are discarded. `is_crop`: the amount is grams of a weighed item. Told by item_added, unless
  // `stats` is null.
  Added add(const Item& stats, std::int64_t amount, bool is_crop);
  // The stack operation; true when the item was taken in.
  bool stack(const Item& stats, std::int64_t amount, bool is_crop);
  // A placed piece: one less in the first stack named `name` (its slot empties at 0), then the
  // file is written. False, and nothing changes, without such a stack.
  bool take_one(const std::string& name);
  // Takes `amount` (pieces, or grams of a weighed item) from a stack at its selling price: `pay`
  // gets the coins before the file is written. Nothing changes for an empty slot.
  Sale sell(int index, std::int64_t amount, const std::function<void(double)>& pay);
  // Has `transaction` put back what the slots hold now, and the amounts of those items and of
  // `joining` (an item about to enter), if its writes are refused.
  void keep_in(FileTransaction& transaction, const Item& joining = nullptr);

  // One record per slot that holds an item, in slot order.
  std::vector<InventoryRecord> records() const;
  // Writes the inventory: the manager's list becomes records(), then its save runs.
  void save();
  // Empties the slots, then fills them from the manager's list, in file order: each record's
  // definition gets its amounts and icon and joins the stack of its name or takes the first empty
  // slot. Records are restored whole (no weight cap); what a join would put past the stack limit
  // takes the next empty slot. Records that find no definition or no slot are kept in a copy of
  // the file. The file is written once at the end, and only when the slots differ from it.
  void fill(const Loader& loader);

  // A slot's index and what changed in it.
  engine::Signal<int, Change> slot_changed;
  // How an add of an item ended.
  engine::Signal<Added> item_added;

 private:
  bool is_weight_capped(std::string_view type) const;
  int first_with_name(const std::string& name) const;
  int first_empty() const;
  void set_amount(ItemDefinition& item, std::int64_t amount, bool is_crop) const;
  Added take_in(const Item& stats, std::int64_t amount, bool is_crop);
  // One record of the fill; false when it found no room.
  bool restore(const Item& item, const InventoryRecord& record, const Loader& loader);

  ItemKind kind_;
  InventoryRules rules_;
  Inventorymanager& files_;
  std::vector<Item> slots_;
};

}  // namespace game
