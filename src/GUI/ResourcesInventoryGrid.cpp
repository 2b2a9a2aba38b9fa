#include "GUI/ResourcesInventoryGrid.h"

#include "CustomResourceScripts/ResourceRegistry.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "Game.h"

namespace game {

ResourcesInventoryGrid::ResourcesInventoryGrid()
    : InventoryGrid("ResourcesInventoryGrid", ItemKind::resources,
                    GridRules{.kind_text = "resources",
                              .refused_use = {"Resources Food"},
                              .sell_by_weight_too = true,
                              .add_announces = false}) {
  resources_inventory_slots = build_slots<resources_inventory_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> ResourcesInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<ResourcesProduce>(path);
}

}  // namespace game
