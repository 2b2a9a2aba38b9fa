#include "GUI/PlantsInventorySlot.h"

#include <algorithm>
#include <array>

#include "Music/IngameSoundFX.h"
#include "engine/core/SceneTree.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> shown_types{"Vegetables", "Fruits", "Flowers",
                                                      "HarvestCrops"};

}  // namespace

bool PlantsInventorySlot::shows_text(std::string_view type) const {
  return std::find(shown_types.begin(), shown_types.end(), type) != shown_types.end();
}

// Its placer comes with the placement of these items; until then a use places nothing.
void PlantsInventorySlot::place(ItemDefinition& /*item*/) {}

void PlantsInventorySlot::remove() {}

bool* PlantsInventorySlot::just_placed_flag() { return &just_placed_; }

bool* PlantsInventorySlot::just_removed_flag() { return &just_removed_; }

void PlantsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Plant_Placing(); }

}  // namespace game
