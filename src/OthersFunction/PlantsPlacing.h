#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameLevel/CellPos.h"
#include "engine/core/Node.h"

namespace game {

class PlacingPlants;
class PlantsAbstract;
struct CropRecord;

// The plant placer of the level (node "PlantsPlacing"): plants seeds in the cell under the
// pointer, removes plants with the plant slasher, keeps one CropRecord per plant in the save store
// under the current farm and rebuilds the recorded plants when the level starts. The plants and
// the crop pickups their harvests drop are its children. Its occupancy list is its own, apart
// from the block placer's and the decoration placer's. Main loop only, inside a farm level.
class PlantsPlacing final : public engine::Node {
 public:
  PlantsPlacing() : Node("PlantsPlacing") {}

  // The cells that carry a plant, for this visit.
  std::vector<CellPos> occupied_cells;
  // Pace flags: set after a planting or a removal, cleared by the plant slot on release.
  bool plant_just_planted = false;
  bool plant_just_removed = false;

  // Plants the seed `plantstats` (the plant slot's definition) in the cell under the pointer;
  // false, changing nothing, when it refuses.
  bool place_plants(const std::shared_ptr<PlacingPlants>& plantstats);
  // Removes the plant of the cell under the pointer (the plant slasher); false when there is none.
  bool remove_plants();
  // Writes the plant's CropRecord for `position` (replacing the farm's record there).
  void save_crop_data(const CellPos& position, const PlantsAbstract& plant);
  // Removes the farm's crop records at `position`.
  void remove_crop_data(const CellPos& position);
  // The current farm's crop records.
  const nlohmann::json& get_saved_crops_data() const;
  // Restores the farm's plants, in record order; runs once when the level starts.
  void load_crops_data();
  // Takes one of `plantstats` from the plant inventory and writes the plant inventory file.
  void reduce_plant_inventory_quantity(PlacingPlants& plantstats);

  // A plant that left the farm (harvest, death) gives its cell back.
  void free_cell(const CellPos& cell);
  // The cell of a point of the level's frame, by the tile grid's tile size.
  CellPos cell_at(engine::Vec2 point) const;
  // The plant standing on `cell`, not counting one already harvested; null for none.
  PlantsAbstract* plant_at(const CellPos& cell) const;

  std::string class_name() const override { return "PlantsPlacing"; }

 private:
  // A plant of `plantstats` on the standing point of `cell`, named after the cell; not yet added.
  std::unique_ptr<PlantsAbstract> create_plant(std::shared_ptr<PlacingPlants> plantstats,
                                               const CellPos& cell) const;
  // The two writes of a planting, inventory file first, then the save.
  void commit_planting(PlacingPlants& plantstats, const CellPos& cell, const PlantsAbstract& plant);
  void restore(const CropRecord& record);
};

}  // namespace game
