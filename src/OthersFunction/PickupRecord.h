#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace game {

// The saved form of one pickup lying on a farm (a harvested crop, a produce), one object in the
// current farm's "pickups" list: written as it drops, again where it comes to rest, removed as
// the player collects it; read back when the farm is entered.
struct PickupRecord {
  static constexpr const char* crop = "crop";
  static constexpr const char* produce = "produce";

  std::string id;
  // crop or produce.
  std::string kind;
  // Load path of the pickup's definition.
  std::string item;
  // Grams of a crop, pieces of a produce.
  std::int64_t amount = 0;
  // The centre of its picture where it lies, in the level's frame.
  engine::Vec2 position;

  nlohmann::json to_json() const;
  // None when a key is missing or of the wrong type, a number is out of range or "kind" is
  // neither; `why`, when given, then says what is wrong.
  static std::optional<PickupRecord> from_json(const nlohmann::json& saved,
                                               std::string* why = nullptr);
};

}  // namespace game
