#include "GUI/ResourcesInventorySlot.h"

#include <algorithm>
#include <array>

#include "Music/IngameSoundFX.h"
#include "engine/core/SceneTree.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> shown_types{"Feed Resourced", "Resources Food"};

}  // namespace

bool ResourcesInventorySlot::shows_text(std::string_view type) const {
  return std::find(shown_types.begin(), shown_types.end(), type) != shown_types.end();
}

// Its placer comes with the placement of these items; until then a use places nothing.
void ResourcesInventorySlot::place(ItemDefinition& /*item*/) {}

bool* ResourcesInventorySlot::just_placed_flag() { return &just_placed_; }

void ResourcesInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Plant_Placing(); }

}  // namespace game
