#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "GameLevel/CellPos.h"

namespace game {

// The saved form of one feed lying on a farm, one object in the current farm's "feeds" list.
// Written with its six keys when the feed is put down and once more when it has landed; read
// back by the feed placer when the farm is entered.
struct FeedRecord {
  std::string id;
  // The cell that held the feed's position when it was saved.
  CellPos position;
  // Load path of the feed's definition; empty names none.
  std::string feedstats;
  // The feed's own feedtype, which decides who eats it.
  std::string type;
  // Seconds of the whole lifetime, counted from placed_time.
  double despawn_time = 0.0;
  // Unix seconds of the moment the feed was first put down.
  double placed_time = 0.0;

  nlohmann::json to_json() const;
  // The record a saved object holds: "type" missing reads as empty text. None, with `why`
  // telling the first fault, when another key is missing, a key holds a value of the wrong type,
  // a number is not finite, below 0 or beyond 1e11 (no Unix time a feed was put down at), or
  // the placing time is 0.
  static std::optional<FeedRecord> from_json(const nlohmann::json& saved,
                                             std::string* why = nullptr);
};

}  // namespace game
