#pragma once

#include <nlohmann/json.hpp>

#include "GameLevel/CellPos.h"
#include "OthersFunction/CropRecord.h"

namespace bench {

// A pumpkin on `cell` as the plant placer writes it, planted and last watered at `planted`
// (Unix seconds). Pumpkins take hours a stage, so none matures while a benchmark measures.
inline nlohmann::json pumpkin(game::CellPos cell, double planted, double hydration = 100.0,
                              int stage = 0) {
  return game::CropRecord{.position = cell,
                          .statsplants = "Catalog/Plants/PumpkinSeed.json",
                          .hydration = hydration,
                          .current_stage = stage,
                          .planting_time = planted,
                          .last_hydration_time = planted,
                          .type = "Vegetables"}
      .to_json();
}

}  // namespace bench
