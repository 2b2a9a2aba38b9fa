/*
 * Paints and clears block tiles under the pointer and paints the saved ones again when the level
 * starts. Placing and removing follow one order: all refusals first, then a transaction, a
 * snapshot through keep_in, the changes in memory, the save and the commit, with the visible
 * answer only after a commit that succeeded. Grid, cell lists and flags therefore change together
 * or go back together. ready has to run before load_blocks_data, because it takes each used cell
 * of layer 0 for the level's own terrain and would count restored blocks among them.
 */
#include "OthersFunction/BlockTilesPlacing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "Animals/AnimalAbstract.h"
#include "CustomResourceScripts/PlacingDecoration.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OtherObject/DecorationAbstract.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/PlantsAbstract.h"
#include "engine/core/SceneTree.h"
#include "engine/io/JsonText.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace game {
namespace {

bool holds(const std::vector<CellPos>& cells, const CellPos& c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

std::vector<engine::Cell> to_cells(const std::vector<CellPos>& cells) {
  std::vector<engine::Cell> out;
  out.reserve(cells.size());
  for (const CellPos& c : cells) out.push_back({c.x, c.y});
  return out;
}

// The colours of the answers: soil flying up from a broken tile, grass from a placed one.
constexpr engine::Color placed_color = engine::Color::rgb(0x7cc242);
constexpr engine::Color broken_color = engine::Color::rgb(0x7a5232);

void answer_on(engine::TileMap& map, const CellPos& cell, const char* text, engine::Color color) {
  Game& game = Game::of(map);
  // The answers show over the interface, in frame units.
  const engine::Vec2 at = map.to_frame(map.cell_center({cell.x, cell.y}));
  game.answer(at, text, engine::Color::rgb(0xffffff));
  game.puff(at, color);
}

// A missing key reads as 0; a value that is no number fitting an int reads as none.
std::optional<int> whole(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  return it == record.end() ? std::optional<int>(0) : engine::json_int(*it);
}

// A catalog index as an int; -1 (no such index) when it does not fit one.
int fitted(std::int64_t index) {
  // A bare cast could turn a wrong index into a real one: 4294967296 would typically become 0. The
  // -1 fails place_block's layer check instead.
  return index >= 0 && index <= std::numeric_limits<int>::max() ? static_cast<int>(index) : -1;
}

}  // namespace

BlockTilesPlacing::BlockTilesPlacing() : Node("BlockTilesPlacing") {}
BlockTilesPlacing::~BlockTilesPlacing() = default;

engine::TileMap* BlockTilesPlacing::tile_map() const { return &map_level::of(*this).tile_map(); }

// The pointer comes in frame units, so it is converted to the level's coordinates before the grid
// is asked for the cell.
CellPos BlockTilesPlacing::cell_under_pointer() const {
  const engine::Cell c = tile_map()->cell_at(from_frame(tree()->pointer_position()));
  return {c.x, c.y};
}

void BlockTilesPlacing::ready() {
  // Emptied first, so that a second start does not list the terrain twice.
  environment_cells.clear();
  if (engine::TileMap* map = tile_map())
    for (const engine::Cell c : map->used_cells(0)) environment_cells.push_back({c.x, c.y});
}

// Treats each decoration as a circle around its position, with half the longer side of its scaled
// picture as radius. The first frame of the first animation stands for the whole animation. A 64
// by 96 picture at scale 1 gives 48: a pointer 40 away is too close, one exactly 48 away is not. A
// decoration whose picture cannot be had has no size and blocks nothing.
bool BlockTilesPlacing::too_close_to_decoration(engine::Vec2 pointer) {
  Game& game = Game::of(*this);
  for (engine::Node* member : tree()->group(DecorationAbstract::group)) {
    const auto* decoration = dynamic_cast<DecorationAbstract*>(member);
    if (decoration == nullptr || !decoration->statsdecorations ||
        decoration->statsdecorations->AnimatedSpriteIcon.empty())
      continue;
    const auto set = game.sprite_frames().get(decoration->statsdecorations->AnimatedSpriteIcon);
    if (!set || set->animations().empty() || set->animations().front().frames.empty()) continue;
    const auto picture = game.renderer().texture(set->animations().front().frames.front());
    if (!picture) continue;
    const float w = static_cast<float>(picture->width()) * decoration->scale.x;
    const float h = static_cast<float>(picture->height()) * decoration->scale.y;
    if (pointer.distance_to(decoration->global_position()) < std::max(w, h) / 2.0f) return true;
  }
  return false;
}

// The same circle test as for decorations, with the size the sprite is drawn at; a plant without a
// texture is passed over.
bool BlockTilesPlacing::too_close_to_plant(engine::Vec2 pointer) const {
  for (engine::Node* member : tree()->group(PlantsAbstract::group)) {
    const auto* plant = dynamic_cast<PlantsAbstract*>(member);
    if (plant == nullptr || !plant->SpritePlants().texture()) continue;
    const engine::Vec2 size = plant->SpritePlants().draw_size();
    if (pointer.distance_to(plant->global_position()) < std::max(size.x, size.y) / 2.0f)
      return true;
  }
  return false;
}

void BlockTilesPlacing::place_block(PlacingObjectTiles& stats) {
  engine::TileMap* map = tile_map();
  if (map == nullptr || stats.quantity <= 0) return;
  Game& game = Game::of(*this);
  // Both forms are needed: the distance checks measure from the exact pointer, so the answer can
  // differ within one cell, while occupancy and painting go by the whole cell.
  const engine::Vec2 pointer = from_frame(tree()->pointer_position());
  const CellPos cell = cell_under_pointer();

  for (engine::Node* member : tree()->group(AnimalAbstract::group)) {
    if (dynamic_cast<AnimalAbstract*>(member) == nullptr) continue;
    // Exactly 50 units away is still allowed.
    if (pointer.distance_to(member->global_position()) < animal_clearance) {
      game.console().print("Cannot place block too close to an animal.");
      game.toast().refuse("Too close to an animal to place a block");
      return;
    }
  }
  if (too_close_to_decoration(pointer)) {
    game.toast().refuse("Too close to a decoration to place a block");
    return;
  }
  if (too_close_to_plant(pointer)) {
    game.console().print("Cannot place block too close to a plant.");
    game.toast().refuse("Too close to a plant to place a block");
    return;
  }
  if (holds(occupied_cells, cell) || holds(environment_cells, cell)) {
    game.toast().refuse("This cell is already taken");
    return;
  }
  const int layer = fitted(stats.tile_layer_index);
  const int set = fitted(stats.terrain_set_index);
  const int terrain = fitted(stats.terrain_index);
  // An item naming a layer or terrain the grid lacks would take a tile and paint nothing.
  if (layer < 0 || layer >= map->layer_count() || !map->tile_set().has_terrain(set, terrain) ||
      map->tile_set().terrain_tile(set, terrain, 0) < 0) {
    // The message gives the item's own numbers, not the fitted ones, so an index that became -1
    // can still be recognised.
    game.console().print("Cannot place block: the tile grid has no layer " +
                         std::to_string(stats.tile_layer_index) + " with terrain " +
                         std::to_string(stats.terrain_index) + " of set " +
                         std::to_string(stats.terrain_set_index) + ".");
    game.toast().refuse("This block cannot be placed on this farm");
    return;
  }

  // The inventory and the save take the tile together or not at all.
  FileTransaction transaction(game);
  game.inventorymanager().inventory(ItemKind::tiles).keep_in(transaction);
  // The painting below goes over every cell of this terrain set from this visit, not just the new
  // one, so the snapshot has to cover them all. find is used because it adds no entry for a set
  // not painted yet.
  const auto earlier = dirt_tiles_by_type.find(stats.terrain_set_index);
  std::vector<engine::Cell> repainted =
      earlier != dirt_tiles_by_type.end() ? to_cells(earlier->second) : std::vector<engine::Cell>{};
  repainted.push_back({cell.x, cell.y});
  keep_in(transaction, *map, std::array<int, 1>{layer}, repainted);
  // May create the list for this set. It comes after keep_in has copied the map, so a refusal also
  // takes the new entry away.
  auto& painted = dirt_tiles_by_type[stats.terrain_set_index];
  painted.push_back(cell);
  occupied_cells.push_back(cell);
  // The whole list is painted again so that neighbouring tiles of the set can join up with the new
  // one.
  map->paint_terrain(layer, to_cells(painted), set, terrain);
  reduce_tile_inventory_quantity(stats);
  tiles_just_placed = true;
  save_block_data(cell, &stats);
  // On a refusal the handler from keep_in puts the grid, lists and flags back, and the player sees
  // no "+1".
  if (!transaction.commit()) return;
  answer_on(*map, cell, "+1", placed_color);
}

void BlockTilesPlacing::keep_in(FileTransaction& transaction, engine::TileMap& map,
                                std::span<const int> layers,
                                const std::vector<engine::Cell>& cells) {
  // The patches are taken now, one for each layer, so the caller must not have touched the grid or
  // the lists yet.
  std::vector<engine::TileMap::Patch> patches;
  for (const int layer : layers) patches.push_back(map.patch(layer, cells));
  // Lists and flags are captured by value as they are at this moment. `this` and the map are only
  // referred to and must outlive the transaction, which both callers keep as a local variable.
  transaction.on_refused([this, &map, patches = std::move(patches), by_type = dirt_tiles_by_type,
                          occupied = occupied_cells, placed = tiles_just_placed,
                          removed = tiles_just_removed] {
    for (const auto& patch : patches) map.restore(patch);
    dirt_tiles_by_type = by_type;
    occupied_cells = occupied;
    tiles_just_placed = placed;
    tiles_just_removed = removed;
  });
}

void BlockTilesPlacing::remove_block() {
  engine::TileMap* map = tile_map();
  if (map == nullptr) return;
  const CellPos cell = cell_under_pointer();
  // Plants have a list of their own, so this is asked before the block's cell is looked up;
  // otherwise the ground under a plant could be taken away.
  if (holds(map_level::of(*this).plants_placing().occupied_cells, cell)) {
    Game::of(*this).toast().refuse("A plant grows on this block");
    return;
  }
  const auto at = std::find(occupied_cells.begin(), occupied_cells.end(), cell);
  if (at == occupied_cells.end()) {
    Game::of(*this).toast().refuse("No block here to break");
    return;
  }
  FileTransaction transaction(Game::of(*this));
  keep_in(transaction, *map, removal_layers, {{cell.x, cell.y}});
  // The iterator was found before keep_in, which only copies the list, so it is still valid here.
  // Erasing any earlier would leave the cell out of the snapshot.
  occupied_cells.erase(at);
  // Finding nothing is normal: blocks restored from the save are in occupied_cells but in none of
  // these lists. Taking the cell out matters because the next placement of the same set would
  // otherwise paint it again.
  for (auto& [set, cells] : dirt_tiles_by_type) {
    const auto it = std::find(cells.begin(), cells.end(), cell);
    if (it != cells.end()) {
      cells.erase(it);
      break;
    }
  }
  // Neither list tells which layer the block was painted on, so both are cleared.
  for (const int layer : removal_layers) map->erase(layer, {cell.x, cell.y});
  tiles_just_removed = true;
  save_block_data(cell, nullptr);
  if (!transaction.commit()) return;
  Game::of(*this).console().print("Block removed at position: " + cell.text());
  answer_on(*map, cell, "-1", broken_color);
}

void BlockTilesPlacing::save_block_data(const CellPos& position, const PlacingObjectTiles* stats) {
  Game& game = Game::of(*this);
  const std::string& farm_id = game.get_global().farm_id;
  if (stats == nullptr) {
    game.saveloadmanager().remove_block_data(farm_id, position);
    return;
  }
  // The position is stored as text, which load_blocks_data turns back into a cell. The indexes are
  // written in full width, and a value that does not fit an int is passed over on loading.
  nlohmann::json record = {
      {"position", position.text()},
      {"terrain_set_index", stats->terrain_set_index},
      {"tile_layer_index", stats->tile_layer_index},
      {"terrain_index", stats->terrain_index},
      {"quantity", stats->quantity},
      {"type", stats->type},
  };
  game.saveloadmanager().save_block_data(farm_id, std::move(record));
}

const nlohmann::json& BlockTilesPlacing::get_saved_blocks_data() const {
  Game& game = Game::of(*this);
  return game.saveloadmanager().get_saved_blocks_data(game.get_global().farm_id);
}

bool BlockTilesPlacing::inside_level(const CellPos& cell) const {
  const engine::TileMap* map = tile_map();
  if (map == nullptr) return false;
  const engine::Cell first = map->cell_at({0.0f, 0.0f});
  // The frame's last point is one unit before its width and height. In a frame 640 wide with cells
  // of 64 from 0, x 639 falls in column 9, the last one, while 640 would already let in column 10.
  const engine::Cell last =
      map->cell_at({static_cast<float>(engine::Renderer::logical_width) - 1.0f,
                    static_cast<float>(engine::Renderer::logical_height) - 1.0f});
  return cell.x >= first.x && cell.x <= last.x && cell.y >= first.y && cell.y <= last.y;
}

void BlockTilesPlacing::load_blocks_data() {
  engine::TileMap* map = tile_map();
  Game& game = Game::of(*this);
  const nlohmann::json& records = get_saved_blocks_data();
  game.console().print("Number of saved blocks: " + std::to_string(records.size()));
  // All records are painted at once: one outline rebuild for the farm, not one per record.
  std::vector<engine::TileMap::TerrainPaint> paints;
  paints.reserve(records.size());
  for (const nlohmann::json& record : records) {
    // Reading a key with value() throws on JSON that is not an object, so such an entry is skipped
    // before the first read.
    if (!record.is_object()) continue;
    const CellPos cell = CellPos::from_text(
        Saveloadmanager::position_key(record.value("position", nlohmann::json())));
    const auto layer = whole(record, "tile_layer_index");
    const auto set = whole(record, "terrain_set_index");
    const auto terrain = whole(record, "terrain_index");
    // Such a record cannot come from this level; it stays in the save, untouched.
    if (!inside_level(cell) || !layer || !set || !terrain) {
      game.console().print("Passed over the block record at " + cell.text() +
                           ": outside the level or with an index out of range.");
      continue;
    }
    game.console().print("Loading block at position: " + cell.text());
    // The cell is marked as taken but not added to dirt_tiles_by_type, so later placements in this
    // visit do not repaint it together with their own cells.
    occupied_cells.push_back(cell);
    paints.push_back(
        {.layer = *layer, .cell = {cell.x, cell.y}, .terrain_set = *set, .terrain = *terrain});
  }
  if (map != nullptr) map->paint_terrains(paints);
}

void BlockTilesPlacing::reduce_tile_inventory_quantity(PlacingObjectTiles& stats) {
  // Only the name goes to the inventory, which finds the item by it. In place_block this runs
  // after the inventory has joined the transaction, so a refused save does not cost a tile.
  Game::of(*this).inventorymanager().inventory(ItemKind::tiles).take_one(stats.name);
}

}  // namespace game
