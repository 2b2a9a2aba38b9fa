#pragma once

#include <string>

struct SDL_Texture;

namespace engine {

// A picture on the renderer, shared by every node that shows it. Owns its SDL texture.
// An opaque one (every pixel fully covered) is drawn without blending unless it is faded.
class Texture final {
 public:
  Texture(SDL_Texture* texture, int width, int height, std::string path, bool opaque = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  SDL_Texture* sdl() const { return texture_; }
  bool opaque() const { return opaque_; }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
  std::string path_;
  bool opaque_;
};

}  // namespace engine
