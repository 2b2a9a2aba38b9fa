#pragma once

#include <string>
#include <vector>

#include "GameLevel/CellPos.h"
#include "engine/core/Node.h"

namespace game {

// The plant placer of the level, found by the name "PlantsPlacing". It keeps the cells that
// carry a plant, which the pickaxe must leave alone; planting, removing and restoring plants
// are added with the plant placement.
class PlantsPlacing final : public engine::Node {
 public:
  PlantsPlacing() : Node("PlantsPlacing") {}

  // The cells that carry a plant, for this visit.
  std::vector<CellPos> occupied_cells;

  std::string class_name() const override { return "PlantsPlacing"; }
};

}  // namespace game
