#include "MainMenu/FarmIdentifier.h"

namespace game {
namespace {

bool taken(const std::string& id, const nlohmann::json& save_data) {
  if (!save_data.is_object()) return false;
  for (const auto& [key, value] : save_data.items()) {
    if (key == "farms" && value.is_array()) {
      // GCC 12 takes the text of a new JSON value for an array of one (a false -Warray-bounds).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
      for (const auto& record : value)
        if (record.is_object() && record.contains("farm_id") && record["farm_id"] == id)
          return true;
#pragma GCC diagnostic pop
    } else if (value.is_object() && value.contains(id)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string new_farm_id(std::string_view device_id, std::int64_t milliseconds,
                        const nlohmann::json& save_data) {
  const std::string prefix = std::string(device_id) + "-";
  std::string id = prefix + std::to_string(milliseconds);
  while (taken(id, save_data)) id = prefix + std::to_string(++milliseconds);
  return id;
}

}  // namespace game
