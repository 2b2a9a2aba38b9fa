/*
 * Draws a single scaled picture at a node's position, or a row of repeats that scrolls with time.
 * Both kinds of node share their texture and draw nothing without one.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture)
    : Node(std::move(name)), texture_(std::move(texture)) {}

Vec2 Sprite::draw_size() const {
  if (!texture_) return {};
  return {static_cast<float>(texture_->width()) * scale_,
          static_cast<float>(texture_->height()) * scale_};
}

std::optional<Rect> Sprite::screen_rect() const {
  if (!texture_) return std::nullopt;
  const Vec2 s = draw_size();
  const Vec2 p = global_position();
  // The rectangle is the unrotated one; draw() passes the rotation separately. A 100 x 40 picture
  // at scale 2, centred on (300, 200), gives (200, 160, 200, 80).
  return centered_ ? Rect{p.x - s.x * 0.5f, p.y - s.y * 0.5f, s.x, s.y} : Rect{p.x, p.y, s.x, s.y};
}

void Sprite::draw(Renderer& renderer) {
  if (auto r = screen_rect())
    renderer.draw_texture(*texture_, *r, std::nullopt, flip_h_, modulate_, rotation_);
}

RepeatingLayer::RepeatingLayer(std::string name, std::shared_ptr<Texture> texture, float speed,
                               float scale)
    : Node(std::move(name)), texture_(std::move(texture)), speed_(speed), scale_(scale) {}

void RepeatingLayer::set_parallax(const Camera* camera, float follow) {
  camera_ = camera;
  follow_ = follow;
}

std::optional<View> RepeatingLayer::view() const {
  const Camera* camera = camera_.get();
  // Without a camera the layer gives no view of its own.
  return camera != nullptr ? camera->parallax(follow_) : std::nullopt;
}

void RepeatingLayer::process(double dt) {
  offset_ -= speed_ * static_cast<float>(dt);
  if (texture_) {
    // Keep the offset small so float precision never degrades over a long session.
    const float w = static_cast<float>(texture_->width()) * scale_;
    // fmod keeps the sign and drops whole picture widths, which leaves the repeated pattern in
    // place: -130 with a width of 100 becomes -30. The guard matters because fmod by zero gives
    // NaN, which would stay in offset_.
    if (w > 0.0f) offset_ = std::fmod(offset_, w);
  }
}

void RepeatingLayer::draw(Renderer& renderer) {
  if (!texture_) return;
  const Vec2 p = global_position();
  renderer.draw_texture_tiled_h(*texture_, p.x + offset_, p.y, scale_);
}

}  // namespace engine
