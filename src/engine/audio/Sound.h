#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

class Audio;

// One decoded sound, shared by every voice that plays it. Made only by Audio::sound(), which
// keeps one per asset path; it must not outlive the Audio that made it.
class Sound final {
 public:
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string& asset_path() const { return asset_path_; }
  // Length in seconds; 0 when no device could be opened (nothing was decoded).
  double duration() const { return duration_; }

 private:
  friend class Audio;
  // Takes ownership of `chunk`, which is null without a device.
  Sound(std::string asset_path, Mix_Chunk* chunk, double duration);

  std::string asset_path_;
  Mix_Chunk* chunk_;
  double duration_;
};

}  // namespace engine
