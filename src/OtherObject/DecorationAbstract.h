#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {
class AnimatedSprite;
class PointLight;
}  // namespace engine

namespace game {

class PlacingDecoration;

// A decoration standing on the farm (lamp post, fence or furniture), its origin on the standing
// point of its cell. It plays "ON" or "OFF" of its definition's animation set on
// `DecorationSprite` and switches its light by the local hour of the level's DayNightCycle:
// lit at the night hours, 18:00 to 05:59. Every decoration is a member of "DecorationGroup";
// the block placer keeps away from it by the size of the first frame of its animation set times
// `scale`. It saves nothing itself.
class DecorationAbstract final : public engine::Node {
 public:
  static constexpr const char* group = "DecorationGroup";
  static constexpr int night_from_hour = 18;
  static constexpr int night_until_hour = 6;

  explicit DecorationAbstract(std::string name = "DecorationAbstract");
  ~DecorationAbstract() override;

  // The definition it was made from; shared with the inventory and the registry. Set before the
  // decoration enters the level.
  std::shared_ptr<PlacingDecoration> statsdecorations;
  // Per axis.
  engine::Vec2 scale{1.0f, 1.0f};

  // Its parts, children it owns.
  engine::AnimatedSprite& DecorationSprite() const { return *sprite_; }
  engine::PointLight& light() const { return *light_; }

  static bool is_night_hour(int hour) { return hour >= night_from_hour || hour < night_until_hour; }
  // Lit ("ON", light shown and on) at a night hour, dark ("OFF", light hidden and off) otherwise.
  void _update_lamp_post_animation(int hour);
  bool is_lit() const { return lit_; }

  // The start step: the animation set, the subscription to the cycle's time_tick, the lamp for
  // the cycle's hour. Outside a farm level it does nothing.
  void ready() override;
  // "ON, light on" or "OFF, light off" once its lamp was set; empty before.
  std::string state_text() const override;
  std::string class_name() const override { return "DecorationAbstract"; }

 private:
  void place_light();

  engine::AnimatedSprite* sprite_;
  engine::PointLight* light_;
  engine::Connection time_tick_;
  bool lit_ = false;
  bool lamp_set_ = false;
};

}  // namespace game
