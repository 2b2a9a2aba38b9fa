/*
 * Loads a Tiled JSON map into a TileMapData, refusing what it cannot represent instead of loading
 * part of it. load resolves and parses the document, read_frame checks the size and loads the tile
 * set, and read_layer then turns each tile layer's flat array into cells. That order matters,
 * since layers are checked against the map's size, the first gid and the tile set. A failure gives
 * nullopt, with a message if the caller passed somewhere to put it.
 */
#include "engine/tilemap/TileMapData.h"

#include <nlohmann/json.hpp>

#include "engine/io/AssetPath.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int max_map_side = 4096;
// Tiled keeps flip and rotation flags in the top bits of a gid.
constexpr unsigned gid_flag_bits = 0xF0000000u;

// Returns false in every case, so a check can report and leave in one statement; a null `error`
// just drops the message.
bool fail(std::string* error, const std::string& path, const std::string& message) {
  if (error != nullptr) *error = "map " + path + ": " + message;
  return false;
}

// The map's size and its one tile set; `first_gid` is the set's first tile in the layers.
bool read_frame(const json& doc, const std::filesystem::path& assets_dir, const std::string& path,
                TileMapData& map, unsigned& first_gid, std::string* error) {
  if (doc.value("orientation", std::string()) != "orthogonal" || doc.value("infinite", false))
    return fail(error, path, "only finite orthogonal maps are supported");
  map.width = json_int_checked(doc.at("width"));
  map.height = json_int_checked(doc.at("height"));
  if (map.width <= 0 || map.height <= 0 || map.width > max_map_side || map.height > max_map_side)
    return fail(error, path, "map size out of range");
  const auto& tilesets = doc.at("tilesets");
  if (!tilesets.is_array() || tilesets.size() != 1)
    return fail(error, path, "needs exactly one tile set");
  first_gid = json_uint32_checked(tilesets[0].at("firstgid"));
  const std::string source = tilesets[0].at("source").get<std::string>();
  // The source is relative to the map's own folder: "../tiles/set.json" named by "maps/a.json"
  // becomes "tiles/set.json".
  const std::string set_path =
      (std::filesystem::path(path).parent_path() / source).lexically_normal().generic_string();
  std::string why;
  auto set = TileSet::load(assets_dir, set_path, &why);
  if (!set) return fail(error, path, why);
  // A TileMap takes its cell size from the tile set, so a map with another size would be laid out
  // wrongly.
  if (json_int_checked(doc.at("tilewidth")) != set->tile_width() ||
      json_int_checked(doc.at("tileheight")) != set->tile_height())
    return fail(error, path, "tile size differs from the tile set's");
  map.tile_set = std::make_shared<const TileSet>(std::move(*set));
  return true;
}

// One tile layer, appended to the map's layers.
bool read_layer(const json& layer, const std::string& path, unsigned first_gid, TileMapData& map,
                std::string* error) {
  const auto data = layer.find("data");
  if (data == layer.end() || !data->is_array() || layer.contains("encoding") ||
      layer.contains("chunks"))
    return fail(error, path, "tile data must be a plain array");
  const auto lw_it = layer.find("width");
  const auto lh_it = layer.find("height");
  // A layer may leave out its size and then takes the map's. Since it must equal the map's, lw is
  // above zero for the divisions below.
  const int lw = lw_it == layer.end() ? map.width : json_int_checked(*lw_it);
  const int lh = lh_it == layer.end() ? map.height : json_int_checked(*lh_it);
  if (lw != map.width || lh != map.height ||
      data->size() != static_cast<std::size_t>(lw) * static_cast<std::size_t>(lh))
    return fail(error, path, "layer size differs from the map's");
  TileMapData::Layer out{layer.value("name", std::string()), layer.value("visible", true), {}};
  for (std::size_t i = 0; i < data->size(); ++i) {
    // Flags are stripped before anything else, so a flipped tile loads unflipped: 0x80000005
    // becomes 5, which with first_gid 1 is tile 4. Zero marks an empty cell and must be skipped
    // before the subtraction.
    const unsigned gid = json_uint32_checked((*data)[i]) & ~gid_flag_bits;
    if (gid == 0) continue;
    const long tile = static_cast<long>(gid) - static_cast<long>(first_gid);
    if (tile < 0 || !map.tile_set->has_tile(static_cast<int>(tile)))
      return fail(error, path, "tile outside the tile set in layer " + out.name);
    // Values run row by row: with a width of 5, index 7 is column 2, row 1.
    const Cell cell{static_cast<int>(i % static_cast<std::size_t>(lw)),
                    static_cast<int>(i / static_cast<std::size_t>(lw))};
    out.cells.emplace_back(cell, static_cast<int>(tile));
  }
  map.layers.push_back(std::move(out));
  return true;
}

}  // namespace

std::optional<TileMapData> TileMapData::load(const std::filesystem::path& assets_dir,
                                             std::string_view asset_path, std::string* error) {
  const std::string path(asset_path);
  const auto file = resolve_asset_path(assets_dir, asset_path);
  if (!file) {
    fail(error, path, "refused path");
    return std::nullopt;
  }
  const auto text = read_file(*file);
  if (!text) {
    fail(error, path, "cannot read the file");
    return std::nullopt;
  }
  // With exceptions turned off, bad text gives a discarded value, which is tested next.
  const json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    fail(error, path, "not JSON");
    return std::nullopt;
  }

  TileMapData map;
  map.asset_path = path;
  // Fields are read without testing each one first; a missing key or wrong type throws a json
  // exception, which becomes an ordinary failure below.
  try {
    unsigned first_gid = 0;
    if (!read_frame(doc, assets_dir, path, map, first_gid, error)) return std::nullopt;
    // Layers of other types are passed over without an error, so TileMap layer numbers count tile
    // layers only.
    for (const json& layer : doc.at("layers"))
      if (layer.value("type", std::string()) == "tilelayer" &&
          !read_layer(layer, path, first_gid, map, error))
        return std::nullopt;
    if (const auto props = doc.find("properties"); props != doc.end()) {
      // A property without a type counts as a string; those of other types are left out.
      for (const json& p : *props)
        if (p.value("type", std::string("string")) == "string")
          map.properties[p.at("name").get<std::string>()] = p.at("value").get<std::string>();
    }
  } catch (const json::exception& e) {
    fail(error, path, std::string("malformed field: ") + e.what());
    return std::nullopt;
  }
  return map;
}

// A missing property and one holding an empty string give the same result.
std::string TileMapData::property(std::string_view name) const {
  const auto it = properties.find(name);
  return it == properties.end() ? std::string() : it->second;
}

}  // namespace engine
