/*
 * Configures the shared inventory slot for animals and swaps its just-placed flag for the one held
 * by the level's animal placer, so slot and placer work on a single mark.
 */
#include "GUI/AnimalsInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/AnimalsPlacing.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> shown{"Coops Animal", "Barns Animal", "Others Animal",
                                                "Bugs"};

}  // namespace

AnimalsInventorySlot::AnimalsInventorySlot(std::string name, int index)
    : InventorySlot(std::move(name), index,
                    SlotRules{.shown_types = shown,
                              .weighed = "",
                              .never_placed = "",
                              .removal_tool = "",
                              .one_per_press = true,
                              .use_sound = &IngameSoundFX::Play_Animal_Placing}) {}

// Falls back to the base's flag when no level context is found or its animals_placing is unset,
// which must be tested before it is called. The pointer leads into the placer, so it must not
// outlive it.
bool* AnimalsInventorySlot::just_placed_flag() {
  const FarmLevelContext* level = map_level::find_context(*this);
  if (level == nullptr || !level->animals_placing) return InventorySlot::just_placed_flag();
  return &level->animals_placing().animal_just_placed;
}

}  // namespace game
