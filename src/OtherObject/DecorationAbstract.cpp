#include "OtherObject/DecorationAbstract.h"

#include "CustomResourceScripts/PlacingDecoration.h"
#include "Game.h"
#include "GameLevel/DayNightCycle.h"
#include "GameLevel/map_level.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/PointLight.h"

namespace game {
namespace {

// A warm lamp light; a lamp post's reaches further than the small lights of a fence or bench.
constexpr engine::Color light_color = engine::Color::rgb(0xffb057);
constexpr float lamp_reach = 88.0f;
constexpr float small_light_reach = 48.0f;
constexpr float lamp_energy = 0.7f;
constexpr float small_light_energy = 0.5f;

}  // namespace

DecorationAbstract::DecorationAbstract(std::string name) : Node(std::move(name)) {
  add_to_group(group);
  sprite_ = &add<engine::AnimatedSprite>("DecorationSprite");
  light_ = &add<engine::PointLight>("DecorationLight", light_color, lamp_reach, lamp_energy);
  light_->set_enabled(false);
  light_->hide();
}

DecorationAbstract::~DecorationAbstract() = default;

void DecorationAbstract::ready() {
  FarmLevelContext* level = map_level::find_context(*this);
  if (level == nullptr) return;
  Game& game = Game::of(*this);
  if (statsdecorations && !statsdecorations->AnimatedSpriteIcon.empty()) {
    sprite_->set_sprite_frames(game.sprite_frames().get(statsdecorations->AnimatedSpriteIcon),
                               game.renderer());
    sprite_->set_scale(scale.x);
  }
  place_light();
  DayNightCycle* cycle = level->day_night_cycle.get();
  if (cycle == nullptr) {
    // A level built without its cycle: the lamp keeps the state of hour 0.
    game.console().print("time_tick signal not found in DayNightCycle system.");
    _update_lamp_post_animation(0);
    return;
  }
  time_tick_ = cycle->time_tick.connect(
      [this](int /*day*/, int hour, int /*minutes*/) { _update_lamp_post_animation(hour); });
  _update_lamp_post_animation(cycle->current_hour());
}

void DecorationAbstract::place_light() {
  // The picture stands on the origin; the light sits in its upper part, where the lamp is.
  const auto picture = sprite_->frame_texture();
  const float height = picture ? static_cast<float>(picture->height()) * scale.y : 0.0f;
  sprite_->set_position({0.0f, -height / 2.0f});
  const bool lamp = statsdecorations && statsdecorations->type == "Lights";
  light_->set_radius(lamp ? lamp_reach : small_light_reach);
  light_->set_energy(lamp ? lamp_energy : small_light_energy);
  light_->set_position({0.0f, -height * (lamp ? 0.85f : 0.6f)});
}

void DecorationAbstract::_update_lamp_post_animation(int hour) {
  lit_ = is_night_hour(hour);
  lamp_set_ = true;
  sprite_->play(lit_ ? "ON" : "OFF");
  light_->set_visible(lit_);
  light_->set_enabled(lit_);
}

std::string DecorationAbstract::state_text() const {
  if (!lamp_set_) return {};
  return lit_ ? "ON, light on" : "OFF, light off";
}

}  // namespace game
