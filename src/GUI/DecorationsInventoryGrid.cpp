#include "GUI/DecorationsInventoryGrid.h"

#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "Game.h"

namespace game {

DecorationsInventoryGrid::DecorationsInventoryGrid()
    : InventoryGrid("DecorationsInventoryGrid",
                    GridRules{"decorations", {}, "", {}, false, false, false, true, true},
                    GridStore{&Inventorymanager::shared_decoration_inventory,
                              &Inventorymanager::save_shared_decoration_inventory,
                              "Error: Resource path for PlacingDecoration not found: "}) {
  decorations_inventory_slots = build_slots<decorations_drag_and_drop>();
}

std::shared_ptr<ItemDefinition> DecorationsInventoryGrid::load_of_kind(std::string_view path) {
  return Game::of(*this).registry().load_as<PlacingDecoration>(path);
}

}  // namespace game
