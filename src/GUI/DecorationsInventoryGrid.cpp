#include "GUI/DecorationsInventoryGrid.h"

#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

DecorationsInventoryGrid::DecorationsInventoryGrid()
    : InventoryGrid("DecorationsInventoryGrid",
                    GridRules{"decorations", {}, "", {}, false, false, false, true, true}) {
  decorations_inventory_slots = build_slots<decorations_drag_and_drop>();
}

void DecorationsInventoryGrid::ready() {
  InventoryGrid::ready();
  load_decoration_inventory();
}

void DecorationsInventoryGrid::load_decoration_inventory() {
  fill_from(Game::of(*this).inventorymanager().shared_decoration_inventory,
            "Error: Resource path for PlacingDecoration not found: ");
}

void DecorationsInventoryGrid::save_decoration_inventory() {
  Inventorymanager& store = Game::of(*this).inventorymanager();
  store.shared_decoration_inventory = get_inventory_data();
  store.save_shared_decoration_inventory();
}

std::shared_ptr<ItemDefinition> DecorationsInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingDecoration>(path);
}

}  // namespace game
