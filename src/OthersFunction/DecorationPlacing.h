#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameLevel/CellPos.h"
#include "OthersFunction/DecorationRecord.h"
#include "engine/core/Node.h"

namespace game {

class DecorationAbstract;
class PlacingDecoration;

// Sets decorations (lamp posts, fences, furniture) on the farm under the pointer, takes them away
// with the hammer, keeps one DecorationRecord per decoration in the save under the current farm,
// and rebuilds the recorded decorations when the level starts. The decorations are its children,
// each named "Decoration" and its cell text, as "Decoration(4, 16)". Its cell list is its own,
// apart from the plant and block placers' lists. Main loop only, inside a farm level.
class DecorationPlacing final : public engine::Node {
 public:
  static constexpr const char* node_name = "DecorationsPlacing";

  DecorationPlacing();
  ~DecorationPlacing() override;

  // The cells that carry a decoration, for this visit.
  std::vector<CellPos> occupied_cells;
  // Pace flags: set by a placement or a removal, cleared by the decoration slot.
  bool decorations_just_placed = false;
  bool decorations_just_removed = false;

  // Sets `decorationstats` (the decoration slot's item) on the cell under the pointer, takes one
  // from the decoration inventory and records it, both files in one transaction. False, changing
  // nothing and saying nothing, when none is left, the pace flag is set, the cell already has a
  // decoration, or the cell's tile on the item's layer is missing or refuses seeds; false, all
  // put back, when the files cannot be written (the console says why).
  bool place_decorations(const std::shared_ptr<PlacingDecoration>& decorationstats);
  // The hammer: removes the decoration standing on the cell under the pointer and its record.
  // It gives nothing back. False when the flag is set, the cell has no decoration, or the save
  // cannot be written (then the decoration stays).
  bool remove_decorations();

  // The farm's records: the one of `decoration` at `position` written, or those at `position`
  // removed; either rewrites the save.
  void save_decoration_data(const CellPos& position, const DecorationAbstract& decoration);
  void remove_decoration_data(const CellPos& position);
  const nlohmann::json& get_saved_decorations_data() const;
  // Rebuilds the farm's recorded decorations. A record with a missing or mistyped key, or one
  // naming no decoration definition, is passed over and stays in the save. Writes nothing.
  void load_decorations_data();

  // The decoration whose own cell is `cell`, among this placer's children; null for none.
  DecorationAbstract* decoration_at(const CellPos& cell) const;
  // The one whose cell is under the pointer, else the first whose picture is (a lamp post
  // stands mostly over the cells above its own); null for none.
  DecorationAbstract* decoration_under_pointer() const;
  // "Decoration(4, 16)".
  static std::string decoration_name(const CellPos& cell);

  std::string class_name() const override { return "DecorationPlacing"; }

 private:
  CellPos cell_under_pointer() const;
  CellPos cell_of(const engine::Node& decoration) const;
  DecorationAbstract& add_decoration(std::shared_ptr<PlacingDecoration> stats, const CellPos& cell);
  // One from the first slot holding the item, by name (the slot empties at 0); writes the
  // decoration inventory file, before the save takes the record.
  void reduce_decoration_inventory_quantity(const PlacingDecoration& stats);
};

}  // namespace game
