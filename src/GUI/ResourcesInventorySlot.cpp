#include "GUI/ResourcesInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/FeedsPlacing.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> shown{"Feed Resourced", "Resources Food"};

}  // namespace

std::span<const std::string_view> ResourcesInventorySlot::shown_types() const { return shown; }

bool* ResourcesInventorySlot::just_placed_flag() {
  const FarmLevelContext* level = map_level::find_context(*this);
  if (level == nullptr || !level->feeds_placing) return InventorySlot::just_placed_flag();
  return &level->feeds_placing().food_just_placed;
}

void ResourcesInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Plant_Placing(); }

}  // namespace game
