#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/tilemap/Cell.h"
#include "engine/tilemap/CellRegions.h"
#include "engine/tilemap/TileMapData.h"
#include "engine/tilemap/TileSet.h"

namespace engine {

class PhysicsWorld;
class Texture;

// A grid of tiles from one tile set, in layers numbered from 0 and drawn in that order. The top
// left corner of cell (0, 0) is at the node's position. Cells are painted with terrains (the
// tile of each cell then joins its neighbours of the same terrain), set to single tiles or
// erased. With a physics world attached, every cell whose tile on any layer is solid becomes
// part of a static outline body owned by this node, kept up to date as cells change.
class TileMap final : public Node {
 public:
  TileMap(std::string name, std::shared_ptr<const TileSet> tile_set, int layer_count);
  // A map holding the layers and tiles of `data`.
  TileMap(std::string name, const TileMapData& data);
  ~TileMap() override;

  const TileSet& tile_set() const { return *tile_set_; }
  int layer_count() const { return static_cast<int>(layers_.size()); }
  const std::string& layer_name(int layer) const;
  int tile_width() const { return tile_set_->tile_width(); }
  int tile_height() const { return tile_set_->tile_height(); }

  // The tile id at a cell, or -1 when the cell is empty or the layer does not exist.
  int tile(int layer, Cell cell) const;
  bool has_tile(int layer, Cell cell) const { return tile(layer, cell) >= 0; }
  // The terrain the cell was painted with (or its tile belongs to), if any.
  std::optional<TileTerrain> terrain(int layer, Cell cell) const;
  // The tile's custom bool property at a cell; false for an empty cell or a tile without it.
  bool tile_bool(int layer, Cell cell, std::string_view property) const;
  // The painted cells of a layer in row-major order; empty for a layer that does not exist.
  std::vector<Cell> used_cells(int layer) const;
  // True when some layer holds a solid tile at the cell.
  bool is_solid(Cell cell) const { return solid_.contains(cell); }

  // Paints `cells` with a terrain: each takes the tile whose sides join its neighbours of the
  // same terrain, and those neighbours are fitted again to join it. False, changing nothing,
  // when the layer or the terrain does not exist or the terrain set is not an edge set.
  bool paint_terrain(int layer, std::span<const Cell> cells, int terrain_set, int terrain);
  // One cell of a batch paint.
  struct TerrainPaint {
    int layer = 0;
    Cell cell;
    int terrain_set = 0;
    int terrain = 0;
  };
  // Paints many cells, each with its own terrain, to the same tiles as paint_terrain called for
  // each in order (a later paint of a cell wins), but fits each cell once and rebuilds the solid
  // outline once: a restore of many records costs their number, not its square. Paints naming a
  // missing layer or terrain are skipped; returns how many were painted.
  std::size_t paint_terrains(std::span<const TerrainPaint> paints);
  // Puts one tile as it is (no joining); its terrain, if it has one, is remembered for later
  // painting. False for a missing layer or tile.
  bool set_tile(int layer, Cell cell, int tile);
  // Empties a cell; neighbours painted with a terrain are fitted again so no join points at
  // the empty cell.
  void erase(int layer, Cell cell);

  // What one layer holds at some cells and at their four neighbours (which painting and erasing
  // refit), to put back with restore: an undone paint or erase.
  struct Patch {
    struct Saved {
      Cell cell;
      bool present = false;
      int tile = -1;
      int terrain_set = -1;
      int terrain = -1;
    };
    int layer = -1;
    std::vector<Saved> cells;
  };
  Patch patch(int layer, std::span<const Cell> cells) const;
  // Puts every cell of `patch` back as it was, with no refitting.
  void restore(const Patch& patch);

  // Conversions between the map's frame and cells; the map sits at its global position.
  Cell cell_at(Vec2 point) const;
  Vec2 cell_center(Cell cell) const;
  // The middle of the cell's top edge (the half height rounded down); cell_at of it gives the
  // cell back.
  Vec2 standing_point(Cell cell) const;

  // Builds the solid bodies in `world` (null drops them). The world must be in the same screen
  // and outlive no rule: bodies left after either goes are inert.
  void set_physics_world(PhysicsWorld* world);
  // Static bodies made for the solid regions now (one per 4-connected region).
  std::size_t solid_body_count() const { return region_bodies_.size(); }

  void draw(Renderer& renderer) override;
  void opaque_covers(std::vector<Rect>& out) const override;
  std::string class_name() const override { return "TileMap"; }

 private:
  struct Placed {
    int tile = -1;
    int terrain_set = -1;
    int terrain = -1;
  };
  struct Layer {
    std::string name;
    bool visible = true;
    std::unordered_map<Cell, Placed, CellHash> cells;
    // The layer's cells composed into one picture, its top-left corner at cell `corner`; made
    // again on the first draw after a cell changes.
    std::shared_ptr<Texture> picture;
    Cell corner;
    bool composed = false;
  };

  bool valid_layer(int layer) const { return layer >= 0 && layer < layer_count(); }
  void fit(Layer& layer, Cell cell);
  // Draws each cell of the layer with cell (0, 0)'s corner at `origin`.
  void draw_cells(Renderer& renderer, const Layer& layer, Vec2 origin) const;
  void compose(Renderer& renderer, Layer& layer) const;
  void refresh_solidity(const CellSet& changed);
  void rebuild_regions(const CellSet& flipped);
  void build_region(const std::vector<Cell>& cells);

  std::shared_ptr<const TileSet> tile_set_;
  std::vector<Layer> layers_;
  std::shared_ptr<Texture> texture_;
  bool texture_tried_ = false;

  CellSet solid_;
  NodeHandle<PhysicsWorld> world_;
  std::unordered_map<Cell, int, CellHash> region_of_;
  std::unordered_map<int, std::vector<Cell>> region_cells_;
  std::unordered_map<int, Body> region_bodies_;
  int next_region_ = 0;
};

}  // namespace engine
