/*
 * Stores each picture in a file of its own: a fixed header followed by the raw pixels. write()
 * fills the header, joins it to the pixels and hands the block to the background writer. read()
 * takes the same layout back and checks it in steps from cheap to costly, giving nothing if one
 * fails, so the caller has just a hit or a miss to deal with.
 */
#include "engine/render/PictureCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace engine {
namespace {

constexpr char magic[8] = {'S', 'K', 'Y', 'P', 'I', 'C', 'T', '\n'};

// Native byte order: a file from a machine of the other order fails its checks and is remade.
struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t opaque;
  std::uint64_t checksum;
  PictureCache::Digest key;
};
// 8 + 4 * 4 + 8 + 32 bytes leave no padding, so the struct can be copied to and from the file as
// it is.
static_assert(sizeof(Header) == 64);

// Four independent multiply-xor lanes over 64-bit words: cheap next to reading the bytes, and a
// change to any one word changes the result.
std::uint64_t checksum(const std::uint8_t* bytes, std::size_t n) {
  constexpr std::uint64_t prime = 0x100000001b3ULL;
  std::uint64_t lanes[4] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL, 0x9e3779b97f4a7c15ULL,
                            0x7f4a7c159e3779b9ULL};
  std::size_t i = 0;
  // Each round gives one word to each lane; memcpy reads it whatever the alignment of the buffer.
  // For 70 bytes there are two rounds, and the last 6 go into lane 0 one by one.
  for (; i + 32 <= n; i += 32) {
    for (int k = 0; k < 4; ++k) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + i + 8 * k, 8);
      lanes[k] = (lanes[k] ^ word) * prime;
    }
  }
  for (; i < n; ++i) lanes[0] = (lanes[0] ^ bytes[i]) * prime;
  // The different multipliers keep swapped lanes from cancelling out, and the length goes in as
  // well.
  return lanes[0] ^ (lanes[1] * 3) ^ (lanes[2] * 5) ^ (lanes[3] * 7) ^ n;
}

// The pixels' checksum with the size and the opaque flag mixed in, so no header field can change
// unnoticed.
std::uint64_t sum_of(const Header& h, const std::vector<std::uint8_t>& pixels) {
  // Width fills the upper half and height the lower, so 2 x 3 and 3 x 2 differ.
  const std::uint64_t fields =
      (std::uint64_t{h.width} << 32 | h.height) * 0x9e3779b97f4a7c15ULL + h.opaque;
  return checksum(pixels.data(), pixels.size()) ^ fields;
}

// One read may return fewer bytes than asked for, so this goes on until n are in; an end of file
// or an error before that fails.
bool read_exactly(int fd, void* to, std::size_t n) {
  auto* at = static_cast<char*>(to);
  while (n > 0) {
    const ssize_t got = ::read(fd, at, n);
    if (got <= 0) return false;
    at += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

char hex(int v) { return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10); }

}  // namespace

PictureCache::PictureCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

// Two digits a byte, leading zero kept (15 becomes "0f"), so names have 64 digits and sort like
// the digests.
std::filesystem::path PictureCache::file_of(const Digest& key) const {
  std::string name;
  for (const std::uint8_t b : key) {
    name += hex(b >> 4);
    name += hex(b & 15);
  }
  return dir_ / (name + ".pic");
}

std::optional<Picture> PictureCache::read(const Digest& key) const {
  const int fd = ::open(file_of(key).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Filled only when the last check passes, so every failure after the open goes through the one
  // close below.
  std::optional<Picture> out;
  struct stat info {};
  Header h{};
  // The order matters: the fields are read before they are compared, and the length is compared
  // before the pixel buffer is made. A picture of 10 x 10 needs a file of 64 + 400 bytes.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && read_exactly(fd, &h, sizeof h) &&
      std::memcmp(h.magic, magic, sizeof magic) == 0 && h.version == format_version &&
      h.key == key && h.width > 0 && h.height > 0 &&
      static_cast<std::uint64_t>(info.st_size) ==
          sizeof h + std::uint64_t{h.width} * h.height * 4) {
    Picture p{.width = static_cast<int>(h.width),
              .height = static_cast<int>(h.height),
              .opaque = h.opaque != 0,
              .pixels = std::vector<std::uint8_t>(std::size_t{h.width} * h.height * 4)};
    if (read_exactly(fd, p.pixels.data(), p.pixels.size()) && sum_of(h, p.pixels) == h.checksum)
      out = std::move(p);
  }
  ::close(fd);
  return out;
}

void PictureCache::write(const Digest& key, const Picture& picture) {
  Header h{};
  std::memcpy(h.magic, magic, sizeof magic);
  h.version = format_version;
  h.width = static_cast<std::uint32_t>(picture.width);
  h.height = static_cast<std::uint32_t>(picture.height);
  h.opaque = picture.opaque ? 1 : 0;
  h.key = key;
  // Has to follow the size and the opaque flag, which sum_of() reads from the header.
  h.checksum = sum_of(h, picture.pixels);
  // The pixels are copied here, before the write is queued, so the caller may change or free its
  // picture on return.
  std::string bytes(sizeof h + picture.pixels.size(), '\0');
  std::memcpy(bytes.data(), &h, sizeof h);
  std::memcpy(bytes.data() + sizeof h, picture.pixels.data(), picture.pixels.size());
  writer_.write(file_of(key), std::move(bytes));
}

}  // namespace engine
