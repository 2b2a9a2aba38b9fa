#include "OthersFunction/AddItemFunction.h"

#include "GUI/AnimalsInventoryGrid.h"
#include "GUI/DecorationsInventoryGrid.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/ResourcesInventoryGrid.h"
#include "GUI/TilesInventoryGrid.h"
#include "engine/core/SceneTree.h"

namespace game {
namespace {

template <class Grid>
bool has_empty_slot(const engine::NodeHandle<Grid>& grid) {
  return grid && !grid->is_full();
}

}  // namespace

void AddItemFunction::ready() {
  tiles_ = tree()->find_as<TilesInventoryGrid>("TilesInventoryGrid");
  plants_ = tree()->find_as<PlantsInventoryGrid>("PlantsInventoryGrid");
  animals_ = tree()->find_as<AnimalsInventoryGrid>("AnimalsInventoryGrid");
  resources_ = tree()->find_as<ResourcesInventoryGrid>("ResourcesInventoryGrid");
  decorations_ = tree()->find_as<DecorationsInventoryGrid>("DecorationsInventoryGrid");
}

bool AddItemFunction::block_tiles_inventory_has_empty_slot() const {
  return has_empty_slot(tiles_);
}
bool AddItemFunction::plants_inventory_has_empty_slot() const { return has_empty_slot(plants_); }
bool AddItemFunction::animals_inventory_has_empty_slot() const { return has_empty_slot(animals_); }
bool AddItemFunction::resources_inventory_has_empty_slot() const {
  return has_empty_slot(resources_);
}
bool AddItemFunction::decorations_inventory_has_empty_slot() const {
  return has_empty_slot(decorations_);
}

void AddItemFunction::block_tiles_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  if (block_tiles_inventory_has_empty_slot()) tiles_->tiles_add_item(stats, quantity);
}

void AddItemFunction::plants_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                      std::int64_t quantity_or_weight, bool is_crop) {
  if (plants_inventory_has_empty_slot())
    plants_->plants_add_item(stats, quantity_or_weight, is_crop);
}

void AddItemFunction::animals_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                       std::int64_t quantity_or_weight) {
  if (animals_inventory_has_empty_slot()) animals_->animals_add_item(stats, quantity_or_weight);
}

void AddItemFunction::resources_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                         std::int64_t quantity_or_weight, bool /*is_resource*/) {
  if (resources_inventory_has_empty_slot())
    resources_->resources_add_item(stats, quantity_or_weight, false);
}

void AddItemFunction::decorations_add_item(const std::shared_ptr<ItemDefinition>& stats,
                                           std::int64_t quantity) {
  if (decorations_inventory_has_empty_slot()) decorations_->decorations_add_item(stats, quantity);
}

}  // namespace game
