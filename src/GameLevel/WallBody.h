#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/physics/Body.h"

namespace game {

// The solid border of the farm level: one immovable body of four boxes `border_thickness`
// units thick (left, right and top walls and the ground), laid around the visible screen
// rectangle whose top-left corner is the origin. It is fitted once, when it enters the level,
// to the screen size of that moment; it needs a PhysicsWorld in the level.
class WallBody final : public engine::Node {
 public:
  static constexpr float border_thickness = 1.0f;

  WallBody();

  // The four shapes' corners in order: left wall, right wall, top wall, ground.
  static std::array<std::array<engine::Vec2, 4>, 4> shapes(engine::Vec2 screen_size);
  // The screen size the border was fitted to (zero before it entered the level).
  engine::Vec2 fitted_size() const { return fitted_size_; }
  const engine::Body& body() const { return body_; }
  // The room inside the border's inner faces (empty before it entered the level).
  engine::Rect inside() const;

  void ready() override;
  std::string class_name() const override { return "WallBody"; }

 private:
  engine::Body body_;
  engine::Vec2 fitted_size_;
};

}  // namespace game
