/*
 * Turns the JSON of a Tiled tile set into tables indexed by tile id and by terrain, which the
 * query methods then read. load resolves and reads the file and hands its text to parse, which
 * fills the tables in a fixed order: the header sizes tiles_, the tile and terrain entries index
 * into it, and choose_terrain_tiles runs last over the finished result. The reading steps report a
 * failure as false, with a message through the optional error pointer, while the JSON library's
 * exceptions are caught in parse. Either way the half-read set is dropped.
 */
#include "engine/tilemap/TileSet.h"

#include <bit>
#include <nlohmann/json.hpp>

#include "engine/io/AssetPath.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int max_tile_side = 4096;
// Bounds the resize of tiles_ in read_header, so a damaged tilecount cannot ask for a huge table.
constexpr int max_tile_count = 1 << 20;
// Tiled's wang id lists eight places clockwise from the top; the edges are the even ones.
constexpr std::array<std::pair<int, EdgeBit>, 4> wang_edges{
    {{0, EdgeTop}, {2, EdgeRight}, {4, EdgeBottom}, {6, EdgeLeft}}};

bool fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// The fallback covers a missing key only; a value that is present goes through json_int_checked.
// On an element that is not a JSON object, find also returns end, so the fallback applies there
// too.
int int_field(const json& obj, const char* key, int fallback) {
  const auto it = obj.find(key);
  return it == obj.end() ? fallback : json_int_checked(*it);
}

// A present value that is not a string makes get throw, which parse reports as a malformed field.
std::string string_field(const json& obj, const char* key) {
  const auto it = obj.find(key);
  return it == obj.end() ? std::string() : it->get<std::string>();
}

std::optional<TerrainSet::Type> set_type(const std::string& text) {
  if (text == "edge") return TerrainSet::Type::Edge;
  if (text == "corner") return TerrainSet::Type::Corner;
  if (text == "mixed") return TerrainSet::Type::Mixed;
  return std::nullopt;
}

}  // namespace

std::optional<TileSet> TileSet::load(const std::filesystem::path& assets_dir,
                                     std::string_view asset_path, std::string* error) {
  const auto file = resolve_asset_path(assets_dir, asset_path);
  if (!file) {
    fail(error, "tile set: refused path " + std::string(asset_path));
    return std::nullopt;
  }
  const auto text = read_file(*file);
  if (!text) {
    fail(error, "tile set: cannot read " + std::string(asset_path));
    return std::nullopt;
  }
  // The image is named relative to the tile set's own folder: "tiles/ground.tsj" gives "tiles".
  const std::string dir = std::filesystem::path(asset_path).parent_path().generic_string();
  // parse knows nothing of the file, so its message is collected here and joined to the asset path
  // below.
  std::string why;
  auto set = parse(*text, dir, &why);
  if (!set) fail(error, "tile set " + std::string(asset_path) + ": " + why);
  return set;
}

std::optional<TileSet> TileSet::parse(std::string_view text, std::string_view asset_dir,
                                      std::string* error) {
  // The false argument turns syntax errors into a discarded value instead of an exception. Wrong
  // field types still throw later, hence the try block.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    fail(error, "not JSON");
    return std::nullopt;
  }
  TileSet set;
  try {
    if (!set.read_header(doc, asset_dir, error) || !set.read_tiles(doc, error)) return std::nullopt;
    if (const auto wangsets = doc.find("wangsets"); wangsets != doc.end())
      for (const json& w : *wangsets)
        if (!set.read_terrain_set(w, error)) return std::nullopt;
  } catch (const json::exception& e) {
    fail(error, std::string("malformed field: ") + e.what());
    return std::nullopt;
  }
  set.choose_terrain_tiles();
  return set;
}

bool TileSet::read_header(const json& doc, std::string_view asset_dir, std::string* error) {
  name_ = string_field(doc, "name");
  tile_width_ = int_field(doc, "tilewidth", 0);
  tile_height_ = int_field(doc, "tileheight", 0);
  tile_count_ = int_field(doc, "tilecount", 0);
  columns_ = int_field(doc, "columns", 0);
  margin_ = int_field(doc, "margin", 0);
  spacing_ = int_field(doc, "spacing", 0);
  const std::string image = string_field(doc, "image");
  if (tile_width_ <= 0 || tile_height_ <= 0 || tile_width_ > max_tile_side ||
      tile_height_ > max_tile_side)
    return fail(error, "tile size missing or out of range");
  // atlas_rect divides by columns_, so zero must not get past this check.
  if (image.empty() || columns_ <= 0) return fail(error, "not a single-image tile set");
  if (tile_count_ <= 0 || tile_count_ > max_tile_count || margin_ < 0 || spacing_ < 0)
    return fail(error, "tile count, margin or spacing out of range");
  // Folder "maps/tiles" with image "../img/a.png" becomes "maps/img/a.png".
  image_ = (std::filesystem::path(asset_dir) / image).lexically_normal().generic_string();
  // Each id gets an entry, since the file need not list every tile; an unlisted one stays
  // non-solid with no properties.
  tiles_.resize(static_cast<std::size_t>(tile_count_));
  return true;
}

bool TileSet::read_tiles(const json& doc, std::string* error) {
  const auto tiles = doc.find("tiles");
  if (tiles == doc.end()) return true;
  for (const json& t : *tiles) {
    const int id = int_field(t, "id", -1);
    // A missing id reads as -1 and is rejected here, before it can index tiles_.
    if (!has_tile(id)) return fail(error, "tile id " + std::to_string(id) + " out of range");
    TileInfo& info = tiles_[static_cast<std::size_t>(id)];
    if (const auto props = t.find("properties"); props != t.end()) {
      // Properties of other types are skipped. A bool without a "value" key makes at throw, which
      // fails the whole parse.
      for (const json& p : *props)
        if (string_field(p, "type") == "bool")
          info.bools[string_field(p, "name")] = p.at("value").get<bool>();
    }
    if (const auto group = t.find("objectgroup"); group != t.end()) {
      const auto objects = group->find("objects");
      // Only the presence of a shape counts; its outline and position are not read.
      info.solid = objects != group->end() && !objects->empty();
    }
  }
  return true;
}

bool TileSet::read_terrain_set(const json& w, std::string* error) {
  const auto type = set_type(string_field(w, "type"));
  if (!type) return fail(error, "terrain set of unknown type");
  // The index the set will have once it is pushed at the end. Tiles store it before then, so
  // nothing may be added to terrain_sets_ in between.
  const int set_index = static_cast<int>(terrain_sets_.size());
  TerrainSet ts{string_field(w, "name"), *type, {}};
  if (const auto colors = w.find("colors"); colors != w.end()) {
    for (const json& c : *colors) {
      const int tile = int_field(c, "tile", -1);
      // A bad colour tile becomes -1 but the terrain is still added, because wang colour n refers
      // to terrains[n - 1] and a skipped entry would shift the later ones.
      ts.terrains.push_back({string_field(c, "name"), has_tile(tile) ? tile : -1});
    }
  }
  if (const auto wangtiles = w.find("wangtiles"); wangtiles != w.end())
    for (const json& wt : *wangtiles)
      if (!read_wang_tile(wt, set_index, ts, error)) return false;
  // A terrain's own tile paints it even when no wang tile says so.
  for (std::size_t c = 0; c < ts.terrains.size(); ++c) {
    const int tile = ts.terrains[c].tile;
    // Tiles that already have a terrain, from a wang tile or an earlier set, keep it.
    if (tile >= 0 && !tiles_[static_cast<std::size_t>(tile)].terrain)
      tiles_[static_cast<std::size_t>(tile)].terrain =
          TileTerrain{set_index, static_cast<int>(c), 0};
  }
  terrain_sets_.push_back(std::move(ts));
  return true;
}

// Returns false only for damaged data; a tile whose terrain cannot be determined is left as it was
// and counts as success. For example, edges top 1, right 1, bottom 2, left 0 give colour 1 two
// votes and colour 2 one, so the tile gets terrain 0 with joined mask 1 + 2 = 3.
bool TileSet::read_wang_tile(const json& wt, int set_index, const TerrainSet& ts,
                             std::string* error) {
  const int colour_count = static_cast<int>(ts.terrains.size());
  const int id = int_field(wt, "tileid", -1);
  const auto& wangid = wt.at("wangid");
  if (!has_tile(id) || !wangid.is_array() || wangid.size() != 8)
    return fail(error, "bad wang tile in terrain set " + ts.name);
  // The tile's terrain is the colour on most of its edges; the sides of that colour are the
  // ones that join.
  std::array<int, 9> votes{};
  std::array<int, 4> edge_colour{};
  for (std::size_t e = 0; e < wang_edges.size(); ++e) {
    const int colour = json_int_checked(wangid.at(static_cast<std::size_t>(wang_edges[e].first)));
    // Besides naming an existing terrain, a colour must fit votes, whose slots 1 to 8 are indexed
    // by colour directly.
    if (colour < 0 || colour > colour_count || colour > 8)
      return fail(error, "wang colour out of range in terrain set " + ts.name);
    edge_colour[e] = colour;
    if (colour > 0) ++votes[static_cast<std::size_t>(colour)];
  }
  int colour = 0;
  // The strict comparison means a tie goes to the lowest colour, and a colour without votes cannot
  // win.
  for (int c = 1; c <= colour_count && c <= 8; ++c)
    if (votes[static_cast<std::size_t>(c)] >
        (colour > 0 ? votes[static_cast<std::size_t>(colour)] : 0))
      colour = c;
  if (colour == 0) {
    // A tile joined on no side belongs to the terrain that names it as its tile, or to the
    // only terrain of the set.
    for (int c = 0; c < colour_count; ++c)
      if (ts.terrains[static_cast<std::size_t>(c)].tile == id) colour = c + 1;
    if (colour == 0 && colour_count == 1) colour = 1;
    if (colour == 0) return true;
  }
  TileTerrain terrain{set_index, colour - 1, 0};
  for (std::size_t e = 0; e < wang_edges.size(); ++e)
    if (edge_colour[e] == colour) terrain.joined |= wang_edges[e].second;
  // This replaces a terrain given by an earlier set or wang tile, so the last one read wins.
  tiles_[static_cast<std::size_t>(id)].terrain = terrain;
  return true;
}

void TileSet::choose_terrain_tiles() {
  // Per terrain and joined mask, the tile with the most matching sides (the lowest id among
  // equals), so painting never searches.
  choice_.resize(terrain_sets_.size());
  for (std::size_t s = 0; s < terrain_sets_.size(); ++s) {
    const TerrainSet& ts = terrain_sets_[s];
    choice_[s].assign(ts.terrains.size(), {});
    for (auto& table : choice_[s]) table.fill(-1);
    // Corner and mixed sets keep their tables at -1, which terrain_tile passes on to its caller.
    if (ts.type != TerrainSet::Type::Edge) continue;
    for (std::size_t t = 0; t < ts.terrains.size(); ++t) {
      std::array<int, 16> best_score{};
      // Real scores run from 0 to 4, so starting at -1 lets the terrain's first tile fill all 16
      // masks. Only a terrain without tiles keeps -1 in an edge set.
      best_score.fill(-1);
      for (int id = 0; id < tile_count_; ++id) {
        const auto& terrain = tiles_[static_cast<std::size_t>(id)].terrain;
        if (!terrain || terrain->terrain_set != static_cast<int>(s) ||
            terrain->terrain != static_cast<int>(t))
          continue;
        for (unsigned mask = 0; mask < 16; ++mask) {
          // Counts the sides on which the wanted mask and the tile agree: mask 5 (top, bottom)
          // against joined 1 (top) differs in one bit and scores 3. Ids rise, so the strict
          // comparison below keeps the lowest id among equals.
          const int score = 4 - std::popcount((mask ^ terrain->joined) & 15u);
          if (score > best_score[mask]) {
            best_score[mask] = score;
            choice_[s][t][mask] = id;
          }
        }
      }
    }
  }
}

// Expects a tile for which has_tile holds; nothing is checked here. With 16-pixel tiles, 4
// columns, margin 1 and spacing 2, tile 6 is column 2, row 1, and lies at x = 1 + 2 * 18 = 37, y =
// 1 + 18 = 19.
Rect TileSet::atlas_rect(int tile) const {
  const int col = tile % columns_;
  const int row = tile / columns_;
  return {static_cast<float>(margin_ + col * (tile_width_ + spacing_)),
          static_cast<float>(margin_ + row * (tile_height_ + spacing_)),
          static_cast<float>(tile_width_), static_cast<float>(tile_height_)};
}

bool TileSet::is_solid(int tile) const {
  return has_tile(tile) && tiles_[static_cast<std::size_t>(tile)].solid;
}

// An empty result means unknown tile or property not set, which callers can tell apart from a
// stored false.
std::optional<bool> TileSet::bool_property(int tile, std::string_view name) const {
  if (!has_tile(tile)) return std::nullopt;
  const auto& bools = tiles_[static_cast<std::size_t>(tile)].bools;
  const auto it = bools.find(name);
  if (it == bools.end()) return std::nullopt;
  return it->second;
}

bool TileSet::has_terrain(int terrain_set, int terrain) const {
  return terrain_set >= 0 && terrain_set < static_cast<int>(terrain_sets_.size()) && terrain >= 0 &&
         terrain <
             static_cast<int>(terrain_sets_[static_cast<std::size_t>(terrain_set)].terrains.size());
}

std::optional<TileTerrain> TileSet::terrain_of(int tile) const {
  if (!has_tile(tile)) return std::nullopt;
  return tiles_[static_cast<std::size_t>(tile)].terrain;
}

// has_terrain is enough to guard both outer indexes, because choice_ is built with the same shape
// as terrain_sets_. The mask with 15 drops bits beyond the four sides and keeps the last index in
// range.
int TileSet::terrain_tile(int terrain_set, int terrain, std::uint8_t joined) const {
  if (!has_terrain(terrain_set, terrain)) return -1;
  return choice_[static_cast<std::size_t>(terrain_set)][static_cast<std::size_t>(terrain)]
                [joined & 15u];
}

}  // namespace engine
