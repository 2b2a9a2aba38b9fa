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

std::span<const std::string_view> AnimalsInventorySlot::shown_types() const { return shown; }

bool* AnimalsInventorySlot::just_placed_flag() {
  const FarmLevelContext* level = map_level::find_context(*this);
  if (level == nullptr || !level->animals_placing) return InventorySlot::just_placed_flag();
  return &level->animals_placing().animal_just_placed;
}

void AnimalsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Animal_Placing(); }

}  // namespace game
