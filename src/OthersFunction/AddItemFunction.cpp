/*
 * Sends a new item to the inventory of its kind, as long as that inventory has an empty slot. The
 * methods named after a kind fix the kind and pass on to add_item or has_empty_slot, which both
 * reach the inventory through the same private lookup. No answer is kept between calls, so each
 * one reflects the inventory at that moment.
 */
#include "OthersFunction/AddItemFunction.h"

#include "Game.h"
#include "GlobalAccess/Inventorymanager.h"

namespace game {

Inventory& AddItemFunction::inventory(ItemKind kind) const {
  return Game::of(*this).inventorymanager().inventory(kind);
}

bool AddItemFunction::has_empty_slot(ItemKind kind) const { return !inventory(kind).is_full(); }

// With no empty slot the call ends without effect and returns nothing, so a caller that must know
// asks has_empty_slot first. The test looks at slots alone: an item that could join a stack is
// turned away too when the inventory is full.
void AddItemFunction::add_item(ItemKind kind, const std::shared_ptr<ItemDefinition>& stats,
                               std::int64_t amount, bool is_crop) {
  if (has_empty_slot(kind)) inventory(kind).add(stats, amount, is_crop);
}

bool AddItemFunction::block_tiles_inventory_has_empty_slot() const {
  return has_empty_slot(ItemKind::tiles);
}
bool AddItemFunction::plants_inventory_has_empty_slot() const {
  return has_empty_slot(ItemKind::plants);
}
bool AddItemFunction::animals_inventory_has_empty_slot() const {
  return has_empty_slot(ItemKind::animals);
}
bool AddItemFunction::resources_inventory_has_empty_slot() const {
  return has_empty_slot(ItemKind::resources);
}
bool AddItemFunction::decorations_inventory_has_empty_slot() const {
  return has_empty_slot(ItemKind::decorations);
}

void AddItemFunction::block_tiles_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  add_item(ItemKind::tiles, stats, quantity);
}

// Plants alone hand on is_crop; the other kinds leave it at add_item's default of false.
void AddItemFunction::plants_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                      std::int64_t quantity_or_weight, bool is_crop) {
  add_item(ItemKind::plants, stats, quantity_or_weight, is_crop);
}

void AddItemFunction::animals_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                       std::int64_t quantity_or_weight) {
  add_item(ItemKind::animals, stats, quantity_or_weight);
}

void AddItemFunction::resources_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                         std::int64_t quantity_or_weight, bool /*is_resource*/) {
  add_item(ItemKind::resources, stats, quantity_or_weight);
}

void AddItemFunction::decorations_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  add_item(ItemKind::decorations, stats, quantity);
}

}  // namespace game
