#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct SDL_RWops;
struct _SDL_AudioStream;

namespace engine {

// A WAV file played by reading and converting a piece at a time: a few kilobytes held, however
// long the music. Its samples come out as signed 16-bit at `rate` with `channels`, interleaved.
// Used by one thread at a time (the mixer's, once it plays).
class MusicStream final {
 public:
  // None, with `why` set, when the file does not open or is no WAV of integer (8, 16 or 32 bit)
  // or 32-bit float samples, or holds none.
  static std::unique_ptr<MusicStream> open(const std::filesystem::path& file, bool loop, int rate,
                                           int channels, std::string* why);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Fills `out` with the next samples times `gain`, clipped to the sample range; once the end
  // has played (a looping stream starts again instead) or the file fails to read, with silence.
  // False once nothing remains.
  bool fill(std::span<std::int16_t> out, float gain);

 private:
  MusicStream(SDL_RWops* file, _SDL_AudioStream* converter, std::int64_t data_start,
              std::int64_t data_size, int block, bool loop);
  // Puts the next piece of the file into the converter; false once the file has no more.
  bool feed();

  SDL_RWops* file_;
  _SDL_AudioStream* converter_;
  std::int64_t data_start_;
  std::int64_t data_size_;
  std::int64_t read_ = 0;  // bytes of the data read since the last start
  int block_;              // bytes of one frame in the file
  bool loop_;
  bool flushed_ = false;
};

}  // namespace engine
