#include "GUI/ResourcesInventorySlot.h"

#include <array>

#include "Music/IngameSoundFX.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> shown{"Feed Resourced", "Resources Food"};

}  // namespace

std::span<const std::string_view> ResourcesInventorySlot::shown_types() const { return shown; }

void ResourcesInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Plant_Placing(); }

}  // namespace game
