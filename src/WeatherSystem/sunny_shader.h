#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace game {

// A soft sunshine over the visible screen, lying there whatever the weather: a warm glow from
// the top and a few slow light rays from above the top left corner, drawn with blending, as
// bright as the level's day-night cycle says the day is (none by night). It takes the visible
// screen's size when it enters the tree.
class sunny_shader final : public engine::Node {
 public:
  sunny_shader();

  engine::Vec2 size() const { return size_; }

  void ready() override;
  void process(double dt) override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "sunny_shader"; }

 private:
  // 0 at midnight to 1 at noon; 1 on a level without a day-night cycle.
  double daylight() const;

  engine::Vec2 size_;
  double time_ = 0.0;
  // Reused by draw() from frame to frame.
  std::vector<engine::Renderer::ColoredVertex> shapes_;
};

}  // namespace game
