#include "GUI/DecorationsInventorySlot.h"

#include <algorithm>
#include <array>

#include "Music/IngameSoundFX.h"
#include "engine/core/SceneTree.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> shown_types{"Lights", "Fences", "Furnitures"};

}  // namespace

bool DecorationsInventorySlot::shows_text(std::string_view type) const {
  return std::find(shown_types.begin(), shown_types.end(), type) != shown_types.end();
}

// Its placer comes with the placement of these items; until then a use places nothing.
void DecorationsInventorySlot::place(ItemDefinition& /*item*/) {}

void DecorationsInventorySlot::remove() {}

bool* DecorationsInventorySlot::just_placed_flag() { return &just_placed_; }

bool* DecorationsInventorySlot::just_removed_flag() { return &just_removed_; }

void DecorationsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Block_Placing(); }

}  // namespace game
