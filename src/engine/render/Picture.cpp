#include "engine/render/Picture.h"

namespace engine {

bool all_covered(const std::vector<std::uint8_t>& rgba) {
  // No early exit: the loop stays simple enough for the compiler to run it in vector lanes.
  std::uint8_t all = 255;
  for (std::size_t i = 3; i < rgba.size(); i += 4) all &= rgba[i];
  return all == 255;
}

}  // namespace engine
