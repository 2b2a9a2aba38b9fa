#include "WeatherSystem/sunny_shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "GameLevel/DayNightCycle.h"
#include "GameLevel/map_level.h"

namespace game {
namespace {

// Each ray: its direction from the sun (radians below the +x axis), half its width there, how
// fast it breathes and its phase.
struct Ray {
  float angle;
  float half_width;
  float speed;
  float phase;
};
constexpr std::array<Ray, 5> rays{{
    {0.55f, 0.035f, 0.45f, 0.0f},
    {0.78f, 0.05f, 0.31f, 1.7f},
    {0.98f, 0.03f, 0.52f, 3.1f},
    {1.18f, 0.045f, 0.37f, 4.4f},
    {1.38f, 0.03f, 0.41f, 5.6f},
}};
constexpr engine::Color warm{255, 238, 180, 0};

engine::Color with_alpha(engine::Color c, double a) {
  c.a = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 255.0)));
  return c;
}

}  // namespace

sunny_shader::sunny_shader() : Node("sunny_shader") {}

void sunny_shader::ready() {
  size_ = {static_cast<float>(engine::Renderer::logical_width),
           static_cast<float>(engine::Renderer::logical_height)};
}

void sunny_shader::process(double dt) { time_ += dt; }

double sunny_shader::daylight() const {
  const FarmLevelContext* parts = map_level::find_context(*this);
  if (parts == nullptr || !parts->day_night_cycle) return 1.0;
  // 0 at midnight, 1 at noon: the same curve the tint follows.
  return (1.0 - std::cos(parts->day_night_cycle().time())) * 0.5;
}

void sunny_shader::draw(engine::Renderer& renderer) {
  // No sunshine by night; a dim one at dawn and dusk.
  const double light = daylight();
  if (light < 0.05) return;
  const engine::Vec2 at = global_position();
  shapes_.clear();
  // The glow: warm at the top, gone by a third of the way down.
  const engine::Vec2 tl = at;
  const engine::Vec2 tr{at.x + size_.x, at.y};
  const engine::Vec2 bl{at.x, at.y + size_.y * 0.35f};
  const engine::Vec2 br{at.x + size_.x, at.y + size_.y * 0.35f};
  const double glow = (34.0 + 8.0 * std::sin(time_ * 0.4)) * light;
  const engine::Color top = with_alpha(warm, glow);
  const engine::Color clear = with_alpha(warm, 0.0);
  shapes_.insert(shapes_.end(),
                 {{tl, top}, {tr, top}, {br, clear}, {tl, top}, {br, clear}, {bl, clear}});
  // The rays, from a sun just off the top left corner, fading along their length.
  const engine::Vec2 sun{at.x - 60.0f, at.y - 90.0f};
  const float reach = std::hypot(size_.x, size_.y) * 0.9f;
  for (const Ray& r : rays) {
    const double breathe = 0.5 + 0.5 * std::sin(time_ * r.speed + r.phase);
    const engine::Color root = with_alpha(warm, (18.0 + 26.0 * breathe) * light);
    const float sway = 0.02f * static_cast<float>(std::sin(time_ * 0.2 + r.phase));
    const float a0 = r.angle + sway - r.half_width;
    const float a1 = r.angle + sway + r.half_width;
    const engine::Vec2 e0{sun.x + std::cos(a0) * reach, sun.y + std::sin(a0) * reach};
    const engine::Vec2 e1{sun.x + std::cos(a1) * reach, sun.y + std::sin(a1) * reach};
    shapes_.insert(shapes_.end(), {{sun, root}, {e0, clear}, {e1, clear}});
  }
  renderer.fill_triangles(shapes_);
}

}  // namespace game
