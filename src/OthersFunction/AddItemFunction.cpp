#include "OthersFunction/AddItemFunction.h"

#include "Game.h"
#include "GlobalAccess/Inventorymanager.h"

namespace game {

Inventory& AddItemFunction::inventory(ItemKind kind) const {
  return Game::of(*this).inventorymanager().inventory(kind);
}

bool AddItemFunction::block_tiles_inventory_has_empty_slot() const {
  return !inventory(ItemKind::tiles).is_full();
}
bool AddItemFunction::plants_inventory_has_empty_slot() const {
  return !inventory(ItemKind::plants).is_full();
}
bool AddItemFunction::animals_inventory_has_empty_slot() const {
  return !inventory(ItemKind::animals).is_full();
}
bool AddItemFunction::resources_inventory_has_empty_slot() const {
  return !inventory(ItemKind::resources).is_full();
}
bool AddItemFunction::decorations_inventory_has_empty_slot() const {
  return !inventory(ItemKind::decorations).is_full();
}

void AddItemFunction::block_tiles_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  if (block_tiles_inventory_has_empty_slot())
    inventory(ItemKind::tiles).add(stats, quantity, false);
}

void AddItemFunction::plants_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                      std::int64_t quantity_or_weight, bool is_crop) {
  if (plants_inventory_has_empty_slot())
    inventory(ItemKind::plants).add(stats, quantity_or_weight, is_crop);
}

void AddItemFunction::animals_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                       std::int64_t quantity_or_weight) {
  if (animals_inventory_has_empty_slot())
    inventory(ItemKind::animals).add(stats, quantity_or_weight, false);
}

void AddItemFunction::resources_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                         std::int64_t quantity_or_weight, bool /*is_resource*/) {
  if (resources_inventory_has_empty_slot())
    inventory(ItemKind::resources).add(stats, quantity_or_weight, false);
}

void AddItemFunction::decorations_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  if (decorations_inventory_has_empty_slot())
    inventory(ItemKind::decorations).add(stats, quantity, false);
}

}  // namespace game
