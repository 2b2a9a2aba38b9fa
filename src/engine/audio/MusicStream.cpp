/*
 * Plays a WAV file by walking its chunks to the samples, then pulling them through an SDL
 * converter on demand. open() checks the format and leaves the file at the first sample. fill()
 * asks the converter for output and calls feed() for another piece only when the converter comes
 * up empty. When feed() has no more to give, the converter is flushed once and drained, and the
 * rest of the output is silence.
 */
#include "engine/audio/MusicStream.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/audio/Decibels.h"

namespace engine {
namespace {

// Bytes of the file read at a time: a quarter of a second of 22 kHz mono 16-bit samples.
constexpr int piece_bytes = 11025;
constexpr int max_channels = 8;

// Assembled byte by byte, so the result is the same whatever the host's byte order.
std::uint32_t little_u32(const Uint8* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t little_u16(const Uint8* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

struct CloseFile {
  void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};

// The sample format SDL names for a WAV format tag and sample width; 0 for one not streamed.
SDL_AudioFormat format_of(std::uint16_t tag, std::uint16_t bits) {
  constexpr std::uint16_t pcm = 1;
  constexpr std::uint16_t ieee_float = 3;
  if (tag == pcm && bits == 8) return AUDIO_U8;
  if (tag == pcm && bits == 16) return AUDIO_S16LSB;
  if (tag == pcm && bits == 32) return AUDIO_S32LSB;
  if (tag == ieee_float && bits == 32) return AUDIO_F32LSB;
  return 0;
}

}  // namespace

std::unique_ptr<MusicStream> MusicStream::open(const std::filesystem::path& file, bool loop,
                                               int rate, int channels, std::string* why) {
  // The null it returns converts to the result type, so each failure is a single return; `why` may
  // be null.
  auto fail = [why](std::string text) {
    if (why != nullptr) *why = std::move(text);
    return nullptr;
  };
  std::unique_ptr<SDL_RWops, CloseFile> rw(SDL_RWFromFile(file.c_str(), "rb"));
  if (!rw) return fail(SDL_GetError());
  const Sint64 file_size = SDL_RWsize(rw.get());
  std::array<Uint8, 12> riff{};
  if (SDL_RWread(rw.get(), riff.data(), 1, riff.size()) != riff.size() ||
      std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return fail("not a WAV file");

  SDL_AudioFormat format = 0;
  int file_channels = 0;
  int file_rate = 0;
  int block = 0;
  // Visits chunks in file order, skipping unknown ones, until the samples are found or no whole
  // chunk header is left to read.
  for (;;) {
    std::array<Uint8, 8> head{};
    if (SDL_RWread(rw.get(), head.data(), 1, head.size()) != head.size())
      return fail("no samples in the file");
    const std::int64_t length = little_u32(head.data() + 4);
    const Sint64 at = SDL_RWtell(rw.get());
    if (std::memcmp(head.data(), "fmt ", 4) == 0) {
      // The extensible layout names the real format tag in its sub-format's first two bytes.
      std::array<Uint8, 26> fmt{};
      // Stops at 26 bytes, just past the tag at offset 24. The seek that ends the loop counts from
      // `at`, so a longer chunk is still skipped whole.
      const std::size_t got = SDL_RWread(
          rw.get(), fmt.data(), 1, static_cast<std::size_t>(std::min<std::int64_t>(length, 26)));
      if (got < 16) return fail("a damaged format chunk");
      std::uint16_t tag = little_u16(fmt.data());
      if (tag == 0xFFFE && got == 26) tag = little_u16(fmt.data() + 24);
      file_channels = little_u16(fmt.data() + 2);
      // Capped before the cast, as a stored rate of 4,000,000,000 would not fit an int.
      file_rate = static_cast<int>(std::min<std::uint32_t>(little_u32(fmt.data() + 4), 1'000'000));
      block = little_u16(fmt.data() + 12);
      const std::uint16_t bits = little_u16(fmt.data() + 14);
      format = format_of(tag, bits);
      if (format == 0)
        return fail("samples of a kind not streamed (format " + std::to_string(tag) + ", " +
                    std::to_string(bits) + " bits)");
      // A frame must be exactly one sample per channel: 16-bit stereo needs a block of 4. This
      // also keeps the block between 1 and 32 bytes, which the divisions here and in feed() rely
      // on.
      if (file_channels < 1 || file_channels > max_channels || file_rate < 1 ||
          block != file_channels * bits / 8)
        return fail("a damaged format chunk");
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // A format that is set has passed the checks above, so `block` is not zero in the remainder
      // below.
      if (format == 0) return fail("samples before their format");
      // A file cut short plays what it holds.
      std::int64_t size = std::min<std::int64_t>(length, file_size - at);
      // Drops a partial last frame: 1003 bytes in blocks of 4 become 1000.
      size -= size % block;
      if (size <= 0) return fail("no samples in the file");
      SDL_AudioStream* converter =
          SDL_NewAudioStream(format, static_cast<Uint8>(file_channels), file_rate, AUDIO_S16SYS,
                             static_cast<Uint8>(channels), rate);
      if (converter == nullptr) return fail(SDL_GetError());
      // The stream now owns the file and closes it in its destructor; on the failing returns, `rw`
      // closes it.
      return std::unique_ptr<MusicStream>(
          new MusicStream(rw.release(), converter, at, size, block, loop));
    }
    // Chunks are padded to an even length.
    if (SDL_RWseek(rw.get(), at + length + (length & 1), RW_SEEK_SET) < 0)
      return fail("no samples in the file");
  }
}

MusicStream::MusicStream(SDL_RWops* file, SDL_AudioStream* converter, std::int64_t data_start,
                         std::int64_t data_size, int block, bool loop)
    : file_(file),
      converter_(converter),
      data_start_(data_start),
      data_size_(data_size),
      block_(block),
      loop_(loop) {}

MusicStream::~MusicStream() {
  SDL_FreeAudioStream(converter_);
  SDL_RWclose(file_);
}

bool MusicStream::feed() {
  if (read_ == data_size_) {
    // Looping rewinds without flushing the converter, so the samples it holds back run straight on
    // into the start of the music.
    if (!loop_ || SDL_RWseek(file_, data_start_, RW_SEEK_SET) < 0) return false;
    read_ = 0;
  }
  std::array<Uint8, piece_bytes> piece{};
  // Asks for whole frames only: with blocks of 4, a piece is 11024 bytes rather than 11025.
  const auto wanted = static_cast<std::size_t>(
      std::min<std::int64_t>(data_size_ - read_, piece_bytes - piece_bytes % block_));
  std::size_t got = SDL_RWread(file_, piece.data(), 1, wanted);
  got -= got % static_cast<std::size_t>(block_);
  if (got == 0) return false;
  // A file that shrank while playing ends (or loops) where its reading stopped.
  read_ = got < wanted ? data_size_ : read_ + static_cast<std::int64_t>(got);
  return SDL_AudioStreamPut(converter_, piece.data(), static_cast<int>(got)) == 0;
}

bool MusicStream::fill(std::span<std::int16_t> out, float gain) {
  auto* bytes = reinterpret_cast<Uint8*>(out.data());
  const auto wanted = static_cast<int>(out.size_bytes());
  int got = 0;
  while (got < wanted) {
    const int n = SDL_AudioStreamGet(converter_, bytes + got, wanted - got);
    if (n < 0) break;
    got += n;
    if (n > 0) continue;
    // Empty after the flush means that everything has been played.
    if (flushed_) break;
    // The converter keeps a few samples back for what follows: at the end they are let out.
    if (!feed()) {
      SDL_AudioStreamFlush(converter_);
      flushed_ = true;
    }
  }
  std::memset(bytes + got, 0, static_cast<std::size_t>(wanted - got));
  amplify_samples(out.first(static_cast<std::size_t>(got) / sizeof(std::int16_t)), gain);
  // When the last samples fill `out` exactly this is still true; the next call gives only silence
  // and returns false.
  return got == wanted || !flushed_;
}

}  // namespace engine
