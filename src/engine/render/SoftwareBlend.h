#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A part of a frame of RGBA bytes: rows of `pitch` bytes, drawn into only within [x0, x1) x
// [y0, y1).
struct FrameBytes {
  std::uint8_t* pixels;
  int pitch;
  int x0;
  int y0;
  int x1;
  int y1;
};

// The headless renderer's own loops for the few frame-sized translucent draws. They give the
// bytes SDL's software blitter gives for the same copy, in fixed runs the compiler turns into
// vector code, where SDL blends pixel by pixel.

// A fill of one colour at alpha 1 to 254, as SDL blends a copy of an opaque picture faded to
// that alpha: each channel becomes (d * (256 - a) + c * a) >> 8, the alpha 255.
void blend_fill(const FrameBytes& frame, Color c);

// A translucent picture kept for blending 1:1 as SDL blends a picture with its own alpha a:
// (c * a >> 8) + (d * (255 - a) >> 8) a channel, the alpha (255 * a >> 8) + (d * (255 - a) >> 8);
// untouched where a is 0, the picture's pixel where a is 255.
class BlendedPicture {
 public:
  // From RGBA bytes, rows of `pitch` bytes.
  BlendedPicture(const std::uint8_t* rgba, int width, int height, int pitch);

  int width() const { return width_; }
  int height() const { return height_; }
  // Blends the picture with its top-left corner at (left, top).
  void draw(const FrameBytes& frame, int left, int top) const;

 private:
  int width_;
  int height_;
  // A pixel's four bytes as they are added (c * a >> 8, the picture's own where a is 255) ...
  std::unique_ptr<std::uint8_t[]> added_;
  // ... and what of the frame's bytes stays, (255 - a) / 256 a channel.
  std::unique_ptr<std::uint8_t[]> kept_;
  // Each row's columns [from, end) that show, covered (copied) or translucent (blended); the
  // rest of the row leaves the frame as it is.
  struct Run {
    int from;
    int end;
    bool covered;
  };
  std::vector<Run> runs_;
  // Row y's runs are runs_[row_runs_[y], row_runs_[y + 1]).
  std::vector<std::size_t> row_runs_;
};

}  // namespace engine
