#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

// A collected thing on its way into the inventory: its picture flies from where it lay to the
// floating button, shrinking and fading at the end, then frees itself. It takes no input.
class FlyingPicture final : public engine::Node {
 public:
  static constexpr double seconds = 0.6;

  // `from`: where the picture shows at the start; `to`: the point it flies to (frame units).
  FlyingPicture(std::shared_ptr<engine::Texture> picture, engine::Rect from, engine::Vec2 to);

  void process(double dt) override;
  void draw(engine::Renderer& renderer) override;
  std::optional<engine::Rect> screen_rect() const override;
  std::string class_name() const override { return "FlyingPicture"; }

 private:
  std::shared_ptr<engine::Texture> picture_;
  engine::Vec2 size_;
  engine::Motion motion_;
};

}  // namespace game
