#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

// A new farm identifier: the device id, "-", then the milliseconds since the program started,
// counted on until the identifier is free, that is, neither the "farm_id" of a FarmRecord of
// `save_data` nor a key of any of its per-farm lists (a deleted farm's lists stay behind, and a
// new farm must not inherit them).
std::string new_farm_id(std::string_view device_id, std::int64_t milliseconds,
                        const nlohmann::json& save_data);

}  // namespace game
