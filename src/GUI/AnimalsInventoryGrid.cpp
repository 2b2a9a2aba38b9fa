/*
 * Sets up the animal inventory as an InventoryGrid with its own rules and slot type, and offers a
 * factory that returns it as the base type.
 */
#include "GUI/AnimalsInventoryGrid.h"

#include "GUI/KindViews.h"

namespace game {

AnimalsInventoryGrid::AnimalsInventoryGrid()
    : InventoryGrid("AnimalsInventoryGrid", ItemKind::animals,
                    GridRules{.kind_text = "animals",
                              .refused_use = {},
                              .sell_by_weight_too = false,
                              .add_announces = true,
                              .empty_sale_sets_text = true}) {
  // Runs in the body because build_slots needs the finished base and assigns to a member.
  animals_inventory_slots = build_slots<animals_drag_and_drop>();
}

std::unique_ptr<InventoryGrid> make_animals_grid() {
  return std::make_unique<AnimalsInventoryGrid>();
}

}  // namespace game
