#include "WeatherSystem/windy_line_effect.h"

#include <cmath>
#include <numbers>

#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr double line_life = 2.4;
// Each line is a streak this long behind its head, drawn in this many pieces.
constexpr float line_length = 120.0f;
constexpr int line_pieces = 8;

}  // namespace

windy_line_effect::windy_line_effect(std::uint64_t seed) : Node("windy_line_effect") {
  const auto height = static_cast<float>(engine::Renderer::logical_height);
  lines_ = &add<engine::ParticleEmitter>(
      "WindLines",
      engine::ParticleSettings{.rate = 7.0,
                               .lifetime = line_life,
                               .angle_degrees = 2.0f,
                               .spread_degrees = 6.0f,
                               .speed = 430.0f,
                               .speed_jitter = 0.25f,
                               .gravity = {40.0f, 0.0f},
                               .emission_box = {0.0f, height * 0.85f},
                               .fade = false,
                               .size = 2.0f,
                               .color = engine::Color{255, 255, 255, 255},
                               .max_particles = 32},
      seed);
  // Born left of the screen over most of its height; this node draws them as lines.
  lines_->set_position({-line_length, height * 0.45f});
  lines_->hide();
  sound_ = &add<SoundPlayer>("WindSound", "BackgroundFX", true);
}

void windy_line_effect::ready() {
  if (sound_->current_sound() != sounds::windy_cold || !sound_->is_playing())
    sound_->SoundFX_Button_Menu_Play(sounds::windy_cold, sound_db);
}

void windy_line_effect::draw(engine::Renderer& renderer) {
  for (const auto& p : lines_->particles()) {
    const double t = p.age / line_life;
    // In and out softly: a gust, not a blink.
    const auto alpha = static_cast<std::uint8_t>(std::lround(std::sin(std::numbers::pi * t) * 170));
    const engine::Color c{255, 255, 255, alpha};
    const auto phase = static_cast<float>(p.age * 5.0 + p.position.y * 0.05);
    engine::Vec2 last = p.position;
    for (int i = 1; i <= line_pieces; ++i) {
      const float k = static_cast<float>(i) / line_pieces;
      // The tail curls: the wave grows away from the head.
      const engine::Vec2 next{p.position.x - line_length * k,
                              p.position.y + std::sin(phase + k * 4.0f) * 7.0f * k};
      renderer.draw_line(last, next, c, 3.0f * (1.0f - 0.6f * k));
      last = next;
    }
  }
}

}  // namespace game
