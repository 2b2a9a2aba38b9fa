#include "GUI/FloatingText.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace game {

FloatingText::FloatingText(std::string text, engine::Vec2 at, engine::Color color)
    : engine::Node("FloatingText"),
      text_(std::move(text)),
      color_(color),
      motion_{
          .position = {at, at - engine::Vec2{0.0f, rise}, seconds, engine::Ease::OutQuad},
          .scale = {0.7f, 1.0f, seconds * 0.2, engine::Ease::OutBack},
          // Readable for most of its second, then gone quickly.
          .opacity = {1.0f, 0.0f, seconds * 0.35, engine::Ease::InQuad, seconds * 0.65},
      } {}

void FloatingText::process(double dt) {
  motion_.advance(dt);
  if (motion_.finished()) queue_free();
}

void FloatingText::draw(engine::Renderer& renderer) {
  const float opacity = motion_.opacity.value();
  if (opacity <= 0.0f) return;
  // The size pops through the font size, rounded, so the text cache sees few sizes.
  const int size = std::max(8, static_cast<int>(font_size * motion_.scale.value() + 0.5f));
  const engine::Vec2 m = renderer.measure_text(text_, size, true);
  const engine::Vec2 c = motion_.position.value();
  const auto alpha = static_cast<std::uint8_t>(255.0f * opacity);
  // Kept whole on the screen, also when it starts at its edge.
  constexpr float edge = 6.0f;
  const float x = std::clamp(c.x - m.x * 0.5f, edge,
                             std::max(edge, engine::Renderer::logical_width - edge - m.x));
  const engine::Vec2 at{x, c.y - m.y * 0.5f};
  // A dark rim, so it reads over the sky, the ground and a light board alike.
  const engine::Color rim = engine::Color::rgb(0x2b1d14, alpha);
  for (const engine::Vec2 d : {engine::Vec2{-outline, 0.0f}, engine::Vec2{outline, 0.0f},
                               engine::Vec2{0.0f, -outline}, engine::Vec2{0.0f, outline},
                               engine::Vec2{-outline, -outline}, engine::Vec2{outline, -outline},
                               engine::Vec2{-outline, outline}, engine::Vec2{outline, outline}})
    renderer.draw_text(text_, at + d, size, rim, true);
  renderer.draw_text(text_, at, size, color_.with_alpha(alpha), true);
}

}  // namespace game
