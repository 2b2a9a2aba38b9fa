/*
 * Blends a flat colour or a prepared picture into a clipped part of an RGBA frame using integer
 * arithmetic. The fill works out its factors once per call, while a picture has its added and kept
 * bytes and its visible runs computed at construction. Drawing then walks the runs of each row
 * inside the clip, copying opaque stretches and blending the others. Both blending loops take
 * sixteen bytes at a time and finish the rest singly.
 */
#include "engine/render/SoftwareBlend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

void blend_fill(const FrameBytes& frame, Color c) {
  if (frame.x1 <= frame.x0 || frame.y1 <= frame.y0) return;
  // Four pixels' factors side by side; the alpha lane keeps nothing and becomes 255.
  constexpr int span = 16;
  std::uint16_t kept[span];
  std::uint16_t added[span];
  const std::uint16_t a = c.a;
  for (int i = 0; i < span; i += 4) {
    // The two factors sum to 256, so the largest total is 255 * 256 = 65280, which fits 16 bits.
    // With a = 128, c = 200 and d = 100 the result is (100 * 128 + 200 * 128) >> 8 = 150.
    kept[i] = kept[i + 1] = kept[i + 2] = static_cast<std::uint16_t>(256 - a);
    kept[i + 3] = 0;
    added[i] = static_cast<std::uint16_t>(c.r * a);
    added[i + 1] = static_cast<std::uint16_t>(c.g * a);
    added[i + 2] = static_cast<std::uint16_t>(c.b * a);
    added[i + 3] = 255 << 8;
  }
  const int n = (frame.x1 - frame.x0) * 4;
  for (int y = frame.y0; y < frame.y1; ++y) {
    std::uint8_t* px = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch + frame.x0 * 4;
    int i = 0;
    for (; i + span <= n; i += span)
      for (int k = 0; k < span; ++k)
        px[i + k] = static_cast<std::uint8_t>((px[i + k] * kept[k] + added[k]) >> 8);
    // i is a multiple of 16 here, so i % 4 still picks the factor of the right channel.
    for (; i < n; ++i) px[i] = static_cast<std::uint8_t>((px[i] * kept[i % 4] + added[i % 4]) >> 8);
  }
}

BlendedPicture::BlendedPicture(const std::uint8_t* rgba, int width, int height, int pitch)
    : width_(width), height_(height) {
  const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Every byte is written below.
  added_.reset(new std::uint8_t[pixels * 4]);
  kept_.reset(new std::uint8_t[pixels * 4]);
  row_runs_.reserve(static_cast<std::size_t>(height) + 1);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    std::uint8_t* added = added_.get() + row;
    std::uint8_t* kept = kept_.get() + row;
    // A pixel as one word, its two pairs of lanes multiplied at once (no lane passes 16 bits),
    // without a branch, so the compiler makes vector code of it. The alpha lane blends 255.
    for (int x = 0; x < width; ++x) {
      std::uint32_t p;
      std::memcpy(&p, from + x * 4, 4);
      const std::uint32_t a = p >> 24;
      // Alpha is set to 255 before scaling, so its lane yields 255 * a >> 8 rather than a * a >>
      // 8.
      const std::uint32_t q = p | 0xff000000u;
      const std::uint32_t scaled = ((((q & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu) |
                                   ((((q >> 8) & 0x00ff00ffu) * a) & 0xff00ff00u);
      // Scaling by 255 would lose one step, as 255 * 255 >> 8 is 254, so opaque pixels keep their
      // own bytes.
      const std::uint32_t add = a == 255 ? q : scaled;
      // The multiplication repeats 255 - a in all four bytes: a = 128 gives 127 in each.
      const std::uint32_t keep = (255 - a) * 0x01010101u;
      std::memcpy(added + x * 4, &add, 4);
      std::memcpy(kept + x * 4, &keep, 4);
    }
    row_runs_.push_back(runs_.size());
    for (int x = 0; x < width;) {
      const std::uint8_t a = from[x * 4 + 3];
      if (a == 0) {
        ++x;
        continue;
      }
      const bool covered = a == 255;
      const int start = x;
      // A run ends at a clear pixel or where opaque and translucent meet. Alphas 0, 128, 64, 255,
      // 255, 0 give [1, 3) blended and [3, 5) copied.
      for (++x; x < width && from[x * 4 + 3] != 0 && (from[x * 4 + 3] == 255) == covered; ++x) {
      }
      runs_.push_back({start, x, covered});
    }
  }
  // The closing entry lets draw() read row_runs_[row + 1] for the last row too.
  row_runs_.push_back(runs_.size());
}

void BlendedPicture::draw(const FrameBytes& frame, int left, int top) const {
  const int from_y = std::max(frame.y0, top);
  const int to_y = std::min(frame.y1, top + height_);
  constexpr int span = 16;
  for (int y = from_y; y < to_y; ++y) {
    const auto row = static_cast<std::size_t>(y - top);
    for (std::size_t r = row_runs_[row]; r < row_runs_[row + 1]; ++r) {
      const Run& run = runs_[r];
      const int from = std::max(frame.x0, left + run.from);
      const int to = std::min(frame.x1, left + run.end);
      if (from >= to) continue;
      std::uint8_t* px = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch + from * 4;
      // Clipping moves the start within the picture as well: with left = -3 and x0 = 0, a run from
      // column 0 starts reading at column 3.
      const std::size_t at = (row * static_cast<std::size_t>(width_) + (from - left)) * 4;
      const std::uint8_t* added = &added_[at];
      const int n = (to - from) * 4;
      if (run.covered) {
        std::copy_n(added, n, px);
        continue;
      }
      const std::uint8_t* kept = &kept_[at];
      int i = 0;
      // Each product is shifted before the sum, unlike in blend_fill(). With c = 200, a = 128 and
      // d = 100 this is 100 + (100 * 127 >> 8) = 149. The two parts never exceed 254 together, so
      // the byte cannot wrap.
      for (; i + span <= n; i += span)
        for (int k = 0; k < span; ++k)
          px[i + k] = static_cast<std::uint8_t>(added[i + k] + ((px[i + k] * kept[i + k]) >> 8));
      for (; i < n; ++i) px[i] = static_cast<std::uint8_t>(added[i] + ((px[i] * kept[i]) >> 8));
    }
  }
}

}  // namespace engine
