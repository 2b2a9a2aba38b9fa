/*
 * Works out which parts of an RGBA picture are opaque or visible, so that drawing can be limited
 * to them. The scans look only at the alpha, the fourth byte of each pixel, and fold many alphas
 * together with AND (all opaque) or OR (any visible). cut_rows() works on rectangles alone and
 * takes covered rows out of a list such as shown_parts() returns.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace engine {

bool all_covered(const std::vector<std::uint8_t>& rgba) {
  // No early exit: the loop stays simple enough for the compiler to run it in vector lanes.
  std::uint8_t all = 255;
  // A single alpha below 255 clears a bit for good. An empty buffer counts as covered.
  for (std::size_t i = 3; i < rgba.size(); i += 4) all &= rgba[i];
  return all == 255;
}

void cut_rows(std::vector<Rect>& parts, Rect band, float frame_left, float frame_width) {
  // A band reaching an edge of the frame covers all beyond it.
  constexpr float far = std::numeric_limits<float>::infinity();
  // With a frame from 100 to 900, a band over just that span also covers a part starting at 50,
  // since what lies outside the frame is not seen.
  const float left = band.x <= frame_left ? -far : band.x;
  const float right = band.x + band.w >= frame_left + frame_width ? far : band.x + band.w;
  std::vector<Rect> out;
  for (const Rect& p : parts) {
    // A part the band covers only partly across is kept whole, as the cut is by full rows.
    const bool spans = left <= p.x && right >= p.x + p.w;
    if (!spans || band.y >= p.y + p.h || band.y + band.h <= p.y) {
      out.push_back(p);
      continue;
    }
    // What is left above and below: a part of rows 0 to 100 cut by a band from 30 to 50 leaves 0
    // to 30 and 50 to 100.
    if (band.y > p.y) out.push_back({p.x, p.y, p.w, band.y - p.y});
    if (band.y + band.h < p.y + p.h)
      out.push_back({p.x, band.y + band.h, p.w, p.y + p.h - band.y - band.h});
  }
  parts = std::move(out);
}

Rect opaque_rows(const std::uint8_t* rgba, int width, int height, int pitch) {
  int best_top = 0;
  int best = 0;
  int run = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint8_t all = 255;
    for (int x = 0; x < width; ++x) all &= row[x * 4 + 3];
    run = all == 255 ? run + 1 : 0;
    // The strict test keeps the first of equally long runs. With rows 2 to 4 opaque, y = 4 has run
    // 3 and the top is 4 + 1 - 3 = 2.
    if (run > best) {
      best = run;
      best_top = y + 1 - run;
    }
  }
  return {0.0f, static_cast<float>(best_top), best > 0 ? static_cast<float>(width) : 0.0f,
          static_cast<float>(best)};
}

std::vector<Rect> shown_parts(const std::uint8_t* rgba, int width, int height, int pitch, int tile,
                              int margin) {
  // Rounded up, so a width of 130 with tiles of 64 makes three columns, the last 2 pixels wide.
  // tile must be above zero.
  const int columns = (width + tile - 1) / tile;
  const int rows = (height + tile - 1) / tile;
  // Which tiles show: a pixel not clear marks every tile within `margin` of it.
  std::vector<char> shows(static_cast<std::size_t>(columns) * rows, 0);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    // With tiles of 64 and a margin of 2, row 65 reaches rows 63 to 67 and so marks tile rows 0
    // and 1.
    const int ty0 = std::max(0, y - margin) / tile;
    const int ty1 = std::min(height - 1, y + margin) / tile;
    for (int tx = 0; tx < columns; ++tx) {
      const int x0 = std::max(0, tx * tile - margin);
      const int x1 = std::min(width, (tx + 1) * tile + margin);
      std::uint8_t any = 0;
      for (int x = x0; x < x1; ++x) any |= row[x * 4 + 3];
      if (any == 0) continue;
      for (int ty = ty0; ty <= ty1; ++ty) shows[static_cast<std::size_t>(ty) * columns + tx] = 1;
    }
  }
  std::vector<Rect> parts;
  long shown = 0;
  // Each run of a row, grown down while the row below has the same run.
  std::vector<std::size_t> open;
  for (int ty = 0; ty < rows; ++ty) {
    const float top = static_cast<float>(ty * tile);
    const float h = static_cast<float>(std::min(tile, height - ty * tile));
    // Indices of the parts that end at this row's bottom; pointers would break when parts grows.
    std::vector<std::size_t> next;
    for (int tx = 0; tx < columns;) {
      if (shows[static_cast<std::size_t>(ty) * columns + tx] == 0) {
        ++tx;
        continue;
      }
      const int first = tx;
      while (tx < columns && shows[static_cast<std::size_t>(ty) * columns + tx] != 0) ++tx;
      const float left = static_cast<float>(first * tile);
      const float w = static_cast<float>(std::min(width, tx * tile)) - left;
      // Counts pixels for the test at the end: 9000 shown of 100 x 100 is enough to return the
      // whole picture.
      shown += static_cast<long>(w * h);
      // Exact comparison works because these floats hold whole pixel counts. A run of another
      // width starts a new part.
      const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return parts[i].x == left && parts[i].w == w && parts[i].y + parts[i].h == top;
      });
      if (above != open.end()) {
        parts[*above].h += h;
        next.push_back(*above);
      } else {
        next.push_back(parts.size());
        parts.push_back({left, top, w, h});
      }
    }
    open = std::move(next);
  }
  // Nearly all of it: one copy is cheaper than several.
  if (shown * 10 >= static_cast<long>(width) * height * 9)
    return {{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}};
  return parts;
}

}  // namespace engine
