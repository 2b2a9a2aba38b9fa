#include "GameLevel/Background.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// Behind the level's tiles and everything placed on them.
constexpr int backdrop_z = -100;
// Heights of the layers' tops; the ground clouds are placed from the ground instead.
constexpr std::array<float, 3> layer_tops{40.0f, 250.0f, 470.0f};
// The part of the ground clouds' strip that shows above the ground.
constexpr float ground_clouds_showing = 0.55f;
// The sky where its picture is missing.
constexpr engine::Color sky_fill = engine::Color::rgb(0x9fd6f4);

}  // namespace

Background::Background(engine::Renderer& renderer, const std::string& sky, float ground_top,
                       const engine::Camera* camera)
    : Node("Background"),
      sky_(renderer.texture_sized(sky, engine::Renderer::logical_width,
                                  engine::Renderer::logical_height)),
      camera_(camera) {
  set_z_index(backdrop_z);
  for (std::size_t i = 0; i < cloud_layers.size(); ++i) {
    const CloudLayer& cloud = cloud_layers[i];
    auto& layer =
        add<engine::RepeatingLayer>(cloud.name, renderer.texture(cloud.picture), speed(cloud));
    layer.set_z_index(backdrop_z);
    layer.set_parallax(camera, cloud.follow);
    float top = i < layer_tops.size() ? layer_tops[i] : 0.0f;
    if (i == 3) {
      const auto& tex = renderer.texture(cloud.picture);
      const float h = tex ? static_cast<float>(tex->height()) : 0.0f;
      top = ground_top - h * ground_clouds_showing;
    }
    layer.set_position({0.0f, top});
    layers_[i] = &layer;
  }
}

std::optional<engine::View> Background::view() const {
  const engine::Camera* camera = camera_.get();
  return camera != nullptr ? camera->parallax(sky_follow) : std::nullopt;
}

void Background::draw(engine::Renderer& renderer) {
  const engine::Rect frame{0.0f, 0.0f, static_cast<float>(engine::Renderer::logical_width),
                           static_cast<float>(engine::Renderer::logical_height)};
  // The sky picture covers the whole frame; the plain colour stands in only where it is missing.
  if (sky_)
    renderer.draw_texture(*sky_, frame);
  else
    renderer.fill_rect(frame, sky_fill);
}

}  // namespace game
