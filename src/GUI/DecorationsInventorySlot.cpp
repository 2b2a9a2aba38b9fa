/*
 * Gives an inventory slot its decoration behaviour: the rules handed to the InventorySlot
 * constructor, and overrides that forward to the level's decoration placer. Each override looks
 * the placer up afresh through placer(), so the slot holds no pointer to it.
 */
#include "GUI/DecorationsInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/DecorationPlacing.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> shown{"Lights", "Fences", "Furnitures"};

}  // namespace

DecorationsInventorySlot::DecorationsInventorySlot(std::string name, int index)
    : InventorySlot(std::move(name), index,
                    SlotRules{.shown_types = shown,
                              .weighed = "",
                              .never_placed = "",
                              .removal_tool = "HammerRemove",
                              .one_per_press = false,
                              .use_sound = &IngameSoundFX::Play_Block_Placing}) {}

// Null when no level context is found for this slot or when that context holds no decoration
// placer; the callers here test for it.
DecorationPlacing* DecorationsInventorySlot::placer() const {
  FarmLevelContext* level = map_level::find_context(*this);
  return level == nullptr ? nullptr : level->decorations_placing.get();
}

void DecorationsInventorySlot::remove() {
  if (DecorationPlacing* p = placer()) p->remove_decorations();
}

// The pointer leads to the placer's own field, so it must not be kept longer than the placer
// lives.
bool* DecorationsInventorySlot::just_placed_flag() {
  DecorationPlacing* p = placer();
  return p == nullptr ? nullptr : &p->decorations_just_placed;
}

bool* DecorationsInventorySlot::just_removed_flag() {
  DecorationPlacing* p = placer();
  return p == nullptr ? nullptr : &p->decorations_just_removed;
}

}  // namespace game
