/*
 * Adapts the general inventory slot to plants: the constructor hands the base class its rules, and
 * the overrides pass removal and the two marks on to the level's plant placer, looked up anew on
 * each call.
 */
#include "GUI/PlantsInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/PlantsPlacing.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> shown{"Vegetables", "Fruits", "Flowers", "HarvestCrops"};

}  // namespace

PlantsInventorySlot::PlantsInventorySlot(std::string name, int index)
    : InventorySlot(std::move(name), index,
                    SlotRules{.shown_types = shown,
                              .weighed = "HarvestCrops",
                              .never_placed = "",
                              .removal_tool = "Plant Slasher",
                              .one_per_press = false,
                              .use_sound = &IngameSoundFX::Play_Plant_Placing}) {}

// Null when the slot is in no farm level or the level holds no placer; the three overrides below
// check for it.
PlantsPlacing* PlantsInventorySlot::placer() const {
  const FarmLevelContext* parts = map_level::find_context(*this);
  return parts == nullptr ? nullptr : parts->plants_placing.get();
}

void PlantsInventorySlot::remove() {
  if (PlantsPlacing* p = placer()) p->remove_plants();
}

// Points into the placer itself, so it must not be kept beyond the placer's life.
bool* PlantsInventorySlot::just_placed_flag() {
  PlantsPlacing* p = placer();
  return p == nullptr ? nullptr : &p->plant_just_planted;
}

bool* PlantsInventorySlot::just_removed_flag() {
  PlantsPlacing* p = placer();
  return p == nullptr ? nullptr : &p->plant_just_removed;
}

}  // namespace game
