#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/BackgroundWriter.h"
#include "engine/render/Picture.h"

namespace engine {

// Rasterised pictures kept between runs, a file each in one folder, named after a digest of what
// made them (the source file's bytes, the size, the rasteriser and this format's version). A file
// is believed only when its header, its digest, its length and its pixels' checksum agree, so a
// damaged or cut file reads as missing and is written anew. Writes are queued to a thread.
class PictureCache final {
 public:
  using Digest = std::array<std::uint8_t, 32>;
  // Bump when the file layout or the way pictures are made changes.
  static constexpr std::uint32_t format_version = 1;

  explicit PictureCache(std::filesystem::path dir);

  // Any thread.
  std::optional<Picture> read(const Digest& key) const;
  // Any thread; the copy is on disk some time later.
  void write(const Digest& key, const Picture& picture);
  // Blocks until the queued writes are done (tests, benchmarks).
  void flush() { writer_.flush(); }

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path file_of(const Digest& key) const;

 private:
  std::filesystem::path dir_;
  BackgroundWriter writer_;
};

}  // namespace engine
