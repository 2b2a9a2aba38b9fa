/*
 * Keeps one kind of item in a fixed row of slots and tells views and the manager of changes. Slots
 * share ItemDefinition objects, and a definition's own quantity and weight are the stack, so
 * amounts change in place. add(), stack(), take_one() and sell() change a slot, emit slot_changed,
 * then call save(), which hands records() to the manager; set() and exchange() only emit. fill()
 * goes the other way, from the manager's records into slots through restore(). keep_in() lets a
 * transaction reverse such changes.
 */
#include "GlobalAccess/Inventory.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/Inventorymanager.h"
#include "engine/core/Console.h"

namespace game {

Inventory::Inventory(ItemKind kind, InventoryRules rules, Inventorymanager& files)
    : kind_(kind), rules_(std::move(rules)), files_(files), slots_(slot_count) {}

const Inventory::Item& Inventory::slot(int index) const {
  static const Item none;
  if (index < 0 || index >= slot_count) return none;
  return slots_[static_cast<std::size_t>(index)];
}

void Inventory::set(int index, Item item) {
  if (index < 0 || index >= slot_count) return;
  slots_[static_cast<std::size_t>(index)] = std::move(item);
  slot_changed.emit(index, Change::item);
}

void Inventory::exchange(int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= slot_count || b >= slot_count) return;
  std::swap(slots_[static_cast<std::size_t>(a)], slots_[static_cast<std::size_t>(b)]);
  // Both stacks have moved before either signal, so a view that reads the other slot sees the
  // final state.
  slot_changed.emit(b, Change::item);
  slot_changed.emit(a, Change::item);
}

bool Inventory::is_weight_capped(std::string_view type) const {
  return std::find(rules_.weight_capped.begin(), rules_.weight_capped.end(), type) !=
         rules_.weight_capped.end();
}

bool Inventory::is_weighed(const ItemDefinition& item) const {
  return !rules_.weighed.empty() && item.type == rules_.weighed;
}

bool Inventory::is_full() const { return first_empty() < 0; }

// Exactly the cap still fits: with 99000 held, 999 more passes and 1000 does not. Stacks of types
// outside the list are not summed.
bool Inventory::is_full_by_weight(std::int64_t additional_weight) const {
  if (rules_.weight_capped.empty()) return false;
  std::int64_t sum = 0;
  for (const Item& s : slots_)
    if (s && is_weight_capped(s->type)) sum += s->stack_weight();
  return sum + additional_weight > weight_cap;
}

std::string Inventory::room_refusal(const ItemDefinition& stats, std::int64_t amount) const {
  if (is_full_by_weight(amount))
    return "Weight limit reached: the inventory holds at most " + std::to_string(weight_cap) +
           " g!";
  // An existing stack decides before empty slots do: below the limit there is room even when every
  // slot is taken. At 99998 the answer is yes for any amount the weight check let through.
  if (const int same = first_with_name(stats.name); same >= 0) {
    if (slots_[static_cast<std::size_t>(same)]->quantity < stack_limit) return {};
    return "Stack full: " + stats.name + " is at " + std::to_string(stack_limit) + "!";
  }
  return is_full() ? "No empty slot available!" : std::string();
}

// Stacks match by name, not by definition. fill() can leave two stacks of one name, and then only
// the first is found here.
int Inventory::first_with_name(const std::string& name) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i] && slots_[i]->name == name) return static_cast<int>(i);
  return -1;
}

int Inventory::first_empty() const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i]) return static_cast<int>(i);
  return -1;
}

void Inventory::set_amount(ItemDefinition& item, std::int64_t amount, bool is_crop) const {
  if (is_crop)
    item.set_stack_weight(amount);
  else
    item.quantity = amount;
}

Inventory::Added Inventory::add(const Item& stats, std::int64_t amount, bool is_crop) {
  if (!stats) return Added::refused;
  const Added added = take_in(stats, amount, is_crop);
  item_added.emit(added);
  return added;
}

Inventory::Added Inventory::take_in(const Item& stats, std::int64_t amount, bool is_crop) {
  // With no weighed type the caller's flag is ignored and the amount counts as pieces.
  if (rules_.weighed.empty()) is_crop = false;
  if (is_full() || is_full_by_weight(amount)) return Added::refused;
  if (const int same = first_with_name(stats->name); same >= 0) {
    ItemDefinition& held = *slots_[static_cast<std::size_t>(same)];
    if (is_crop) {
      held.set_stack_weight(held.stack_weight() + amount);
      slot_changed.emit(same, Change::amount);
    } else if (held.quantity < stack_limit) {
      held.quantity += amount;
      slot_changed.emit(same, Change::amount);
    }
    save();
    return Added::joined;
  }
  // Cannot be -1, because a full inventory was refused above.
  const int empty = first_empty();
  set_amount(*stats, amount, is_crop);
  // The slot shares the caller's definition instead of copying it, so the amount must be set on
  // `stats` itself, and a later change to that object changes the stack.
  slots_[static_cast<std::size_t>(empty)] = stats;
  slot_changed.emit(empty, Change::taken_in);
  save();
  return Added::placed;
}

bool Inventory::stack(const Item& stats, std::int64_t amount, bool is_crop) {
  if (!stats) return false;
  if (rules_.weighed.empty()) is_crop = false;
  if (rules_.stack_into_empty_slot && is_full_by_weight(amount)) return false;
  if (const int same = first_with_name(stats->name); same >= 0) {
    ItemDefinition& held = *slots_[static_cast<std::size_t>(same)];
    const std::int64_t have = is_crop ? held.stack_weight() : held.quantity;
    // Comparing with the room left avoids adding first, which could overflow for a huge amount.
    // With 99990 held, 20 more exceeds the 9 left, so the stack becomes 99999.
    set_amount(held, amount <= stack_limit - have ? have + amount : stack_limit, is_crop);
    slot_changed.emit(same, Change::amount);
    save();
    return true;
  }
  if (!rules_.stack_into_empty_slot) return false;
  const int empty = first_empty();
  if (empty < 0) return false;
  set_amount(*stats, amount, is_crop);
  slots_[static_cast<std::size_t>(empty)] = stats;
  slot_changed.emit(empty, Change::taken_in);
  save();
  return true;
}

bool Inventory::take_one(const std::string& name) {
  const int index = first_with_name(name);
  if (index < 0) return false;
  Item& held = slots_[static_cast<std::size_t>(index)];
  held->quantity -= 1;
  if (held->quantity <= 0) {
    held.reset();
    slot_changed.emit(index, Change::item);
  } else {
    slot_changed.emit(index, Change::amount);
  }
  save();
  return true;
}

Inventory::Sale Inventory::sell(int index, std::int64_t amount,
                                const std::function<void(double)>& pay) {
  const Item item = slot(index);
  if (!item) return {};
  const double coins = item->selling_price() * static_cast<double>(amount);
  if (is_weighed(*item))
    item->set_stack_weight(item->stack_weight() - amount);
  else
    item->quantity -= amount;
  slot_changed.emit(index, Change::amount);
  if (pay) pay(coins);
  // Under the stricter rule a count of 0 with 40 g left keeps its slot; otherwise the count alone
  // decides, whatever the weight.
  const bool gone = rules_.sale_needs_no_weight ? item->quantity <= 0 && item->stack_weight() <= 0
                                                : item->quantity <= 0;
  if (gone) set(index, nullptr);
  save();
  return {coins, gone};
}

void Inventory::keep_in(FileTransaction& transaction, const Item& joining) {
  struct Amounts {
    Item item;
    std::int64_t quantity;
    std::int64_t weight;
  };
  // Copying slots_ copies only pointers to definitions that change in place, so the amounts need a
  // copy of their own.
  std::vector<Amounts> amounts;
  for (const Item& s : slots_)
    if (s) amounts.push_back({s, s->quantity, s->stack_weight()});
  if (joining) amounts.push_back({joining, joining->quantity, joining->stack_weight()});
  // The step captures this, so the inventory must live until the outermost commit. Amounts go back
  // before set() emits, so views redraw from the old numbers.
  transaction.on_refused([this, held = slots_, amounts = std::move(amounts)] {
    for (const Amounts& a : amounts) {
      a.item->quantity = a.quantity;
      a.item->set_stack_weight(a.weight);
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) set(static_cast<int>(i), held[i]);
  });
}

// Slot numbers are not recorded: differently named stacks in slots 0 and 5 come back from fill()
// in slots 0 and 1.
std::vector<InventoryRecord> Inventory::records() const {
  std::vector<InventoryRecord> out;
  for (const Item& s : slots_) {
    if (!s) continue;
    out.push_back({s->icon, s->name, s->quantity, s->resource_path, s->stack_weight()});
  }
  return out;
}

void Inventory::save() { files_.write(kind_, records()); }

// Joins the record to the stack of its name up to the limit and puts the rest in an empty slot.
// With 99990 held, a record of 25 joins 9 and leaves 16 for a new slot. On false the part that
// joined stays, while fill() still counts the record as left out.
bool Inventory::restore(const Item& item, const InventoryRecord& record, const Loader& loader) {
  const bool crop = is_weighed(*item);
  const std::int64_t amount = crop ? record.weight : record.quantity;
  // The amount the stack is measured in comes from `stack_amount`; the other is taken from the
  // record as stored.
  const auto set_record_amounts = [&](ItemDefinition& to, std::int64_t stack_amount) {
    to.quantity = crop ? record.quantity : stack_amount;
    if (!rules_.weight_capped.empty()) to.set_stack_weight(crop ? stack_amount : record.weight);
  };
  Item rest_item = item;
  std::int64_t rest = amount;
  if (const int same = first_with_name(item->name); same >= 0) {
    ItemDefinition& held = *slots_[static_cast<std::size_t>(same)];
    const std::int64_t have = crop ? held.stack_weight() : held.quantity;
    // A record of nothing or less joins whole, as an add would; a file may hold any number.
    const std::int64_t joined =
        amount <= 0 ? amount : std::min(amount, std::max<std::int64_t>(0, stack_limit - have));
    std::int64_t sum = 0;
    // Negative records join unclamped, so two can pass the low end: -1 joined by the lowest 64-bit
    // value stops at that value instead of wrapping.
    if (__builtin_add_overflow(have, joined, &sum))
      sum = joined < 0 ? std::numeric_limits<std::int64_t>::min()
                       : std::numeric_limits<std::int64_t>::max();
    set_amount(held, sum, crop);
    slot_changed.emit(same, Change::amount);
    rest = amount - joined;
    if (rest <= 0) return true;
  }
  const int empty = first_empty();
  if (empty < 0) return false;
  // What passes the stack limit takes a slot of its own, which needs a definition of its own
  // when this one already has a slot.
  const bool held_already = std::find(slots_.begin(), slots_.end(), item) != slots_.end();
  if (held_already) rest_item = loader.unshared ? loader.unshared(record.resource_path) : nullptr;
  if (!rest_item) return false;
  set_record_amounts(*rest_item, rest);
  slots_[static_cast<std::size_t>(empty)] = rest_item;
  slot_changed.emit(empty, Change::taken_in);
  return true;
}

void Inventory::fill(const Loader& loader) {
  for (int i = 0; i < slot_count; ++i)
    if (slots_[static_cast<std::size_t>(i)]) set(i, nullptr);
  const std::vector<InventoryRecord> records = files_.records(kind_);
  // One look-up per path: a file of many records of few items must not read the catalog each time.
  std::unordered_map<std::string, Item> definitions;
  std::vector<std::string> unknown_paths;
  std::size_t left_out = 0;
  for (const InventoryRecord& record : records) {
    // A null result is cached too, so an unknown path is looked up and listed once, while left_out
    // counts each of its records.
    auto [known, fresh] = definitions.try_emplace(record.resource_path);
    if (fresh && loader.of_kind) known->second = loader.of_kind(record.resource_path);
    const Item& item = known->second;
    if (!item) {
      if (fresh) unknown_paths.push_back(record.resource_path);
      ++left_out;
      continue;
    }
    // Records already kept are restored whole: the weight cap limits only what is added later.
    if (!restore(item, record, loader)) {
      ++left_out;
      continue;
    }
    if (!record.icon.empty() && loader.icon_exists && loader.icon_exists(record.icon))
      item->icon = record.icon;
  }
  if (!unknown_paths.empty() && !rules_.missing_prefix.empty()) {
    std::string line = std::string(rules_.missing_prefix) + unknown_paths.front();
    if (unknown_paths.size() > 1)
      line += " (and " + std::to_string(unknown_paths.size() - 1) + " more paths)";
    files_.console().print(line);
  }
  // Must come before the save below, which writes only what reached a slot.
  if (left_out > 0) files_.keep_unrestored_copy(kind_, records, left_out);
  // One write at the end, and none when the slots hold just what the file does.
  if (this->records() != records) save();
}

}  // namespace game
