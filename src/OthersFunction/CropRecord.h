#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "GameLevel/CellPos.h"

namespace game {

// One plant as the save store keeps it, in the current farm's list "crops", matched on
// "position". Written whole when the plant is planted and at each watering; read back when the
// farm is entered.
struct CropRecord {
  // The cell whose tile carries the plant.
  CellPos position;
  // Load path of the seed's definition; empty when it has none.
  std::string statsplants;
  double hydration = 0.0;
  bool is_dry = false;
  bool is_dead = false;
  // The growth stage number, 0 to 5.
  int current_stage = 0;
  // Wall-clock Unix seconds, with fractions.
  double planting_time = 0.0;
  double last_hydration_time = 0.0;
  // The seed's type; restoring does not read it.
  std::string type;

  // A plant holds no more water than a full watering gives.
  static constexpr double most_hydration = 100.0;

  bool operator==(const CropRecord&) const = default;

  // The nine keys.
  nlohmann::json to_json() const;
  // None, with `why` telling the first fault, when the value is not an object, a key that
  // restoring reads is missing or holds a value of another type (a number that is not finite
  // counts as one), the hydration is not from 0 to 100, a time is not a Unix time from 1970 on,
  // or the stage is not a whole number from 0 to 5. "type" is read when it is a text and is ""
  // otherwise.
  static std::optional<CropRecord> from_json(const nlohmann::json& record,
                                             std::string* why = nullptr);
};

}  // namespace game
