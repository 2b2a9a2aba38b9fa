#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tilemap/Cell.h"
#include "engine/tilemap/TileSet.h"

namespace engine {

// A Tiled map (.tmj) as read from disk: its tile layers, numbered from 0 in file order, and its
// string properties. Plain data with no renderer or world, so a level can be read off the main
// loop and its nodes built on it afterwards.
struct TileMapData {
  struct Layer {
    std::string name;
    bool visible = true;
    // Painted cells with their tile ids in the tile set, in row-major order.
    std::vector<std::pair<Cell, int>> cells;
  };

  // The asset path it was read from.
  std::string asset_path;
  int width = 0;   // cells
  int height = 0;  // cells
  std::shared_ptr<const TileSet> tile_set;
  std::vector<Layer> layers;
  std::map<std::string, std::string, std::less<>> properties;

  // Reads a map and its one tile set. Supported: orthogonal, finite maps with tile data as a JSON
  // array; other layer kinds (objects, images, groups) are passed over. None, with `error` set,
  // for anything else or a damaged file.
  static std::optional<TileMapData> load(const std::filesystem::path& assets_dir,
                                         std::string_view asset_path, std::string* error = nullptr);
  // The property's text, or empty.
  std::string property(std::string_view name) const;
};

}  // namespace engine
