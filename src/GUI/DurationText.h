#pragma once

#include <string>

namespace game {

// A span of wall-clock seconds as a player reads it: "45 s", "12 min", "1 h 30 min", "12 h",
// "2 days"; minutes and hours rounded to the nearest.
std::string duration_text(double seconds);

}  // namespace game
