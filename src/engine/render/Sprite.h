#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

// A picture at the node's position: centred on it, or with its top-left corner there.
class Sprite : public Node {
 public:
  explicit Sprite(std::string name = {}, std::shared_ptr<Texture> texture = nullptr);

  void set_texture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_centered(bool c) { centered_ = c; }
  void set_flip_h(bool f) { flip_h_ = f; }
  bool flip_h() const { return flip_h_; }
  void set_scale(float s) { scale_ = s; }
  float scale() const { return scale_; }
  void set_modulate(Color c) { modulate_ = c; }
  Color modulate() const { return modulate_; }
  void set_rotation_degrees(double deg) { rotation_ = deg; }
  // Draw size in units (the picture's size times the scale), when there is a picture.
  Vec2 draw_size() const;

  void draw(Renderer& renderer) override;
  std::optional<Rect> screen_rect() const override;
  std::string class_name() const override { return "Sprite"; }

 private:
  std::shared_ptr<Texture> texture_;
  bool centered_ = true;
  bool flip_h_ = false;
  float scale_ = 1.0f;
  Color modulate_{};
  double rotation_ = 0.0;
};

// A picture repeated across the frame's width, drifting left at `speed` units per second; behind
// a camera's world it moves `follow` times as much as the world (Camera::parallax).
class RepeatingLayer : public Node {
 public:
  RepeatingLayer(std::string name, std::shared_ptr<Texture> texture, float speed,
                 float scale = 1.0f);

  void set_texture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  float speed() const { return speed_; }
  void set_speed(float s) { speed_ = s; }
  float offset() const { return offset_; }
  void set_parallax(const Camera* camera, float follow);
  std::optional<View> view() const override;
  void process(double dt) override;
  void draw(Renderer& renderer) override;
  std::string class_name() const override { return "RepeatingLayer"; }

 private:
  std::shared_ptr<Texture> texture_;
  float speed_;
  float scale_;
  float offset_ = 0.0f;
  NodeHandle<const Camera> camera_;
  float follow_ = 1.0f;
};

}  // namespace engine
