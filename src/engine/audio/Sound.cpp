/*
 * Ties a mixer chunk to the sample bytes it plays from, so that both last equally long.
 */
#include "engine/audio/Sound.h"

#include <SDL_mixer.h>

namespace engine {

Sound::Sound(std::string asset_path) : asset_path_(std::move(asset_path)) {}

// `samples_` is declared before `chunk_`, so it is filled before its address is taken.
Sound::Sound(std::string asset_path, std::vector<std::uint8_t> samples, double duration)
    : asset_path_(std::move(asset_path)),
      samples_(std::move(samples)),
      chunk_(Mix_QuickLoad_RAW(samples_.data(), static_cast<Uint32>(samples_.size()))),
      duration_(duration) {}

Sound::~Sound() {
  // A chunk made over samples frees only itself.
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace engine
