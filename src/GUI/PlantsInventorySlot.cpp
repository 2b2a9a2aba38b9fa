#include "GUI/PlantsInventorySlot.h"

#include <array>

#include "Music/IngameSoundFX.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> shown{"Vegetables", "Fruits", "Flowers", "HarvestCrops"};

}  // namespace

std::span<const std::string_view> PlantsInventorySlot::shown_types() const { return shown; }

void PlantsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Plant_Placing(); }

}  // namespace game
