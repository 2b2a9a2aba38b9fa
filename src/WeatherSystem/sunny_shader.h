#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace game {

// A soft sunshine over the visible screen, lying there whatever the weather: a warm glow from
// the top and a few light rays from above the top left corner, drawn with blending, as bright as
// the level's day-night cycle says the day is (none by night). It takes the visible screen's size
// when it enters the tree. Its look is one picture, made again only when the daylight has changed
// by a step.
class sunny_shader final : public engine::Node {
 public:
  // Steps of daylight between 0 and 1 the picture is made for: finer than one step of alpha.
  static constexpr int daylight_steps = 100;

  sunny_shader();

  engine::Vec2 size() const { return size_; }

  void ready() override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "sunny_shader"; }

 private:
  // 0 at midnight to 1 at noon; 1 on a level without a day-night cycle.
  double daylight() const;
  // The sunshine at `step` of daylight_steps, `size_` large.
  std::shared_ptr<engine::Texture> make_picture(engine::Renderer& renderer, int step) const;

  engine::Vec2 size_;
  std::shared_ptr<engine::Texture> picture_;
  int picture_step_ = -1;
};

}  // namespace game
