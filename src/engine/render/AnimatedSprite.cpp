/*
 * Plays frame animations from textures loaded up front. set_sprite_frames() fills the list, play()
 * selects an entry, process() advances the frame by elapsed time, and draw() shows whatever
 * frame_texture() picks. The current animation is kept as an index into that list, with -1 before
 * the first play().
 */
#include "engine/render/AnimatedSprite.h"

#include "engine/render/Renderer.h"

namespace engine {

AnimatedSprite::AnimatedSprite(std::string name) : Node(std::move(name)) {}

void AnimatedSprite::set_sprite_frames(std::shared_ptr<const SpriteFrames> frames,
                                       Renderer& renderer) {
  // The old state goes before the null check, so passing null leaves an empty, stopped sprite and
  // no index into the old list.
  animations_.clear();
  current_ = -1;
  current_name_.clear();
  frame_ = 0;
  elapsed_ = 0.0;
  playing_ = false;
  if (!frames) return;
  for (const SpriteAnimation& a : frames->animations()) {
    Animation loaded{a.name, {}, a.fps, a.loop};
    for (const std::string& path : a.frames) loaded.frames.push_back(renderer.texture(path));
    animations_.push_back(std::move(loaded));
  }
}

bool AnimatedSprite::has_animation(std::string_view name) const {
  for (const Animation& a : animations_)
    if (a.name == name) return true;
  return false;
}

void AnimatedSprite::play(std::string_view name) {
  for (std::size_t i = 0; i < animations_.size(); ++i) {
    if (animations_[i].name != name) continue;
    // Asking again for the current animation keeps its frame and elapsed time, so play() can be
    // called every frame without restarting it, and it resumes after stop().
    if (current_ != static_cast<int>(i)) {
      current_ = static_cast<int>(i);
      current_name_ = animations_[i].name;
      frame_ = 0;
      elapsed_ = 0.0;
    }
    playing_ = true;
    return;
  }
}

// The pointer leads into animations_, so it holds only until the next set_sprite_frames().
const AnimatedSprite::Animation* AnimatedSprite::current() const {
  return current_ >= 0 ? &animations_[static_cast<std::size_t>(current_)] : nullptr;
}

std::shared_ptr<Texture> AnimatedSprite::frame_texture() const {
  const Animation* a = current();
  if (a == nullptr) {
    // Before the first play the first animation's first frame shows.
    if (animations_.empty() || animations_.front().frames.empty()) return nullptr;
    return animations_.front().frames.front();
  }
  if (a->frames.empty()) return nullptr;
  return a->frames[static_cast<std::size_t>(frame_) % a->frames.size()];
}

// Leaves early without a positive fps, which would break the division, or with fewer than two
// frames to step through.
void AnimatedSprite::process(double dt) {
  const Animation* a = current();
  if (!playing_ || a == nullptr || a->fps <= 0.0 || a->frames.size() < 2) return;
  elapsed_ += dt;
  const double per_frame = 1.0 / a->fps;
  const int count = static_cast<int>(a->frames.size());
  // A long dt can pass several frames, and the remainder is carried over: at 10 fps, 0.25 seconds
  // advances two frames and keeps about 0.05.
  while (elapsed_ >= per_frame) {
    elapsed_ -= per_frame;
    if (frame_ + 1 < count) {
      ++frame_;
    } else if (a->loop) {
      frame_ = 0;
    } else {
      // Without looping, frame_ stays on the last picture, which remains visible.
      playing_ = false;
      elapsed_ = 0.0;
      break;
    }
  }
}

std::optional<Rect> AnimatedSprite::screen_rect() const {
  const auto texture = frame_texture();
  if (!texture) return std::nullopt;
  const float w = static_cast<float>(texture->width()) * scale_;
  const float h = static_cast<float>(texture->height()) * scale_;
  const Vec2 p = global_position();
  // Centres the scaled picture on the node: 32 by 48 at scale 2 gives 64 by 96, starting 32 left
  // of and 48 above the position.
  return Rect{p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

void AnimatedSprite::draw(Renderer& renderer) {
  const auto texture = frame_texture();
  if (const auto r = screen_rect(); texture && r)
    renderer.draw_texture(*texture, *r, std::nullopt, flip_h_);
}

}  // namespace engine
