#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "GameLevel/CellPos.h"

namespace game {

// One decoration of a farm as the save keeps it: written once when the decoration is set,
// removed when it is hammered away.
struct DecorationRecord {
  // The cell whose tile carries it; "position" in CellPos text.
  CellPos position;
  // Load path of its PlacingDecoration definition; empty when the definition has none.
  std::string statsdecorations;
  // The item's type ("Lights", "Fences", "Furnitures"); kept for reference, never read back.
  std::string type;

  bool operator==(const DecorationRecord&) const = default;

  // {"position": "(4, 16)", "statsdecorations": "...", "type": "..."}
  nlohmann::json to_json() const;
  // None, with `why` telling the fault, when the value is not an object or a key is missing or
  // not a text.
  static std::optional<DecorationRecord> from_json(const nlohmann::json& record,
                                                   std::string* why = nullptr);
};

}  // namespace game
