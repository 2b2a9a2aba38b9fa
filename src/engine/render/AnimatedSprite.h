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

// A picture that plays the named animations of an animation set, centred on the node's position.
// Frames advance once per frame in process(), by game time.
class AnimatedSprite : public Node {
 public:
  explicit AnimatedSprite(std::string name = {});

  // Takes an animation set and loads every frame's picture through `renderer` (main loop only);
  // null clears it. Nothing plays until play().
  void set_sprite_frames(std::shared_ptr<const SpriteFrames> frames, Renderer& renderer);
  bool has_frames() const { return !animations_.empty(); }
  bool has_animation(std::string_view name) const;

  // Plays `name` from its first frame, or goes on when it already plays; an unknown name
  // changes nothing.
  void play(std::string_view name);
  void stop() { playing_ = false; }
  bool is_playing() const { return playing_; }
  // The animation shown now; empty before the first play().
  const std::string& animation() const { return current_name_; }
  int frame() const { return frame_; }
  // The picture of the frame shown now; null without frames or when it could not be loaded.
  std::shared_ptr<Texture> frame_texture() const;

  void set_flip_h(bool f) { flip_h_ = f; }
  bool flip_h() const { return flip_h_; }
  // Drawn at the pictures' size times this.
  void set_scale(float s) { scale_ = s; }

  void process(double dt) override;
  void draw(Renderer& renderer) override;
  std::optional<Rect> screen_rect() const override;
  std::string class_name() const override { return "AnimatedSprite"; }

 private:
  struct Animation {
    std::string name;
    std::vector<std::shared_ptr<Texture>> frames;
    double fps = 0.0;
    bool loop = true;
  };
  const Animation* current() const;

  std::vector<Animation> animations_;
  std::string current_name_;
  int current_ = -1;
  int frame_ = 0;
  double elapsed_ = 0.0;
  bool playing_ = false;
  bool flip_h_ = false;
  float scale_ = 1.0f;
};

}  // namespace engine
