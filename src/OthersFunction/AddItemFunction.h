#pragma once

#include <cstdint>
#include <memory>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GlobalAccess/ItemKind.h"
#include "engine/core/Node.h"

namespace game {

class Inventory;

// The level's router for taking a new item into an inventory: each add passes on to its
// inventory only while that one has an empty slot. Callers try the inventory's stack operation
// first and come here when it answers no. It reaches the inventories through the game's store.
class AddItemFunction final : public engine::Node {
 public:
  AddItemFunction() : Node("AddItemFunction") {}

  // The add into the inventory of `kind`, only while it has an empty slot.
  void add_item(ItemKind kind, const std::shared_ptr<ItemDefinition>& stats, std::int64_t amount,
                bool is_crop = false);
  bool has_empty_slot(ItemKind kind) const;

  // The game's five kinds by name.

  void block_tiles_add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity);
  void plants_add_item(const std::shared_ptr<ItemDefinition>& stats,
                       std::int64_t quantity_or_weight, bool is_crop = false);
  void animals_add_item(const std::shared_ptr<ItemDefinition>& stats,
                        std::int64_t quantity_or_weight);
  // The third argument is not passed on: the resources inventory counts every stack.
  void resources_add_item(const std::shared_ptr<ItemDefinition>& stats,
                          std::int64_t quantity_or_weight, bool is_resource = false);
  void decorations_add_item(const std::shared_ptr<ItemDefinition>& stats, std::int64_t quantity);

  // True when the inventory is not full.
  bool block_tiles_inventory_has_empty_slot() const;
  bool plants_inventory_has_empty_slot() const;
  bool animals_inventory_has_empty_slot() const;
  bool resources_inventory_has_empty_slot() const;
  bool decorations_inventory_has_empty_slot() const;

  std::string class_name() const override { return "AddItemFunction"; }

 private:
  Inventory& inventory(ItemKind kind) const;
};

}  // namespace game
