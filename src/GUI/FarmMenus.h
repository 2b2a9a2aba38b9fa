#pragma once

#include "GameLevel/FarmLevelContext.h"
#include "engine/core/Node.h"

namespace game {

// Puts the farm level's menus on a level that already holds the selection layer: the shop
// layer, the in-game settings layer, and the navigation and option boards inside the selection
// layer. Called once, while the level is being built; the level owns everything it adds, and
// `parts` learns where each part is.
class FarmMenus final {
 public:
  static void build(engine::Node& level, FarmLevelContext& parts);
};

}  // namespace game
