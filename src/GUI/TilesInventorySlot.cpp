#include "GUI/TilesInventorySlot.h"

#include <array>

#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "OthersFunction/BlockTilesPlacing.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> shown{"Mud Tiles", "Wall Background"};

}  // namespace

std::span<const std::string_view> TilesInventorySlot::shown_types() const { return shown; }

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

void TilesInventorySlot::play_use_sound(IngameSoundFX& sound) { sound.Play_Block_Placing(); }

}  // namespace game
