#include "OthersFunction/AddItemFunction.h"

#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/TilesInventoryGrid.h"
#include "GameLevel/map_level.h"

namespace game {

bool AddItemFunction::block_tiles_inventory_has_empty_slot() const {
  return !map_level::of(*this).tiles_grid().is_full();
}
bool AddItemFunction::plants_inventory_has_empty_slot() const {
  return !map_level::of(*this).plants_grid().is_full();
}
bool AddItemFunction::animals_inventory_has_empty_slot() const {
  return !map_level::of(*this).animals_grid().is_full();
}
bool AddItemFunction::resources_inventory_has_empty_slot() const {
  return !map_level::of(*this).resources_grid().is_full();
}
bool AddItemFunction::decorations_inventory_has_empty_slot() const {
  return !map_level::of(*this).decorations_grid().is_full();
}

void AddItemFunction::block_tiles_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  if (block_tiles_inventory_has_empty_slot())
    map_level::of(*this).tiles_grid().tiles_add_item(stats, quantity);
}

void AddItemFunction::plants_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                      std::int64_t quantity_or_weight, bool is_crop) {
  if (plants_inventory_has_empty_slot())
    map_level::of(*this).plants_grid().plants_add_item(stats, quantity_or_weight, is_crop);
}

void AddItemFunction::animals_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                       std::int64_t quantity_or_weight) {
  if (animals_inventory_has_empty_slot())
    map_level::of(*this).animals_grid().animals_add_item(stats, quantity_or_weight);
}

void AddItemFunction::resources_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                         std::int64_t quantity_or_weight, bool /*is_resource*/) {
  if (resources_inventory_has_empty_slot())
    map_level::of(*this).resources_grid().resources_add_item(stats, quantity_or_weight, false);
}

void AddItemFunction::decorations_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  if (decorations_inventory_has_empty_slot())
    map_level::of(*this).decorations_grid().decorations_add_item(stats, quantity);
}

}  // namespace game
