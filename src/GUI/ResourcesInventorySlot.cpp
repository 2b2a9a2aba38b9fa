/*
 * Adapts the general inventory slot to feed and produce through the rules given to the base class,
 * and takes the mark for a finished placing from the level's feed placer.
 */
#include "GUI/ResourcesInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/FeedsPlacing.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> shown{"Feed Resourced", "Resources Food"};

}  // namespace

ResourcesInventorySlot::ResourcesInventorySlot(std::string name, int index)
    : InventorySlot(std::move(name), index,
                    SlotRules{.shown_types = shown,
                              .weighed = "",
                              .never_placed = "Resources Food",
                              .removal_tool = "",
                              .one_per_press = false,
                              .use_sound = &IngameSoundFX::Play_Plant_Placing}) {}

// Without a level or a feed placer the base class's own mark is used, so this override adds no
// null result of its own.
bool* ResourcesInventorySlot::just_placed_flag() {
  const FarmLevelContext* level = map_level::find_context(*this);
  if (level == nullptr || !level->feeds_placing) return InventorySlot::just_placed_flag();
  return &level->feeds_placing().food_just_placed;
}

}  // namespace game
