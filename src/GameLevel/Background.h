#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class Renderer;
class Texture;
}  // namespace engine

namespace game {

// The farm's drifting backdrop, drawn behind everything else of the level: the level's sky and
// four horizontally repeating cloud layers. Each frame a layer's offset falls by
// drift_unit x its factor x the frame time, so all four drift left at constant speeds.
class Background final : public engine::Node {
 public:
  struct CloudLayer {
    const char* name;
    float factor;
    const char* picture;
    // How much of the camera's zoom and pan it follows: the nearer, the more.
    float follow;
  };
  // The sky's share of the camera's moves.
  static constexpr float sky_follow = 0.3f;
  static constexpr float drift_unit = 10.0f;
  static constexpr std::array<CloudLayer, 4> cloud_layers{{
      {"SmallClouds", 1.6f, "GameLevel/Background/CloudsSmall.svg", 0.4f},
      {"MediumClouds", 2.0f, "GameLevel/Background/CloudsMedium.svg", 0.5f},
      {"CloudBand", 1.4f, "GameLevel/Background/CloudsBig.svg", 0.6f},
      // It sinks behind the ground, so it moves with it.
      {"GroundClouds", 1.4f, "GameLevel/Background/CloudsGround.svg", 1.0f},
  }};

  // `sky`: asset path of the sky picture; `ground_top`: the y where the level's ground starts,
  // which the ground clouds sink behind; `camera`: the level's, which the layers follow in part
  // (none: they stay). Pictures load now, through `renderer`.
  Background(engine::Renderer& renderer, const std::string& sky, float ground_top,
             const engine::Camera* camera = nullptr);

  // Speed of a layer in units per second, leftwards.
  static float speed(const CloudLayer& layer) { return drift_unit * layer.factor; }
  engine::RepeatingLayer& layer(std::size_t index) const { return *layers_[index]; }

  std::optional<engine::View> view() const override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "Background"; }

 private:
  std::shared_ptr<engine::Texture> sky_;
  std::array<engine::RepeatingLayer*, 4> layers_{};
  engine::NodeHandle<const engine::Camera> camera_;
};

}  // namespace game
