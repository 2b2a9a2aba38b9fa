#include "GUI/ResourcesInventoryGrid.h"

#include "CustomResourceScripts/ResourceRegistry.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "Game.h"

namespace game {

ResourcesInventoryGrid::ResourcesInventoryGrid()
    : InventoryGrid("ResourcesInventoryGrid", GridRules{"resources",
                                                        {"Resources Food", "Some Other"},
                                                        "",
                                                        {"Resources Food"},
                                                        true,
                                                        true,
                                                        true,
                                                        false,
                                                        false}) {
  resources_inventory_slots = build_slots<resources_inventory_drag_and_drop>();
}

void ResourcesInventoryGrid::ready() {
  InventoryGrid::ready();
  load_resource_inventory();
}

void ResourcesInventoryGrid::load_resource_inventory() {
  fill_from(Game::of(*this).inventorymanager().shared_resource_inventory, "");
}

void ResourcesInventoryGrid::save_current_resource_inventory() {
  Inventorymanager& store = Game::of(*this).inventorymanager();
  store.shared_resource_inventory = get_inventory_data();
  store.save_shared_resource_inventory();
}

std::shared_ptr<ItemDefinition> ResourcesInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<ResourcesProduce>(path);
}

}  // namespace game
