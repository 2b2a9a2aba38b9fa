#include "engine/render/AnimatedSprite.h"

#include "engine/render/Renderer.h"

namespace engine {

AnimatedSprite::AnimatedSprite(std::string name) : Node(std::move(name)) {}

void AnimatedSprite::set_sprite_frames(std::shared_ptr<const SpriteFrames> frames,
                                       Renderer& renderer) {
  frames_ = std::move(frames);
  textures_.clear();
  animation_.clear();
  animation_index_ = -1;
  frame_ = 0;
  frame_time_ = 0.0;
  playing_ = false;
  if (!frames_) return;
  for (const SpriteAnimation& a : frames_->animations()) {
    auto& pictures = textures_.emplace_back();
    for (const std::string& path : a.frames) pictures.push_back(renderer.texture(path));
  }
}

bool AnimatedSprite::play(std::string_view animation) {
  if (!frames_) return false;
  if (playing_ && animation_ == animation) return true;
  const auto& all = frames_->animations();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].name != animation) continue;
    animation_ = all[i].name;
    animation_index_ = static_cast<int>(i);
    frame_ = 0;
    frame_time_ = 0.0;
    playing_ = true;
    return true;
  }
  return false;
}

const SpriteAnimation* AnimatedSprite::current() const {
  if (!frames_ || animation_index_ < 0) return nullptr;
  return &frames_->animations()[static_cast<std::size_t>(animation_index_)];
}

const Texture* AnimatedSprite::current_texture() const {
  if (animation_index_ < 0) return nullptr;
  const auto& pictures = textures_[static_cast<std::size_t>(animation_index_)];
  if (frame_ < 0 || static_cast<std::size_t>(frame_) >= pictures.size()) return nullptr;
  return pictures[static_cast<std::size_t>(frame_)].get();
}

Vec2 AnimatedSprite::draw_size() const {
  const Texture* t = current_texture();
  if (t == nullptr) return {};
  return {static_cast<float>(t->width()) * scale_, static_cast<float>(t->height()) * scale_};
}

void AnimatedSprite::process(double dt) {
  const SpriteAnimation* a = current();
  if (a == nullptr || !playing_ || a->frames.size() < 2) return;
  frame_time_ += dt;
  const double length = 1.0 / a->fps;
  const int count = static_cast<int>(a->frames.size());
  while (frame_time_ >= length) {
    frame_time_ -= length;
    if (frame_ + 1 < count) {
      ++frame_;
    } else if (a->loop) {
      frame_ = 0;
    } else {
      playing_ = false;
      frame_time_ = 0.0;
      return;
    }
  }
}

std::optional<Rect> AnimatedSprite::screen_rect() const {
  if (current_texture() == nullptr) return std::nullopt;
  const Vec2 s = draw_size();
  const Vec2 c = global_position() + offset_ * scale_;
  return Rect{c.x - s.x * 0.5f, c.y - s.y * 0.5f, s.x, s.y};
}

void AnimatedSprite::draw(Renderer& renderer) {
  const Texture* t = current_texture();
  if (t == nullptr) return;
  renderer.draw_texture(*t, *screen_rect(), std::nullopt, flip_h_, modulate_);
}

}  // namespace engine
