/*
 * Places decorations on the farm, removes them and rebuilds them from the save. Three things
 * describe a decoration and must agree: the child node, its cell in occupied_cells and its record
 * in the save. Placing and removing change them inside a FileTransaction whose refusal handlers
 * put the memory side back, while loading goes the other way, from records to nodes and cells.
 * Cells are worked out from a node's position, not stored on it.
 */
#include "OthersFunction/DecorationPlacing.h"

#include <algorithm>

#include "CustomResourceScripts/PlacingDecoration.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/DamagedRecord.h"
#include "GlobalAccess/FileTransaction.h"
#include "GlobalAccess/Inventorymanager.h"
#include "OtherObject/DecorationAbstract.h"
#include "engine/core/SceneTree.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/tilemap/TileMap.h"

namespace game {
namespace {

bool holds(const std::vector<CellPos>& cells, const CellPos& c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

}  // namespace

DecorationPlacing::DecorationPlacing() : Node(node_name) {}
DecorationPlacing::~DecorationPlacing() = default;

std::string DecorationPlacing::decoration_name(const CellPos& cell) {
  return "Decoration" + cell.text();
}

CellPos DecorationPlacing::cell_under_pointer() const {
  const engine::Cell c =
      map_level::of(*this).tile_map().cell_at(from_frame(tree()->pointer_position()));
  return {c.x, c.y};
}

// The cell comes from where the node stands, so moving a decoration also changes the cell it is
// found and removed by.
CellPos DecorationPlacing::cell_of(const engine::Node& decoration) const {
  const engine::Cell c = map_level::of(*this).tile_map().cell_at(decoration.global_position());
  return {c.x, c.y};
}

// The standing point is in global coordinates while set_position is relative to this node, hence
// the subtraction. The definition is set before add_child because the start step runs during that
// call. This adds neither the cell nor the record; both callers push the cell themselves.
DecorationAbstract& DecorationPlacing::add_decoration(std::shared_ptr<PlacingDecoration> stats,
                                                      const CellPos& cell) {
  auto decoration = std::make_unique<DecorationAbstract>(decoration_name(cell));
  decoration->statsdecorations = std::move(stats);
  decoration->set_position(map_level::of(*this).tile_map().standing_point({cell.x, cell.y}) -
                           global_position());
  // Its start step runs as it enters the level.
  return static_cast<DecorationAbstract&>(add_child(std::move(decoration)));
}

DecorationAbstract* DecorationPlacing::decoration_at(const CellPos& cell) const {
  for (const auto& child : children()) {
    auto* decoration = dynamic_cast<DecorationAbstract*>(child.get());
    // A node queued for deletion can still be among the children, so it is skipped; otherwise a
    // decoration just taken away could be found again.
    if (decoration != nullptr && !decoration->is_queued_for_deletion() &&
        cell_of(*decoration) == cell)
      return decoration;
  }
  return nullptr;
}

// A null or used-up item and a set pace flag end quietly, while a taken cell or an unsuitable tile
// shows a toast. All these tests come before the transaction opens, so a refusal here has nothing
// to undo.
bool DecorationPlacing::place_decorations(
    const std::shared_ptr<PlacingDecoration>& decorationstats) {
  if (!decorationstats || decorationstats->quantity <= 0) return false;
  if (decorations_just_placed) return false;
  const CellPos cell = cell_under_pointer();
  if (holds(occupied_cells, cell)) {
    Game::of(*this).toast().refuse("A decoration already stands here");
    return false;
  }
  const engine::TileMap& map = map_level::of(*this).tile_map();
  const int layer = static_cast<int>(decorationstats->tile_layer_index);
  // Decorations stand only where seeds could be planted.
  if (!map.has_tile(layer, {cell.x, cell.y}) ||
      !map.tile_bool(layer, {cell.x, cell.y}, "can_place_plants")) {
    Game::of(*this).toast().refuse("Decorations stand on mud tiles");
    return false;
  }

  // The inventory and the save take the decoration together or not at all.
  FileTransaction transaction(Game::of(*this));
  // The inventory registers its restore before take_one lowers the quantity, so that the old
  // amount is what comes back.
  Game::of(*this).inventorymanager().inventory(ItemKind::decorations).keep_in(transaction);
  // The list and the flag are copied into the handler now, before the push and the flag change
  // further down.
  transaction.on_refused([this, occupied = occupied_cells, placed = decorations_just_placed] {
    occupied_cells = occupied;
    decorations_just_placed = placed;
  });
  DecorationAbstract& decoration = add_decoration(decorationstats, cell);
  // This handler can be registered only after the node exists. It frees the new decoration if the
  // files are refused, since the handlers above restore just the data.
  transaction.on_refused(
      [set = engine::NodeHandle<DecorationAbstract>(&decoration)] { set->queue_free(); });
  reduce_decoration_inventory_quantity(*decorationstats);
  occupied_cells.push_back(cell);
  decorations_just_placed = true;
  save_decoration_data(cell, decoration);
  return transaction.commit();
}

// A decoration's own cell wins over a picture. When the picture of a post on (4, 16) covers a
// fence on (4, 15), pointing at (4, 15) picks the fence. Without one on the cell, the first child
// in order whose drawn rectangle contains the pointer is taken.
DecorationAbstract* DecorationPlacing::decoration_under_pointer() const {
  if (DecorationAbstract* own = decoration_at(cell_under_pointer())) return own;
  const engine::Vec2 pointer = from_frame(tree()->pointer_position());
  for (const auto& child : children()) {
    auto* decoration = dynamic_cast<DecorationAbstract*>(child.get());
    if (decoration == nullptr || decoration->is_queued_for_deletion()) continue;
    const auto drawn = decoration->DecorationSprite().screen_rect();
    if (drawn && drawn->contains(pointer)) return decoration;
  }
  return nullptr;
}

bool DecorationPlacing::remove_decorations() {
  if (decorations_just_removed) return false;
  DecorationAbstract* decoration = decoration_under_pointer();
  if (decoration == nullptr || !holds(occupied_cells, cell_of(*decoration))) {
    Game::of(*this).toast().refuse("No decoration here to take away");
    return false;
  }
  // The decoration's cell may differ from the pointer's, as it can be found by its picture:
  // pointing at (4, 14) may remove the one on (4, 16). The list and the save must be changed by
  // this cell.
  const CellPos cell = cell_of(*decoration);
  FileTransaction transaction(Game::of(*this));
  transaction.on_refused([this, occupied = occupied_cells, removed = decorations_just_removed] {
    occupied_cells = occupied;
    decorations_just_removed = removed;
  });
  // The holds() test above guarantees that find() succeeds; erasing at end() would be undefined.
  occupied_cells.erase(std::find(occupied_cells.begin(), occupied_cells.end(), cell));
  remove_decoration_data(cell);
  decorations_just_removed = true;
  // It leaves the level only once its record is gone from the disk.
  if (!transaction.commit()) return false;
  decoration->queue_free();
  return true;
}

void DecorationPlacing::reduce_decoration_inventory_quantity(const PlacingDecoration& stats) {
  Game::of(*this).inventorymanager().inventory(ItemKind::decorations).take_one(stats.name);
}

void DecorationPlacing::save_decoration_data(const CellPos& position,
                                             const DecorationAbstract& decoration) {
  Game& game = Game::of(*this);
  const PlacingDecoration* stats = decoration.statsdecorations.get();
  const DecorationRecord record{.position = position,
                                .statsdecorations = stats != nullptr ? stats->resource_path : "",
                                .type = stats != nullptr ? stats->type : ""};
  game.saveloadmanager().save_decoration_data(game.get_global().farm_id, record.to_json());
}

void DecorationPlacing::remove_decoration_data(const CellPos& position) {
  Game& game = Game::of(*this);
  game.saveloadmanager().remove_decoration_data(game.get_global().farm_id, position);
}

const nlohmann::json& DecorationPlacing::get_saved_decorations_data() const {
  Game& game = Game::of(*this);
  return game.saveloadmanager().get_saved_decoration_data(game.get_global().farm_id);
}

// Meant to run with occupied_cells empty. The list is not cleared here, so a second run would take
// each restored record for a duplicate and pass it over.
void DecorationPlacing::load_decorations_data() {
  Game& game = Game::of(*this);
  Saveloadmanager& saves = game.saveloadmanager();
  const std::string& farm_id = game.get_global().farm_id;
  saves.restoring("decorations", farm_id);
  std::size_t number = 0;
  // Read in place: a decoration entering the level changes no record.
  for (const nlohmann::json& stored : get_saved_decorations_data()) {
    // Counted before any check, so the number is the record's place in the list starting at 1,
    // damaged ones included.
    ++number;
    std::string why;
    const auto record = DecorationRecord::from_json(stored, &why);
    std::shared_ptr<PlacingDecoration> stats;
    if (record) {
      stats = game.registry().load_as<PlacingDecoration>(record->statsdecorations);
      // The first record for a cell wins: of two at "(4, 16)" the second gets this reason and is
      // not built. The test sees earlier records because each restored cell is pushed at the end
      // of its turn.
      if (!stats)
        why = damaged_record::unknown_path(stored, "statsdecorations");
      else if (std::find(occupied_cells.begin(), occupied_cells.end(), record->position) !=
               occupied_cells.end())
        why = "an earlier decoration record stands on that cell";
    }
    // An empty `why` is the sign of a good record, so from_json has to fill it whenever it returns
    // none.
    if (!why.empty()) {
      saves.pass_over("decorations", farm_id, stored,
                      damaged_record::label("decoration", stored, "position", number), why);
      continue;
    }
    add_decoration(std::move(stats), record->position);
    occupied_cells.push_back(record->position);
  }
}

}  // namespace game
