#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Colours over positions 0 to 1, blended linearly between neighbouring stops. Before the first
// stop it is the first colour, after the last the last colour.
class Gradient final {
 public:
  struct Stop {
    float offset = 0.0f;
    Color color;
  };

  Gradient() = default;
  // `stops` in rising order of offset, each within 0..1; at least one.
  explicit Gradient(std::vector<Stop> stops);

  // Reads "0:#101a3c 0.5:#f08a50 1:#ffffff": stops separated by blanks, each an offset from 0
  // to 1, a colon and a colour "#RRGGBB" or "#RRGGBBAA", offsets rising (equal ones make a hard
  // edge). None, with `error` set to one line, for anything else or no stop at all.
  static std::optional<Gradient> parse(std::string_view text, std::string& error);

  // The colour at `position`, clamped to 0..1. White for a gradient without stops.
  Color sample(float position) const;
  const std::vector<Stop>& stops() const { return stops_; }

 private:
  std::vector<Stop> stops_;
};

// "#RRGGBB", or "#RRGGBBAA" when not opaque.
std::string color_text(Color c);

}  // namespace engine
