/*
 * Advances one motion that drives position, scale and opacity, and builds each frame's rectangle
 * from it.
 */
#include "GUI/FlyingPicture.h"

#include "engine/render/Renderer.h"

namespace game {

// The fade waits 0.45 s and then takes 0.15 s, so it ends together with the 0.6 s flight.
FlyingPicture::FlyingPicture(std::shared_ptr<engine::Texture> picture, engine::Rect from,
                             engine::Vec2 to)
    : engine::Node("FlyingPicture"),
      picture_(std::move(picture)),
      size_(from.size()),
      motion_{
          .position = {from.center(), to, seconds, engine::Ease::InOutQuad},
          .scale = {1.0f, 0.45f, seconds, engine::Ease::InQuad},
          .opacity = {1.0f, 0.0f, seconds * 0.25, engine::Ease::InQuad, seconds * 0.75},
      } {}

void FlyingPicture::process(double dt) {
  motion_.advance(dt);
  if (motion_.finished()) queue_free();
}

// Scaling keeps the centre on the path: a picture 100 units wide ends 45 wide, centred on the
// target.
std::optional<engine::Rect> FlyingPicture::screen_rect() const {
  const engine::Vec2 c = motion_.position.value();
  const engine::Vec2 s = size_ * motion_.scale.value();
  return engine::Rect{c.x - s.x * 0.5f, c.y - s.y * 0.5f, s.x, s.y};
}

void FlyingPicture::draw(engine::Renderer& renderer) {
  const float opacity = motion_.opacity.value();
  // Without a picture nothing is drawn, yet the node still runs its time and frees itself.
  if (!picture_ || opacity <= 0.0f) return;
  renderer.draw_texture(*picture_, *screen_rect(), std::nullopt, false,
                        engine::Color{255, 255, 255, static_cast<std::uint8_t>(255.0f * opacity)});
}

}  // namespace game
