#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "GameLevel/CellPos.h"

namespace game {

// The saved form of one animal, one object in the current farm's "animals" list. Written with
// every key; read back by the animal placer when the farm is entered.
struct AnimalRecord {
  std::string id;
  // The cell that held the animal's position when it was saved.
  CellPos position;
  // Load path of the animal's definition.
  std::string animalstats;
  // The definition's name; written for reference, never read back.
  std::string name;
  double happiness = 0.0;
  double hunger = 0.0;
  std::int64_t day_age = 0;
  // Unix seconds.
  double last_age_update_time = 0.0;
  double last_production_time = 0.0;
  // Worked out again when restoring; never read back.
  bool is_production_enabled = false;
  double production_interval = 0.0;
  double SECONDS_IN_A_DAY = 0.0;
  // The time of the save; a record without them is restored with no time away.
  std::optional<double> last_hunger_update_time;
  std::optional<double> last_happiness_update_time;
  // A record without them restores an animal that may be petted at once.
  std::optional<std::int64_t> petting_clicks;
  std::optional<double> last_petting_time;

  nlohmann::json to_json() const;
  // The record a saved object holds; none, with `why` telling the first fault, when a key
  // restoring needs is missing, a key has a value of the wrong type, or a number is not finite
  // (or, for SECONDS_IN_A_DAY, not above 0). Whole numbers are cut toward zero and kept within
  // +-1e15.
  static std::optional<AnimalRecord> from_json(const nlohmann::json& saved,
                                               std::string* why = nullptr);
};

}  // namespace game
