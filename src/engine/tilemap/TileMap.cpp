/*
 * Keeps layers of placed tiles and derives two things from them: solid outlines for physics and
 * one composed picture per layer for drawing. Edits change a layer's cells, clear its composed
 * flag and pass the changed cells to refresh_solidity, which compares them with solid_ and has
 * rebuild_regions replace the affected bodies when a world is attached. Drawing composes a stale
 * layer again before copying it. The three region maps share ids and must change together.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::array<std::pair<Cell, EdgeBit>, 4> sides{
    {{{0, -1}, EdgeTop}, {{1, 0}, EdgeRight}, {{0, 1}, EdgeBottom}, {{-1, 0}, EdgeLeft}}};

// Rounds down rather than toward zero: with size 16, -1 gives cell -1, where a plain cast would
// give 0 and merge the cells on both sides of the origin.
int floor_div(float value, int size) {
  return static_cast<int>(std::floor(value / static_cast<float>(size)));
}

}  // namespace

TileMap::TileMap(std::string name, std::shared_ptr<const TileSet> tile_set, int layer_count)
    : Node(std::move(name)), tile_set_(std::move(tile_set)) {
  // A negative count is taken as zero layers.
  layers_.resize(static_cast<std::size_t>(std::max(layer_count, 0)));
  for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].name = "Layer " + std::to_string(i);
}

TileMap::TileMap(std::string name, const TileMapData& data)
    : Node(std::move(name)), tile_set_(data.tile_set) {
  for (const auto& in : data.layers) {
    Layer layer;
    layer.name = in.name;
    layer.visible = in.visible;
    // The layer has to be in layers_ before its cells are set, since set_tile finds it by index.
    // No world is attached yet, so this fills solid_ without making bodies.
    layers_.push_back(std::move(layer));
    const int index = layer_count() - 1;
    for (const auto& [cell, tile] : in.cells) set_tile(index, cell, tile);
  }
}

TileMap::~TileMap() = default;

const std::string& TileMap::layer_name(int layer) const {
  // A lasting empty string, so that a reference can be returned for a missing layer.
  static const std::string none;
  return valid_layer(layer) ? layers_[static_cast<std::size_t>(layer)].name : none;
}

int TileMap::tile(int layer, Cell cell) const {
  if (!valid_layer(layer)) return -1;
  const auto& cells = layers_[static_cast<std::size_t>(layer)].cells;
  const auto it = cells.find(cell);
  return it == cells.end() ? -1 : it->second.tile;
}

std::optional<TileTerrain> TileMap::terrain(int layer, Cell cell) const {
  if (!valid_layer(layer)) return std::nullopt;
  const auto& cells = layers_[static_cast<std::size_t>(layer)].cells;
  const auto it = cells.find(cell);
  if (it == cells.end() || it->second.terrain < 0) return std::nullopt;
  // The tile supplies the other fields, while the set and terrain come from what was painted,
  // which wins if the two differ.
  auto out = tile_set_->terrain_of(it->second.tile);
  if (!out) out = TileTerrain{};
  out->terrain_set = it->second.terrain_set;
  out->terrain = it->second.terrain;
  return out;
}

bool TileMap::tile_bool(int layer, Cell cell, std::string_view property) const {
  return tile_set_->bool_property(tile(layer, cell), property).value_or(false);
}

std::vector<Cell> TileMap::used_cells(int layer) const {
  std::vector<Cell> out;
  if (!valid_layer(layer)) return out;
  for (const auto& [cell, placed] : layers_[static_cast<std::size_t>(layer)].cells)
    out.push_back(cell);
  std::sort(out.begin(), out.end());
  return out;
}

bool TileMap::paint_terrain(int layer, std::span<const Cell> cells, int terrain_set, int terrain) {
  // Asking for the tile with no joined sides serves as the test that the terrain can be painted.
  if (!valid_layer(layer) || tile_set_->terrain_tile(terrain_set, terrain, 0) < 0) return false;
  std::vector<TerrainPaint> paints;
  paints.reserve(cells.size());
  for (const Cell c : cells) paints.push_back({layer, c, terrain_set, terrain});
  paint_terrains(paints);
  return true;
}

// Works in two passes: all paints are recorded first, then the touched cells are fitted. Fitting
// during the first pass would choose tiles before later neighbours were in place.
std::size_t TileMap::paint_terrains(std::span<const TerrainPaint> paints) {
  std::vector<CellSet> refit(layers_.size());
  std::size_t painted = 0;
  for (const TerrainPaint& p : paints) {
    if (!valid_layer(p.layer) || tile_set_->terrain_tile(p.terrain_set, p.terrain, 0) < 0) continue;
    const auto index = static_cast<std::size_t>(p.layer);
    // The tile stays -1 until fit chooses it below; the terrain alone is what neighbouring cells
    // compare.
    layers_[index].cells[p.cell] = Placed{-1, p.terrain_set, p.terrain};
    layers_[index].composed = false;
    refit[index].insert(p.cell);
    ++painted;
  }
  CellSet changed;
  for (std::size_t index = 0; index < layers_.size(); ++index) {
    Layer& l = layers_[index];
    CellSet& cells = refit[index];
    // Gathered apart from `cells`, because inserting into the set while looping over it could
    // rehash it and break the loop.
    std::vector<Cell> neighbours;
    for (const Cell c : cells)
      for (const auto& [d, bit] : sides)
        if (const auto it = l.cells.find(c + d); it != l.cells.end() && it->second.terrain >= 0)
          neighbours.push_back(c + d);
    cells.insert(neighbours.begin(), neighbours.end());
    for (const Cell c : cells) {
      fit(l, c);
      changed.insert(c);
    }
  }
  refresh_solidity(changed);
  return painted;
}

bool TileMap::set_tile(int layer, Cell cell, int tile) {
  if (!valid_layer(layer) || !tile_set_->has_tile(tile)) return false;
  Placed placed{tile, -1, -1};
  if (const auto t = tile_set_->terrain_of(tile)) {
    placed.terrain_set = t->terrain_set;
    placed.terrain = t->terrain;
  }
  layers_[static_cast<std::size_t>(layer)].cells[cell] = placed;
  layers_[static_cast<std::size_t>(layer)].composed = false;
  // Neighbours keep their present tiles here, so only this cell's solidity can have changed.
  refresh_solidity(CellSet{cell});
  return true;
}

void TileMap::erase(int layer, Cell cell) {
  if (!valid_layer(layer)) return;
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  // Erasing an empty cell changes nothing, so the composed picture and the bodies are kept.
  if (l.cells.erase(cell) == 0) return;
  l.composed = false;
  CellSet changed{cell};
  for (const auto& [d, bit] : sides) {
    if (const auto it = l.cells.find(cell + d); it != l.cells.end() && it->second.terrain >= 0) {
      fit(l, cell + d);
      changed.insert(cell + d);
    }
  }
  refresh_solidity(changed);
}

TileMap::Patch TileMap::patch(int layer, std::span<const Cell> cells) const {
  Patch out{layer, {}};
  if (!valid_layer(layer)) return out;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  CellSet seen;
  const auto keep = [&](Cell c) {
    // Neighbouring cells in the list share neighbours; each is saved once.
    if (!seen.insert(c).second) return;
    const auto it = l.cells.find(c);
    if (it == l.cells.end())
      out.cells.push_back({c});
    else
      out.cells.push_back({c, true, it->second.tile, it->second.terrain_set, it->second.terrain});
  };
  for (const Cell c : cells) {
    keep(c);
    for (const auto& [d, bit] : sides) keep(c + d);
  }
  return out;
}

void TileMap::restore(const Patch& patch) {
  if (!valid_layer(patch.layer)) return;
  Layer& l = layers_[static_cast<std::size_t>(patch.layer)];
  l.composed = false;
  CellSet changed;
  for (const Patch::Saved& s : patch.cells) {
    // A cell saved as absent has to be erased, not skipped, or an undone paint would leave its new
    // cells behind.
    if (s.present)
      l.cells[s.cell] = Placed{s.tile, s.terrain_set, s.terrain};
    else
      l.cells.erase(s.cell);
    changed.insert(s.cell);
  }
  refresh_solidity(changed);
}

// Builds a mask with one bit for each side whose neighbour has the same terrain set and terrain,
// then looks up the tile for it. Matches above and to the right give EdgeTop | EdgeRight. Callers
// pass only cells that exist, since the lookup by [] would otherwise add an empty record.
void TileMap::fit(Layer& layer, Cell cell) {
  Placed& placed = layer.cells[cell];
  // A tile placed without a terrain has no joins to work out and stays as set.
  if (placed.terrain < 0) return;
  std::uint8_t joined = 0;
  for (const auto& [d, bit] : sides) {
    const auto it = layer.cells.find(cell + d);
    if (it != layer.cells.end() && it->second.terrain_set == placed.terrain_set &&
        it->second.terrain == placed.terrain)
      joined |= bit;
  }
  placed.tile = tile_set_->terrain_tile(placed.terrain_set, placed.terrain, joined);
}

Cell TileMap::cell_at(Vec2 point) const {
  const Vec2 local = point - global_position();
  return {floor_div(local.x, tile_width()), floor_div(local.y, tile_height())};
}

Vec2 TileMap::cell_center(Cell cell) const {
  return global_position() +
         Vec2{(static_cast<float>(cell.x) + 0.5f) * static_cast<float>(tile_width()),
              (static_cast<float>(cell.y) + 0.5f) * static_cast<float>(tile_height())};
}

Vec2 TileMap::standing_point(Cell cell) const {
  // Integer halving keeps the point inside the cell: for height 15 the centre is 7.5 down, less 7
  // leaves 0.5; for 16 it is exactly on the top edge.
  return cell_center(cell) - Vec2{0.0f, static_cast<float>(tile_height() / 2)};
}

// Looks at all layers for each changed cell and passes on only those whose combined solidity
// differs from solid_. Swapping one solid tile for another, or erasing one above a second solid
// tile, therefore leaves the bodies alone.
void TileMap::refresh_solidity(const CellSet& changed) {
  CellSet flipped;
  for (const Cell c : changed) {
    bool solid = false;
    for (int l = 0; l < layer_count() && !solid; ++l) solid = tile_set_->is_solid(tile(l, c));
    if (solid == solid_.contains(c)) continue;
    if (solid)
      solid_.insert(c);
    else
      solid_.erase(c);
    flipped.insert(c);
  }
  // solid_ is kept current without a world too, so set_physics_world can build from it at any
  // time.
  if (!flipped.empty() && world_) rebuild_regions(flipped);
}

void TileMap::rebuild_regions(const CellSet& flipped) {
  // Only the regions a flipped cell belonged to or borders are traced again.
  std::vector<int> touched;
  for (const Cell c : flipped) {
    // The cell itself is looked up as well as its neighbours: one that has just stopped being
    // solid is still listed under its old region.
    for (const Cell n : {c, c + Cell{0, -1}, c + Cell{1, 0}, c + Cell{0, 1}, c + Cell{-1, 0}}) {
      const auto it = region_of_.find(n);
      if (it != region_of_.end() &&
          std::find(touched.begin(), touched.end(), it->second) == touched.end())
        touched.push_back(it->second);
    }
  }
  // One cell made solid (a placed block) joins the regions beside it into one: no flood needed.
  const bool one_added = flipped.size() == 1 && solid_.contains(*flipped.begin());
  std::vector<Cell> joined;
  CellSet flood;
  for (const int id : touched) {
    std::vector<Cell>& cells = region_cells_[id];
    if (one_added) {
      // The old region_of_ entries may stay, as build_region gives these same cells the new id.
      joined.insert(joined.end(), cells.begin(), cells.end());
    } else {
      for (const Cell c : cells) {
        region_of_.erase(c);
        // Cells no longer solid are dropped here, so the flood below can find the region split.
        // Removing the middle of three cells in a row leaves two cells that become two bodies.
        if (solid_.contains(c)) flood.insert(c);
      }
    }
    region_cells_.erase(id);
    region_bodies_.erase(id);
  }
  if (one_added) {
    joined.push_back(*flipped.begin());
    // Restores the row-major order that connected_regions gives its regions.
    std::sort(joined.begin(), joined.end());
    build_region(joined);
    return;
  }
  // Newly solid cells belong to no old region, so they have to be added to the flood separately.
  for (const Cell c : flipped)
    if (solid_.contains(c)) flood.insert(c);
  for (const auto& region : connected_regions(flood)) build_region(region);
}

void TileMap::build_region(const std::vector<Cell>& cells) {
  PhysicsWorld* world = world_.get();
  if (world == nullptr) return;
  // Ids are not reused after a rebuild, so a new region cannot clash with one still in the maps.
  const int id = next_region_++;
  Body body = world->create_body({BodyType::Static, global_position(), false, 1.0f, 0.0f, this});
  const float tw = static_cast<float>(tile_width());
  const float th = static_cast<float>(tile_height());
  for (const auto& loop : outline_loops(cells)) {
    std::vector<Vec2> corners;
    corners.reserve(loop.size());
    // Corners are scaled to units but not offset, because the body already sits at the map's
    // global position.
    for (const Cell corner : loop)
      corners.push_back({static_cast<float>(corner.x) * tw, static_cast<float>(corner.y) * th});
    body.add_chain_loop(corners);
  }
  for (const Cell c : cells) region_of_[c] = id;
  region_cells_[id] = cells;
  region_bodies_.emplace(id, std::move(body));
}

void TileMap::set_physics_world(PhysicsWorld* world) {
  // Only the region records are dropped. solid_ comes from the tiles, not the world, and is what
  // the new regions are built from.
  region_bodies_.clear();
  region_of_.clear();
  region_cells_.clear();
  world_ = NodeHandle<PhysicsWorld>(world);
  if (world == nullptr) return;
  for (const auto& region : connected_regions(solid_)) build_region(region);
}

void TileMap::draw(Renderer& renderer) {
  // The attempt is remembered even if it fails, so a missing image is not asked for on every
  // frame.
  if (!texture_tried_) {
    texture_ = renderer.texture(tile_set_->image());
    texture_tried_ = true;
  }
  if (!texture_) return;
  const Vec2 origin = global_position();
  const float tw = static_cast<float>(tile_width());
  const float th = static_cast<float>(tile_height());
  for (Layer& layer : layers_) {
    if (!layer.visible) continue;
    // Hundreds of cells cost as many copies a frame; their picture, one.
    if (!layer.composed) compose(renderer, layer);
    // No picture means either no tile to draw or a failed composition; cells are then drawn one by
    // one.
    if (!layer.picture) {
      draw_cells(renderer, layer, origin);
      continue;
    }
    renderer.draw_texture(*layer.picture, {origin.x + static_cast<float>(layer.corner.x) * tw,
                                           origin.y + static_cast<float>(layer.corner.y) * th,
                                           static_cast<float>(layer.picture->width()),
                                           static_cast<float>(layer.picture->height())});
  }
}

void TileMap::opaque_covers(std::vector<Rect>& out) const {
  if (!texture_) return;
  const Vec2 origin = global_position();
  for (const Layer& layer : layers_) {
    // A layer still to be composed again may have new holes.
    if (!layer.visible || !layer.composed || !layer.picture) continue;
    const Rect rows = layer.picture->opaque_rows();
    // One unit in from the top and bottom: a scaled copy's filtering blends the edge rows.
    if (rows.h <= 2.0f) continue;
    // Rows 32 high starting at 0 are reported as 30 high starting at 1.
    out.push_back({origin.x + static_cast<float>(layer.corner.x * tile_width()) + rows.x,
                   origin.y + static_cast<float>(layer.corner.y * tile_height()) + rows.y + 1.0f,
                   rows.w, rows.h - 2.0f});
  }
}

void TileMap::draw_cells(Renderer& renderer, const Layer& layer, Vec2 origin) const {
  const float tw = static_cast<float>(tile_width());
  const float th = static_cast<float>(tile_height());
  for (const auto& [cell, placed] : layer.cells) {
    if (placed.tile < 0) continue;
    const Rect dst{origin.x + static_cast<float>(cell.x) * tw,
                   origin.y + static_cast<float>(cell.y) * th, tw, th};
    renderer.draw_texture(*texture_, dst, tile_set_->atlas_rect(placed.tile));
  }
}

void TileMap::compose(Renderer& renderer, Layer& layer) const {
  // Set before the early return, so a layer without a picture is not composed again until a cell
  // changes.
  layer.composed = true;
  // Dropped first, or a layer whose last tile was erased would go on showing its old picture.
  layer.picture.reset();
  bool any = false;
  Cell low;
  Cell high;
  for (const auto& [cell, placed] : layer.cells) {
    if (placed.tile < 0) continue;
    // The first drawn cell starts the bounds; starting from the default (0, 0) would stretch the
    // picture to the origin for a distant layer.
    low = any ? Cell{std::min(low.x, cell.x), std::min(low.y, cell.y)} : cell;
    high = any ? Cell{std::max(high.x, cell.x), std::max(high.y, cell.y)} : cell;
    any = true;
  }
  if (!any) return;
  layer.corner = low;
  // Shifts the lowest column and row to the picture's corner: with 16-unit tiles and low.x = -2,
  // the origin is 32 and that column lands at 0.
  const Vec2 origin{-static_cast<float>(low.x * tile_width()),
                    -static_cast<float>(low.y * tile_height())};
  // Both bounds are inclusive, hence the + 1: columns 3 to 5 make three tiles' width.
  layer.picture =
      renderer.compose((high.x - low.x + 1) * tile_width(), (high.y - low.y + 1) * tile_height(),
                       [&] { draw_cells(renderer, layer, origin); });
}

}  // namespace engine
