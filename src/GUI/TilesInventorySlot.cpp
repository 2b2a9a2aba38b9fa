/*
 * Fits the shared slot behaviour to tiles by giving the base class a set of rules and by passing
 * removal and the two marks on to the level's block placer. The placer is looked up on each call
 * and may be null, which each override checks before using it.
 */
#include "GUI/TilesInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/BlockTilesPlacing.h"

namespace game {
namespace {

// Kept at namespace scope because SlotRules holds only a span of it: the array must outlive the
// slots.
constexpr std::array<std::string_view, 2> shown{"Mud Tiles", "Wall Background"};

}  // namespace

TilesInventorySlot::TilesInventorySlot(std::string name, int index)
    : InventorySlot(std::move(name), index,
                    SlotRules{.shown_types = shown,
                              .weighed = "",
                              .never_placed = "",
                              .removal_tool = "Pickaxe",
                              .one_per_press = false,
                              .use_sound = &IngameSoundFX::Play_Block_Placing}) {}

BlockTilesPlacing* TilesInventorySlot::placer() const {
  // A level built for its interface alone has no placers.
  return map_level::of(*this).block_tiles_placing.get();
}

void TilesInventorySlot::remove() {
  if (BlockTilesPlacing* p = placer()) p->remove_block();
}

bool* TilesInventorySlot::just_placed_flag() {
  BlockTilesPlacing* p = placer();
  return p == nullptr ? nullptr : &p->tiles_just_placed;
}

bool* TilesInventorySlot::just_removed_flag() {
  BlockTilesPlacing* p = placer();
  return p == nullptr ? nullptr : &p->tiles_just_removed;
}

}  // namespace game
