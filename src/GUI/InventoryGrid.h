#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GUI/InventorySlot.h"
#include "GUI/ViewRules.h"
#include "GlobalAccess/Inventory.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/ItemKind.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/GridContainer.h"

namespace engine {
class ScrollContainer;
}  // namespace engine

namespace game {

class FileTransaction;
struct KindRegistration;

// The view of one shared inventory (the store's Inventory of its kind): a fixed number of slots
// that draw its stacks and forward taps, and the Use, Sell and Close buttons. Its operations are
// thin calls of the inventory; it switches the level into use mode and back. The game's five
// kinds derive from it to keep their own names for scripts; a later kind is this class with its
// rules. It lives inside the level's inventory layer and reaches its neighbours through the
// level's context.
class InventoryGrid : public engine::Control {
 public:
  static constexpr std::int64_t stack_limit = Inventory::stack_limit;
  static constexpr std::int64_t weight_cap = Inventory::weight_cap;
  static constexpr int slot_count = Inventory::slot_count;
  static constexpr int columns = 5;

  // A grid of plain slots (drag and drop among them) with `slot_rules`.
  InventoryGrid(std::string name, ItemKind kind, GridRules rules, const SlotRules& slot_rules);
  // The grid of a registered kind: the one it makes, or a plain one of its rules.
  static std::unique_ptr<InventoryGrid> of_kind(const KindRegistration& kind);

  ItemKind kind() const { return kind_; }
  const GridRules& rules() const { return rules_; }
  // The inventory it shows; the grid must be inside the game's tree.
  Inventory& inventory() const;
  // True once its slots show the inventory (from its first entry into the tree).
  bool shows_inventory() const { return shown_.connected(); }
  const std::vector<InventorySlot*>& slots() const { return slots_; }

  engine::Button& use_button() const { return *buttons_[0].first; }
  engine::Button& close_button() const { return *buttons_[2].first; }

  int current_inventory_index() const { return current_inventory_index_; }
  // Takes the value modulo the number of slots; that slot shows its focus; announces the index.
  void set_current_inventory_index(int index);
  // True once a slot was made current (at creation none shows its focus).
  bool focus_shown() const { return focus_shown_; }
  bool use_mode_active = false;

  // The inventory's questions and operations (Inventory says what they do).
  bool is_full() const { return inventory().is_full(); }
  bool is_full_by_weight(std::int64_t additional_weight) const {
    return inventory().is_full_by_weight(additional_weight);
  }
  bool has_room_for(const ItemDefinition& stats, std::int64_t amount) const {
    return inventory().has_room_for(stats, amount);
  }
  std::string room_refusal(const ItemDefinition& stats, std::int64_t amount) const {
    return inventory().room_refusal(stats, amount);
  }
  // The add operation; a refused one, or one that took an empty slot, announces the current
  // index where the rules say so (whoever called the inventory).
  void add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t amount, bool is_crop) {
    inventory().add(stats, amount, is_crop);
  }
  bool stack_purchase(const std::shared_ptr<ItemDefinition>& stats, std::int64_t amount,
                      bool is_crop) {
    return inventory().stack(stats, amount, is_crop);
  }
  // Sells `amount` from a slot at its selling price, through the level's coin wallet.
  void selling_item_confirm(int index, std::int64_t amount);
  void disable_use_mode();
  std::vector<InventoryRecord> get_inventory_data() const { return inventory().records(); }
  void save_inventory() { inventory().save(); }
  void take_one(const std::string& name) { inventory().take_one(name); }
  void keep_in(FileTransaction& transaction,
               const std::shared_ptr<ItemDefinition>& joining = nullptr) {
    inventory().keep_in(transaction, joining);
  }
  // The inventory's fill, with this kind's definitions from the registry. Runs once, when the
  // grid enters the level.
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
  InventoryGrid(std::string name, ItemKind kind, GridRules rules);
  // Creates the slots, in grid order, each made with `args` after its name and index; the
  // constructor calls it once.
  template <class Slot, class... Args>
  std::vector<Slot*> build_slots(const Args&... args);

 private:
  void build_layout();
  // The definition of this grid's kind at a load path, or null.
  std::shared_ptr<ItemDefinition> load_of_kind(std::string_view path) const;
  // Redraws a slot the inventory changed.
  void show_change(int index, Inventory::Change change);

  ItemKind kind_;
  GridRules rules_;
  std::vector<InventorySlot*> slots_;
  engine::ScrollContainer* scroll_ = nullptr;
  engine::GridContainer* cells_ = nullptr;
  // Use, Sell and Close with their icons.
  std::array<std::pair<engine::Button*, const char*>, 3> buttons_{};
  int current_inventory_index_ = 0;
  bool focus_shown_ = false;
  bool loaded_ = false;
  std::vector<engine::Connection> connections_;
  engine::Connection shown_;
  engine::Connection added_;
};

template <class Slot, class... Args>
std::vector<Slot*> InventoryGrid::build_slots(const Args&... args) {
  std::vector<Slot*> out;
  for (int i = 0; i < slot_count; ++i) {
    auto& s = cells_->add<Slot>("Slot" + std::to_string(i), i, args...);
    out.push_back(&s);
    slots_.push_back(&s);
  }
  return out;
}

}  // namespace game
