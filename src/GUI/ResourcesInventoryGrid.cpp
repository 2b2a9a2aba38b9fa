#include "GUI/ResourcesInventoryGrid.h"

#include "CustomResourceScripts/ResourceRegistry.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "Game.h"

namespace game {

ResourcesInventoryGrid::ResourcesInventoryGrid()
    : InventoryGrid("ResourcesInventoryGrid",
                    GridRules{"resources",
                              {"Resources Food", "Some Other"},
                              "",
                              {"Resources Food"},
                              true,
                              true,
                              true,
                              false,
                              false},
                    GridStore{&Inventorymanager::shared_resource_inventory,
                              &Inventorymanager::save_shared_resource_inventory, ""}) {
  resources_inventory_slots = build_slots<resources_inventory_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> ResourcesInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<ResourcesProduce>(path);
}

}  // namespace game
