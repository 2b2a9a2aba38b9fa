/*
 * Builds a storm out of child nodes (bolts, a white flash, a sound player) that start hidden or
 * silent, then plays it through timed callbacks on the scene tree. The constructor fixes the bolt
 * shapes and the number of strikes; ready() makes the first strike at once and schedules the
 * second, if there is one. Each strike shows a bolt, and its callbacks start the flash and clear
 * both away. All the randomness comes from one shared source, so the order of the draws decides
 * the outcome.
 */
#include "WeatherSystem/lightning_thunder_storm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// Seconds from a strike's bolt to its flash, and from the flash to the bolt going.
constexpr double flash_after = 0.05;
constexpr double bolt_hidden_after = 0.1;
// Longer than the 0.05 + 0.1 = 0.15 s a strike lasts, so its bolt and flash are gone before the
// next one, even when the same bolt is picked twice.
constexpr double min_strike_gap = 0.3;
constexpr double max_strike_gap = 0.7;

}  // namespace

LightningBolt::LightningBolt(std::vector<engine::Vec2> points)
    : Node("LightningBolt"), points_(std::move(points)) {
  hide();
}

void LightningBolt::draw(engine::Renderer& renderer) {
  const engine::Vec2 origin = global_position();
  const engine::Color white{255, 255, 255, 255};
  // A faint wide glow under the white core, so the bolt lights the sky around it.
  for (std::size_t i = 1; i < points_.size(); ++i)
    renderer.draw_line(origin + points_[i - 1], origin + points_[i],
                       engine::Color{200, 215, 255, 70}, bolt_width * 3.0f);
  // A second pass, since in a single loop the glow of each segment would tint the core of the one
  // before it at their joint.
  for (std::size_t i = 1; i < points_.size(); ++i)
    renderer.draw_line(origin + points_[i - 1], origin + points_[i], white, bolt_width);
  // Round joints: the segments meet without notches.
  for (const engine::Vec2 p : points_) renderer.fill_circle(origin + p, bolt_width * 0.5f, white);
}

ScreenFlash::ScreenFlash() : Node("ScreenFlash") { hide(); }

void ScreenFlash::draw(engine::Renderer& renderer) {
  const engine::Vec2 at = global_position();
  // Clamped before scaling so the result fits a byte: 0.2 gives 51, and anything above 1 gives
  // 255.
  const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
  renderer.fill_rect({at.x, at.y, size.x, size.y}, engine::Color{255, 255, 255, alpha});
}

lightning_thunder_storm::lightning_thunder_storm(engine::Random& random)
    : Node("lightning_thunder_storm"), random_(random) {
  flash_ = &add<ScreenFlash>();
  flash_->size = {static_cast<float>(engine::Renderer::logical_width),
                  static_cast<float>(engine::Renderer::logical_height)};
  for (auto& bolt : bolts_) bolt = &add<LightningBolt>(make_bolt(random_));
  strike_count_ = static_cast<int>(random_.randi_range(1, 2));
  sound_ = &add<SoundPlayer>("ThunderSound", "SoundFX", false);
}

std::vector<engine::Vec2> lightning_thunder_storm::make_bolt(engine::Random& random) {
  const engine::Vec2 start{static_cast<float>(random.randf_range(300.0, 500.0)), 0.0f};
  const engine::Vec2 end{static_cast<float>(random.randf_range(300.0, 500.0)), 1600.0f};
  const auto n = static_cast<int>(random.randi_range(min_segments, max_segments));
  // Drawn once per bolt, so the whole bolt is equally rough.
  const double j = random.randf_range(min_offset, max_offset);
  // The unit direction times a segment's share of the length: the span over n.
  const engine::Vec2 step = (end - start) * static_cast<float>(1.0 / static_cast<double>(n));
  std::vector<engine::Vec2> points{start};
  points.reserve(static_cast<std::size_t>(n) + 1);
  // Adds the n - 1 inner points. With n = 5 and j = 30, the fourth may have drifted 120 pixels on
  // either axis; the last segment absorbs that.
  for (int i = 1; i < n; ++i) {
    engine::Vec2 p = points.back() + step;
    p.x += static_cast<float>(random.randf_range(-j, j));
    p.y += static_cast<float>(random.randf_range(-j, j));
    points.push_back(p);
  }
  points.push_back(end);
  return points;
}

void lightning_thunder_storm::ready() {
  if (started_) return;
  started_ = true;
  strike();
  double at = 0.0;
  for (int i = 1; i < strike_count_; ++i) {
    at += random_.randf_range(min_strike_gap, max_strike_gap);
    tree()->after(
        at, [this] { strike(); }, this);
  }
  sound_->SoundFX_Button_Menu_Play(sounds::loud_thunder, sound_db);
}

void lightning_thunder_storm::strike() {
  ++strikes_started_;
  LightningBolt* bolt =
      bolts_[static_cast<std::size_t>(random_.randi_range(0, bolt_variations - 1))];
  bolt->show();
  tree()->after(
      flash_after, [this] { start_flash(); }, this);
  tree()->after(
      flash_after + bolt_hidden_after, [bolt] { bolt->hide(); }, bolt);
}

void lightning_thunder_storm::start_flash() {
  flash_->opacity = flash_opacity;
  flash_->show();
  tree()->after(
      flash_duration,
      [this] {
        flash_->opacity = 0.0f;
        flash_->hide();
      },
      this);
}

}  // namespace game
