#include "GUI/AnimalsInventorySlot.h"

#include <array>

#include "Music/IngameSoundFX.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> shown{"Coops Animal", "Barns Animal", "Others Animal",
                                                "Bugs"};

}  // namespace

std::span<const std::string_view> AnimalsInventorySlot::shown_types() const { return shown; }

void AnimalsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Animal_Placing(); }

}  // namespace game
