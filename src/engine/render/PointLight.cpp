/*
 * A scene light that hands the renderer its place, radius and colour, with its energy as the
 * alpha.
 */
#include "engine/render/PointLight.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

PointLight::PointLight(std::string name, Color color, float radius, float energy)
    : Node(std::move(name)), color_(color), radius_(radius) {
  set_energy(energy);
}

void PointLight::set_energy(float energy) { energy_ = std::clamp(energy, 0.0f, 1.0f); }

void PointLight::draw(Renderer& renderer) {
  if (!enabled_) return;
  // Energy 0.5 gives 127.5, which lround takes to 128.
  const auto strength = static_cast<std::uint8_t>(std::lround(255.0f * energy_));
  renderer.draw_light(global_position(), radius_, color_.with_alpha(strength));
}

}  // namespace engine
