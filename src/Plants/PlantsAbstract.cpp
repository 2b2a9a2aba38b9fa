#include "Plants/PlantsAbstract.h"

namespace game {

PlantsAbstract::PlantsAbstract(std::string name)
    : Node(std::move(name)), sprite_(&add<engine::Sprite>("SpritePlants")) {
  add_to_group(group);
}

}  // namespace game
