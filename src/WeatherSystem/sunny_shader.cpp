#include "WeatherSystem/sunny_shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "GameLevel/DayNightCycle.h"
#include "GameLevel/map_level.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// Each ray: its direction from the sun (radians below the +x axis), half its width there, and
// its strength at the sun (0 to 1), fading to nothing along its length.
struct Ray {
  float angle;
  float half_width;
  float strength;
};
constexpr std::array<Ray, 5> rays{{
    {0.55f, 0.035f, 0.12f},
    {0.78f, 0.05f, 0.15f},
    {0.98f, 0.03f, 0.10f},
    {1.18f, 0.045f, 0.13f},
    {1.38f, 0.03f, 0.11f},
}};
// The glow's strength at the top, gone by `glow_depth` of the height.
constexpr float glow_strength = 0.133f;
constexpr float glow_depth = 0.35f;
constexpr engine::Color warm{255, 238, 180, 0};

}  // namespace

sunny_shader::sunny_shader() : Node("sunny_shader") {}

void sunny_shader::ready() {
  size_ = {static_cast<float>(engine::Renderer::logical_width),
           static_cast<float>(engine::Renderer::logical_height)};
}

double sunny_shader::daylight() const {
  const FarmLevelContext* parts = map_level::find_context(*this);
  if (parts == nullptr || !parts->day_night_cycle) return 1.0;
  // 0 at midnight, 1 at noon: the same curve the tint follows.
  return (1.0 - std::cos(parts->day_night_cycle().time())) * 0.5;
}

std::shared_ptr<engine::Texture> sunny_shader::make_picture(engine::Renderer& renderer,
                                                            int step) const {
  const int w = static_cast<int>(size_.x);
  const int h = static_cast<int>(size_.y);
  const float light = static_cast<float>(step) / daylight_steps;
  // The rays, from a sun just off the top left corner, as far as most of the diagonal.
  const engine::Vec2 sun{-60.0f, -90.0f};
  const float reach = std::hypot(size_.x, size_.y) * 0.9f;
  std::vector<engine::Color> pixels(static_cast<std::size_t>(w) * h, warm);
  // Cover (0 to 1) of each pixel of a row, shapes laid one over the other.
  std::vector<float> cover(static_cast<std::size_t>(w));
  for (int y = 0; y < h; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    std::fill(cover.begin(), cover.end(),
              std::max(0.0f, glow_strength * (1.0f - py / (size_.y * glow_depth))));
    for (const Ray& r : rays) {
      // The wedge between its two edges crosses the row from x_far to x_near; along its middle
      // it fades with the distance from the sun.
      const float dy = py - sun.y;
      const float x_from = sun.x + dy / std::tan(r.angle + r.half_width);
      const float x_to = sun.x + dy / std::tan(r.angle - r.half_width);
      const float along_x = std::cos(r.angle) / (reach * std::cos(r.half_width));
      const float along_y = std::sin(r.angle) / (reach * std::cos(r.half_width));
      const int first = std::max(0, static_cast<int>(std::ceil(x_from - 0.5f)));
      const int end = std::min(w, static_cast<int>(std::ceil(x_to - 0.5f)));
      for (int x = first; x < end; ++x) {
        const float along = (static_cast<float>(x) + 0.5f - sun.x) * along_x + dy * along_y;
        if (along >= 1.0f) continue;
        float& c = cover[static_cast<std::size_t>(x)];
        c += r.strength * (1.0f - along) * (1.0f - c);
      }
    }
    engine::Color* row = &pixels[static_cast<std::size_t>(y) * w];
    // Rounded half up as lround does for these (never negative) values, without its call a pixel.
    for (int x = 0; x < w; ++x) {
      const float v = cover[static_cast<std::size_t>(x)] * light * 255.0f;
      const int whole = static_cast<int>(v);
      row[x].a = static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
    }
  }
  return renderer.texture_from_pixels(w, h, pixels);
}

void sunny_shader::draw(engine::Renderer& renderer) {
  // No sunshine by night; a dim one at dawn and dusk.
  const double light = daylight();
  if (light < 0.05) return;
  const int step = static_cast<int>(std::lround(light * daylight_steps));
  if (step != picture_step_) {
    picture_ = make_picture(renderer, step);
    picture_step_ = step;
  }
  if (!picture_) return;
  const engine::Vec2 at = global_position();
  renderer.draw_texture(*picture_, {at.x, at.y, size_.x, size_.y});
}

}  // namespace game
