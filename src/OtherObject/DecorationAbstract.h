#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace game {

class PlacingDecoration;

// A decoration standing on the farm, its origin on the standing point of its cell. Every
// decoration is a member of "DecorationGroup"; the block placer keeps away from it by the size
// of the first frame of its definition's animation set times `scale`. Lights and the rest of
// its behaviour are added by the decoration behaviour.
class DecorationAbstract final : public engine::Node {
 public:
  static constexpr const char* group = "DecorationGroup";

  explicit DecorationAbstract(std::string name = "DecorationAbstract");

  // The definition it was made from; shared with the inventory and the registry.
  std::shared_ptr<PlacingDecoration> statsdecorations;
  // Per axis.
  engine::Vec2 scale{1.0f, 1.0f};

  std::string class_name() const override { return "DecorationAbstract"; }
};

}  // namespace game
