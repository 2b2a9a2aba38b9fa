#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace game {

// A plant standing on the farm, its origin on the standing point of the cell that carries it.
// Every plant is a member of "PlantsGroup"; the block placer keeps away from it by the size of
// its sprite part `SpritePlants` (picture size times the sprite's scale). Growth, water and
// harvest are added by the plant behaviour.
class PlantsAbstract final : public engine::Node {
 public:
  static constexpr const char* group = "PlantsGroup";

  explicit PlantsAbstract(std::string name = "PlantsAbstract");

  // The plant's picture, a child named "SpritePlants"; owned by this node.
  engine::Sprite& SpritePlants() const { return *sprite_; }

  std::string class_name() const override { return "PlantsAbstract"; }

 private:
  engine::Sprite* sprite_;
};

}  // namespace game
