#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace game {

// One picture of the selection wheel, cut from an atlas (a picture and a region of it), and the
// name that chooses its action ("Exit", "Inventory", "Shop", "Setting"; others do nothing).
struct WheelOption {
  std::shared_ptr<engine::Texture> atlas;
  // The region in the atlas's pixels; empty: the whole picture.
  engine::Rect region;
  std::string name;
};

}  // namespace game
