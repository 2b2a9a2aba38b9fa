#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// What a screen asks for: an asset path and, for an SVG, the size to rasterise it at (0 x 0: the
// picture's own size).
struct PictureKey {
  std::string path;
  int width = 0;
  int height = 0;
  bool operator==(const PictureKey&) const = default;
  bool operator<(const PictureKey& o) const {
    return std::tie(path, width, height) < std::tie(o.path, o.width, o.height);
  }
};

// A rasterised picture as plain data, made on any thread: RGBA bytes, row after row with no
// padding. Opaque when every pixel is fully covered.
struct Picture {
  int width = 0;
  int height = 0;
  bool opaque = false;
  std::vector<std::uint8_t> pixels;
};

// True when every pixel's alpha is 255.
bool all_covered(const std::vector<std::uint8_t>& rgba);

// Takes out of `parts` (rectangles of a picture) the rows of `band` (in the picture's units) where
// it spans them across; the frame, `frame_width` wide, starts at `frame_left` in the picture.
void cut_rows(std::vector<Rect>& parts, Rect band, float frame_left, float frame_width);

// The longest run of rows whose every pixel is opaque, as a rectangle of the picture; empty when
// there is none.
Rect opaque_rows(const std::uint8_t* rgba, int width, int height, int pitch);

// The parts of a picture (RGBA rows of `pitch` bytes) that show anything: squares of `tile`
// pixels holding a pixel that is not clear within `margin` of them, joined along each row and
// with the same run in the row above. None when nothing shows; the whole picture as one part
// when nearly all of it shows.
std::vector<Rect> shown_parts(const std::uint8_t* rgba, int width, int height, int pitch,
                              int tile = 64, int margin = 2);

}  // namespace engine
