#pragma once

#include <string>

struct SDL_Texture;

namespace engine {

// A picture on the renderer, shared by every node that shows it. Owns its SDL texture.
class Texture final {
 public:
  Texture(SDL_Texture* texture, int width, int height, std::string path);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  SDL_Texture* sdl() const { return texture_; }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
  std::string path_;
};

}  // namespace engine
