/*
 * Builds the level's border as one static body of four box polygons, sized to the renderer's
 * logical frame. Without a physics world ready() creates nothing and the fitted size stays zero,
 * which inside() answers with an empty rectangle.
 */
#include "GameLevel/WallBody.h"

#include "GameLevel/map_level.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

namespace game {

WallBody::WallBody() : Node("WallBody") {}

std::array<std::array<engine::Vec2, 4>, 4> WallBody::shapes(engine::Vec2 size) {
  const float w = size.x;
  const float h = size.y;
  const float t = border_thickness;
  // Neighbouring boxes overlap in a t by t square, so the border has no gap at its corners.
  return {{{{{0, 0}, {t, 0}, {t, h}, {0, h}}},
           {{{w - t, 0}, {w, 0}, {w, h}, {w - t, h}}},
           {{{0, 0}, {w, 0}, {w, t}, {0, t}}},
           {{{0, h - t}, {w, h - t}, {w, h}, {0, h}}}}};
}

engine::Rect WallBody::inside() const {
  if (fitted_size_.x <= 0.0f || fitted_size_.y <= 0.0f) return {};
  const float t = border_thickness;
  // With a thickness of 1, a 100 by 50 frame leaves {1, 1, 98, 48}.
  return {t, t, fitted_size_.x - 2.0f * t, fitted_size_.y - 2.0f * t};
}

void WallBody::ready() {
  engine::PhysicsWorld* world = map_level::world_of(*this);
  if (world == nullptr) return;
  // The renderer letterboxes every window to the logical frame, so the visible rectangle is
  // always the whole frame.
  fitted_size_ = {static_cast<float>(engine::Renderer::logical_width),
                  static_cast<float>(engine::Renderer::logical_height)};
  body_ = world->create_body({engine::BodyType::Static, {}, false, 1.0f, 0.0f, this});
  for (const auto& corners : shapes(fitted_size_))
    body_.add_polygon(std::vector<engine::Vec2>(corners.begin(), corners.end()));
}

}  // namespace game
