#pragma once

#include "GameLevel/FarmLevelContext.h"
#include "engine/core/Node.h"

namespace game {

// Puts the farm level's interface on a level: the inventory layer, the pickup message layer, the
// top bar with the farm's name and balance, the selection layer with its wheel, the menus
// (FarmMenus: shop, settings, the selection layer's boards), the floating button, the item
// router, the away board and the guided first loop. Called once, while the level is being
// built; the level owns everything it adds, and `parts` learns where each part is.
class FarmInterface final {
 public:
  static void build(engine::Node& level, FarmLevelContext& parts);
};

}  // namespace game
