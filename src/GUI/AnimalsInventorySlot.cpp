#include "GUI/AnimalsInventorySlot.h"

#include <algorithm>
#include <array>

#include "Music/IngameSoundFX.h"
#include "engine/core/SceneTree.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> shown_types{"Coops Animal", "Barns Animal",
                                                      "Others Animal", "Bugs"};

}  // namespace

bool AnimalsInventorySlot::shows_text(std::string_view type) const {
  return std::find(shown_types.begin(), shown_types.end(), type) != shown_types.end();
}

// Its placer comes with the placement of these items; until then a use places nothing.
void AnimalsInventorySlot::place(ItemDefinition& /*item*/) {}

bool* AnimalsInventorySlot::just_placed_flag() { return &just_placed_; }

void AnimalsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Animal_Placing(); }

}  // namespace game
