#include "GUI/DecorationsInventorySlot.h"

#include <array>

#include "Music/IngameSoundFX.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> shown{"Lights", "Fences", "Furnitures"};

}  // namespace

std::span<const std::string_view> DecorationsInventorySlot::shown_types() const { return shown; }

void DecorationsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Block_Placing(); }

}  // namespace game
