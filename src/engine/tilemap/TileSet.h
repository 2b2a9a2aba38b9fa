#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The four sides of a cell as bits of a mask, in the order of a Tiled wang id's edges.
enum EdgeBit : std::uint8_t { EdgeTop = 1, EdgeRight = 2, EdgeBottom = 4, EdgeLeft = 8 };

// A terrain (Tiled: a wang colour) of a terrain set.
struct Terrain {
  std::string name;
  // The tile that stands for the terrain on its own (Tiled's colour tile), or -1.
  int tile = -1;
};

// A terrain set (Tiled: a wang set). Only edge sets take part in terrain painting: a cell's tile
// is chosen by which of its four sides join a neighbour of the same terrain.
struct TerrainSet {
  enum class Type { Edge, Corner, Mixed };
  std::string name;
  Type type = Type::Edge;
  std::vector<Terrain> terrains;
};

// Which terrain a tile belongs to, and which of its sides join the same terrain.
struct TileTerrain {
  int terrain_set = -1;
  int terrain = -1;
  std::uint8_t joined = 0;  // EdgeBit mask
};

// A Tiled tile set (.tsj): one atlas picture cut into equal tiles, with per-tile custom
// properties, collision and terrain sets. Immutable once loaded; safe to read from any thread.
class TileSet final {
 public:
  // Reads `asset_path` (inside `assets_dir`); none, with `error` set, when the file is missing or
  // not a tile set this engine can use. Touches no renderer, so it may run off the main loop.
  static std::optional<TileSet> load(const std::filesystem::path& assets_dir,
                                     std::string_view asset_path, std::string* error = nullptr);
  // The same from JSON text; `asset_dir` is the folder (an asset path) the image is relative to.
  static std::optional<TileSet> parse(std::string_view json, std::string_view asset_dir,
                                      std::string* error = nullptr);

  const std::string& name() const { return name_; }
  int tile_width() const { return tile_width_; }
  int tile_height() const { return tile_height_; }
  int tile_count() const { return tile_count_; }
  int columns() const { return columns_; }
  // Asset path of the atlas picture.
  const std::string& image() const { return image_; }
  bool has_tile(int tile) const { return tile >= 0 && tile < tile_count_; }
  // Where the tile lies in the atlas, in pixels.
  Rect atlas_rect(int tile) const;

  // True when the tile carries a collision shape (the whole cell then counts as solid).
  bool is_solid(int tile) const;
  // The tile's custom bool property, or none when the tile does not set it.
  std::optional<bool> bool_property(int tile, std::string_view name) const;

  const std::vector<TerrainSet>& terrain_sets() const { return terrain_sets_; }
  bool has_terrain(int terrain_set, int terrain) const;
  // The terrain a tile paints, or none when it is in no terrain set.
  std::optional<TileTerrain> terrain_of(int tile) const;
  // The tile of a terrain whose joined sides best match `joined` (an exact match when the set
  // has one); -1 when the terrain does not exist or the set is not an edge set.
  int terrain_tile(int terrain_set, int terrain, std::uint8_t joined) const;

 private:
  struct TileInfo {
    bool solid = false;
    std::map<std::string, bool, std::less<>> bools;
    std::optional<TileTerrain> terrain;
  };

  // The steps of parse; each is false, with `error` set, on a field the set cannot use.
  bool read_header(const nlohmann::json& doc, std::string_view asset_dir, std::string* error);
  bool read_tiles(const nlohmann::json& doc, std::string* error);
  bool read_terrain_set(const nlohmann::json& wangset, std::string* error);
  // Gives a wang tile of the set `ts` (being read, index `set_index`) its terrain.
  bool read_wang_tile(const nlohmann::json& wangtile, int set_index, const TerrainSet& ts,
                      std::string* error);
  void choose_terrain_tiles();

  std::string name_;
  int tile_width_ = 0;
  int tile_height_ = 0;
  int tile_count_ = 0;
  int columns_ = 0;
  int margin_ = 0;
  int spacing_ = 0;
  std::string image_;
  std::vector<TileInfo> tiles_;
  std::vector<TerrainSet> terrain_sets_;
  // [set][terrain][joined mask] -> tile, -1 when none fits at all.
  std::vector<std::vector<std::array<int, 16>>> choice_;
};

}  // namespace engine
