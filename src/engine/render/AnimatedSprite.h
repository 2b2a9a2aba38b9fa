#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

// A picture that plays one named animation of an animation set at the set's frame rate. Drawn
// centred on the node's position moved by `offset`, times `scale`.
class AnimatedSprite : public Node {
 public:
  explicit AnimatedSprite(std::string name = {});

  // Takes the set and loads every frame's picture through `renderer` (shared, once per path);
  // stops the animation that played. Null clears it. Main loop only.
  void set_sprite_frames(std::shared_ptr<const SpriteFrames> frames, Renderer& renderer);
  const std::shared_ptr<const SpriteFrames>& sprite_frames() const { return frames_; }

  // Starts the animation of that name from its first frame, unless it is already playing;
  // false, and nothing changes, when the set has no such animation.
  bool play(std::string_view animation);
  // The animation shown, or empty text before the first play.
  const std::string& animation() const { return animation_; }
  int frame() const { return frame_; }
  bool is_playing() const { return playing_; }

  // Units, from the node's position to the picture's centre (before scaling).
  void set_offset(Vec2 o) { offset_ = o; }
  Vec2 offset() const { return offset_; }
  void set_scale(float s) { scale_ = s; }
  float scale() const { return scale_; }
  void set_flip_h(bool f) { flip_h_ = f; }
  void set_modulate(Color c) { modulate_ = c; }

  // The current frame's picture, or null.
  const Texture* current_texture() const;
  // The picture's size times the scale; zero without a picture.
  Vec2 draw_size() const;

  void process(double dt) override;
  void draw(Renderer& renderer) override;
  std::optional<Rect> screen_rect() const override;
  std::string class_name() const override { return "AnimatedSprite"; }

 private:
  const SpriteAnimation* current() const;

  std::shared_ptr<const SpriteFrames> frames_;
  // Pictures per animation, per frame, in the set's order.
  std::vector<std::vector<std::shared_ptr<Texture>>> textures_;
  std::string animation_;
  int animation_index_ = -1;
  int frame_ = 0;
  double frame_time_ = 0.0;
  bool playing_ = false;
  Vec2 offset_;
  float scale_ = 1.0f;
  bool flip_h_ = false;
  Color modulate_{};
};

}  // namespace engine
