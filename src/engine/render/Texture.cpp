#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, std::string path, bool opaque)
    : texture_(texture), width_(width), height_(height), path_(std::move(path)), opaque_(opaque) {}

Texture::~Texture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

}  // namespace engine
