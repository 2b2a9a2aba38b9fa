#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"
#include "engine/render/SoftwareBlend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A picture on the renderer, shared by every node that shows it. Owns its SDL texture.
// An opaque one (every pixel fully covered) is drawn without blending unless it is faded.
class Texture final {
 public:
  Texture(SDL_Texture* texture, int width, int height, std::string path, bool opaque = false);
  // Pixels that become an SDL texture when first drawn (main loop only): a picture that is made
  // ready but not shown yet (a closed dialog's) costs no upload on the frame that asked for it.
  Texture(SDL_Renderer* renderer, Picture picture, std::string path);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  // Null when the upload failed.
  SDL_Texture* sdl() const;
  bool opaque() const { return opaque_; }

  // Headless: a large translucent picture's pixels, kept so the renderer blends its 1:1 copies
  // itself; null for the rest.
  const BlendedPicture* blended() const;
  void keep_for_blending(std::unique_ptr<BlendedPicture> picture) { blended_ = std::move(picture); }
  // Headless, for a picture made from pixels: its BlendedPicture is made from them when first
  // asked for, or before the upload lets them go; one never drawn costs nothing more.
  void blend_when_drawn() { blend_when_drawn_ = true; }
  // In a window, what the renderer keeps of a large translucent picture: the parts that show
  // anything (whole-unit rectangles), copied instead of the whole, and the rows every pixel
  // covers.
  struct Shown {
    std::vector<Rect> parts;
    Rect opaque_rows;
  };
  void keep_shown(Shown shown) { shown_ = std::move(shown); }
  // Null: copy the whole.
  const std::vector<Rect>* shown_parts() const { return shown_ ? &shown_->parts : nullptr; }
  // The rows of the picture that every pixel covers: the whole of an opaque one; empty when
  // unknown.
  Rect opaque_rows() const {
    if (opaque_) return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    return shown_ ? shown_->opaque_rows : Rect{};
  }
  // A picture all of one opaque colour (the renderer's wide fills): its faded copies are fills.
  const std::optional<Color>& one_color() const { return one_color_; }
  void set_one_color(Color c) { one_color_ = c; }
  // Headless: pictures the renderer made of this one scaled or mirrored as it is drawn again and
  // again (the source rectangle, the drawn size and the mirroring), most recently drawn last;
  // they go with it.
  struct Derived {
    std::array<int, 7> key;
    bool made = false;
    std::shared_ptr<Texture> picture;
  };
  std::vector<Derived>& derived() const { return derived_; }

 private:
  mutable SDL_Texture* texture_;
  SDL_Renderer* renderer_ = nullptr;
  // Until the upload.
  mutable Picture pending_;
  int width_;
  int height_;
  std::string path_;
  bool opaque_;
  bool blend_when_drawn_ = false;
  mutable std::unique_ptr<BlendedPicture> blended_;
  std::optional<Shown> shown_;
  std::optional<Color> one_color_;
  mutable std::vector<Derived> derived_;
};

}  // namespace engine
