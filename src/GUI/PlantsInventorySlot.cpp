#include "GUI/PlantsInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/PlantsPlacing.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> shown{"Vegetables", "Fruits", "Flowers", "HarvestCrops"};

}  // namespace

std::span<const std::string_view> PlantsInventorySlot::shown_types() const { return shown; }

PlantsPlacing* PlantsInventorySlot::placer() const {
  const FarmLevelContext* parts = map_level::find_context(*this);
  return parts == nullptr ? nullptr : parts->plants_placing.get();
}

void PlantsInventorySlot::remove() {
  if (PlantsPlacing* p = placer()) p->remove_plants();
}

bool* PlantsInventorySlot::just_placed_flag() {
  PlantsPlacing* p = placer();
  return p == nullptr ? nullptr : &p->plant_just_planted;
}

bool* PlantsInventorySlot::just_removed_flag() {
  PlantsPlacing* p = placer();
  return p == nullptr ? nullptr : &p->plant_just_removed;
}

void PlantsInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Plant_Placing(); }

}  // namespace game
