#pragma once

#include <string>

#include "engine/core/Node.h"

namespace game {

// An animal on the farm. Every animal is a member of "AnimalGroup", through which the block
// placer keeps its distance from the animal's current position (the node's global position).
// Its needs, movement and board are added by the animal behaviour.
class AnimalAbstract final : public engine::Node {
 public:
  static constexpr const char* group = "AnimalGroup";

  explicit AnimalAbstract(std::string name = "AnimalAbstract");

  std::string class_name() const override { return "AnimalAbstract"; }
};

}  // namespace game
