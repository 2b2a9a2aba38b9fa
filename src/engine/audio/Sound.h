#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
  // Without a device: nothing decoded, nothing to play.
  explicit Sound(std::string asset_path);
  // `samples` in the mixer's output format; the chunk plays them where they are.
  Sound(std::string asset_path, std::vector<std::uint8_t> samples, double duration);

  std::string asset_path_;
  std::vector<std::uint8_t> samples_;
  Mix_Chunk* chunk_ = nullptr;
  double duration_ = 0.0;
};

}  // namespace engine
