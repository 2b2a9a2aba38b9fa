#include "engine/audio/Sound.h"

#include <SDL_mixer.h>

namespace engine {

Sound::Sound(std::string asset_path, Mix_Chunk* chunk, double duration)
    : asset_path_(std::move(asset_path)), chunk_(chunk), duration_(duration) {}

Sound::~Sound() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace engine
