#include "WeatherSystem/RainDrop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "Plants/PlantsAbstract.h"
#include "WeatherSystem/RainDropSplash.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace game {

RainDrop::RainDrop(engine::Random& random)
    : Node("RainDrop"), scale_(random.randf_range(min_scale, max_scale)) {}

std::optional<float> RainDrop::tiles_met() const {
  // A tile map's solid bodies cover exactly its solid cells, so the map answers the overlap
  // without a trip through the physics world.
  const engine::Vec2 at = global_position();
  const auto half_w = static_cast<float>(width * scale_ * 0.5);
  const auto half_h = static_cast<float>(length * scale_ * 0.5);
  for (engine::Node* n : tree()->group(map_level::tile_map_group)) {
    const auto* map = dynamic_cast<const engine::TileMap*>(n);
    if (map == nullptr) continue;
    const engine::Cell from = map->cell_at({at.x - half_w, at.y - half_h});
    // Just inside the far edges: a box that ends on a cell border does not reach the next cell.
    const engine::Cell to = map->cell_at({at.x + half_w - 0.001f, at.y + half_h - 0.001f});
    for (int y = from.y; y <= to.y; ++y)
      for (int x = from.x; x <= to.x; ++x)
        if (map->is_solid({x, y})) return std::max(map->standing_point({x, y}).y, at.y - half_h);
  }
  return std::nullopt;
}

void RainDrop::physics_process(double dt) {
  set_position(position() + engine::Vec2{0.0f, static_cast<float>(fall_speed * dt)});
  if (global_position().y > static_cast<float>(engine::Renderer::logical_height)) {
    queue_free();
    return;
  }
  const std::optional<float> met = tiles_met();
  if (met && !over_tiles_) splash(*met);
  over_tiles_ = met.has_value();
}

void RainDrop::splash(float surface_y) {
  ++splashes_;
  const engine::Vec2 at = global_position();
  if (parent() != nullptr) {
    // Placed before it enters: it bursts as it enters, where the drop meets the tile's top.
    auto burst = std::make_unique<RainDropSplash>(Game::of(*this).weather_random().randi());
    burst->set_position(engine::Vec2{at.x, surface_y} - parent()->global_position());
    parent()->add_child(std::move(burst));
  }
  // One write each save_delay at most, however many plants a storm waters: a write costs the
  // whole save, and two hundred thirsty plants are watered many times a second. Each plant's
  // record holds its last watering; the write takes them all at once.
  Saveloadmanager::Coalesced soon(Game::of(*this).saveloadmanager(), *tree(), save_delay);
  // A copy: watering writes records, and nothing it calls may change the list under the loop.
  const std::vector<engine::Node*> plants = tree()->group(PlantsAbstract::group);
  for (engine::Node* n : plants) {
    auto* plant = dynamic_cast<PlantsAbstract*>(n);
    if (plant == nullptr) continue;
    const engine::Vec2 d = plant->global_position() - at;
    if (std::hypot(static_cast<double>(d.x), static_cast<double>(d.y)) <= watering_radius)
      plant->water_by_rain(watering_amount);
  }
}

void RainDrop::draw(engine::Renderer& renderer) {
  const engine::Vec2 at = global_position();
  const auto half = static_cast<float>(length * scale_ * 0.5);
  const auto w = static_cast<float>(width * scale_);
  // A blue-grey streak with a paler head: it reads on the white clouds and on the blue sky.
  renderer.draw_line({at.x, at.y - half}, {at.x, at.y + half}, engine::Color{120, 150, 190, 170},
                     w);
  renderer.draw_line({at.x, at.y + half * 0.4f}, {at.x, at.y + half},
                     engine::Color{215, 232, 252, 235}, w);
}

}  // namespace game
