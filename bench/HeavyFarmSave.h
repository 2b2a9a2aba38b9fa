#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace bench {

// The heaviest farm the game has parts for, on Nature Field: mud on rows 10 to 29 (400 cells),
// a pumpkin on each cell of the top ten rows (hours a stage, well watered: none matures or dies
// while measured), 100 lamp posts and fences on the next five rows, 50 animals over the plants
// that drop onto them as the farm opens, and 20 bales and bags of feed that last for hours on the
// ground under the mud, out of the animals' reach (they would eat them). `now`: Unix seconds of the
// records' times.
constexpr const char* heavy_farm_level = "GameLevel/Levels/NatureField.tmj";
void add_heavy_farm(nlohmann::json& save_data, const std::string& farm, double now);

}  // namespace bench
