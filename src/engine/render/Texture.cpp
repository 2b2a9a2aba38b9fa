/*
 * Holds one picture for drawing, either as a ready SDL texture or as pixels that sdl() uploads on
 * first use. The lazy path fills mutable members from const methods, and blended() draws on the
 * same pending pixels as the upload.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, std::string path, bool opaque)
    : texture_(texture), width_(width), height_(height), path_(std::move(path)), opaque_(opaque) {}

// The sizes and the opaque flag are read from pending_, which works because pending_ is declared
// before them.
Texture::Texture(SDL_Renderer* renderer, Picture picture, std::string path)
    : texture_(nullptr),
      renderer_(renderer),
      pending_(std::move(picture)),
      width_(pending_.width),
      height_(pending_.height),
      path_(std::move(path)),
      opaque_(pending_.opaque) {}

Texture::~Texture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture::sdl() const {
  if (texture_ != nullptr || pending_.pixels.empty()) return texture_;
  // The pixels stay the picture's: the surface only describes them for the upload.
  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          pending_.pixels.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32)) {
    texture_ = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
  }
  static_cast<void>(blended());
  // This runs after a failed upload too, so later calls return null without trying again.
  pending_ = Picture{};
  return texture_;
}

const BlendedPicture* Texture::blended() const {
  if (blend_when_drawn_ && blended_ == nullptr && !pending_.pixels.empty())
    blended_ =
        std::make_unique<BlendedPicture>(pending_.pixels.data(), width_, height_, width_ * 4);
  return blended_.get();
}

}  // namespace engine
