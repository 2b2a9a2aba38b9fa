#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "GameLevel/CellPos.h"
#include "engine/core/Node.h"
#include "engine/tilemap/Cell.h"

namespace engine {
class TileMap;
}

namespace game {

class FileTransaction;
class PlacingObjectTiles;

// Paints the player's block tiles (mud and wall background) onto the level's tile grid
// "TileMapLevel" under the pointer, takes them away with the pickaxe, keeps one BlockRecord per
// painted cell in the save store under the current farm, and repaints the recorded cells when
// the level starts. It also owns the occupancy list the animal and feed placers share.
// Every operation runs on the main loop, inside the level.
class BlockTilesPlacing final : public engine::Node {
 public:
  // Closer than this (world units) to an animal, no block is placed.
  static constexpr float animal_clearance = 50.0f;
  // The layers a removal clears.
  static constexpr std::array<int, 2> removal_layers{0, 1};

  BlockTilesPlacing();
  ~BlockTilesPlacing() override;

  // Terrain set index -> the cells painted with that set during this visit.
  std::map<std::int64_t, std::vector<CellPos>> dirt_tiles_by_type;
  // Painted cells, cells where animals and feed were put down, recorded cells of restored
  // animals: no block, animal or feed goes on one of them.
  std::vector<CellPos> occupied_cells;
  // The level's own terrain (layer 0 when the placer started).
  std::vector<CellPos> environment_cells;
  bool tiles_just_placed = false;
  bool tiles_just_removed = false;

  // Paints the cell under the pointer with the tile item `stats`, or refuses and changes nothing.
  void place_block(PlacingObjectTiles& stats);
  // Clears the painted cell under the pointer (the pickaxe), or does nothing.
  void remove_block();
  // With an item, saves the BlockRecord of `position`; without, removes the farm's records there.
  void save_block_data(const CellPos& position, const PlacingObjectTiles* stats);
  const nlohmann::json& get_saved_blocks_data() const;
  // Repaints the farm's recorded cells, each alone with its own layer and terrain. A record whose
  // cell lies outside the level or whose numbers do not fit an int is passed over with a line.
  void load_blocks_data();
  // True when the cell lies on the level's screen frame (false without a tile grid).
  bool inside_level(const CellPos& cell) const;
  // Takes one of `stats` from the tile inventory and writes the tile inventory file.
  void reduce_tile_inventory_quantity(PlacingObjectTiles& stats);

  // Records the level's terrain.
  void ready() override;
  std::string class_name() const override { return "BlockTilesPlacing"; }

 private:
  engine::TileMap* tile_map() const;
  // Has `transaction` put back the grid's `layers` around `cells`, the cell lists and the pace
  // flags as they are now, if its writes are refused.
  void keep_in(FileTransaction& transaction, engine::TileMap& map, std::span<const int> layers,
               const std::vector<engine::Cell>& cells);
  CellPos cell_under_pointer() const;
  bool too_close_to_decoration(engine::Vec2 pointer);
  bool too_close_to_plant(engine::Vec2 pointer) const;
};

}  // namespace game
