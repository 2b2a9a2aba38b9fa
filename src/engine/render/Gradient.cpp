/*
 * Turns a line of text into colour stops and blends between them. parse() checks each word and
 * builds the stops in rising order, which sample() relies on when it walks them from the front;
 * the constructor takes its stops unchecked. color_text() writes a colour in the notation that
 * parse() reads.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/RealText.h"

namespace engine {
namespace {

std::optional<Color> parse_color(std::string_view text) {
  // The length is tested first, so text[0] exists; at most eight digits remain, which just fill 32
  // bits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* begin = text.data() + 1;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value, 16);
  // A stray character stops the reading early, as the g in "#12g456" does, and leaves ptr short of
  // end.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  if (text.size() == 7) return Color::rgb(value);
  // The last two digits are the alpha: "#f08a5080" gives the colour f08a50 with alpha 128.
  return Color::rgb(value >> 8, static_cast<std::uint8_t>(value & 0xff));
}

// Rounds to the nearest step: from 200 to 100 at t = 0.25 gives 175. t has to lie within 0..1 for
// the result to fit a byte.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(
      std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

}  // namespace

Gradient::Gradient(std::vector<Stop> stops) : stops_(std::move(stops)) {}

std::optional<Gradient> Gradient::parse(std::string_view text, std::string& error) {
  std::vector<Stop> stops;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    // For the last word find() gives npos, which the min turns into the end of the text.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end;
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) {
      error = "gradient stop \"" + std::string(word) + "\" is not OFFSET:#RRGGBB";
      return std::nullopt;
    }
    const auto read = read_real(word.substr(0, colon));
    // An unreadable number becomes -1 and fails the range test below, which is written negated so
    // that NaN fails too.
    const float offset = read ? static_cast<float>(*read) : -1.0f;
    if (!(offset >= 0.0f && offset <= 1.0f)) {
      error = "gradient stop \"" + std::string(word) + "\" has no offset from 0 to 1";
      return std::nullopt;
    }
    const auto color = parse_color(word.substr(colon + 1));
    if (!color) {
      error = "gradient stop \"" + std::string(word) + "\" has no colour #RRGGBB";
      return std::nullopt;
    }
    if (!stops.empty() && offset < stops.back().offset) {
      error = "gradient stops are not in rising order at \"" + std::string(word) + "\"";
      return std::nullopt;
    }
    stops.push_back({offset, *color});
  }
  if (stops.empty()) {
    error = "gradient has no stop";
    return std::nullopt;
  }
  return Gradient(std::move(stops));
}

Color Gradient::sample(float position) const {
  if (stops_.empty()) return {};
  const float p = std::clamp(position, 0.0f, 1.0f);
  if (p <= stops_.front().offset) return stops_.front().color;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    const Stop& a = stops_[i - 1];
    const Stop& b = stops_[i];
    // Earlier stops are ruled out by now, so p lies above a.offset. With stops at 0, 0.5 and 0.5,
    // a position of 0.5 ends on the first of the equal pair, and anything above it starts from the
    // second.
    if (p > b.offset) continue;
    const float span = b.offset - a.offset;
    const float t = span > 0.0f ? (p - a.offset) / span : 1.0f;
    return {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t),
            mix(a.color.b, b.color.b, t), mix(a.color.a, b.color.a, t)};
  }
  return stops_.back().color;
}

std::string color_text(Color c) {
  char buf[16];
  if (c.a == 255)
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  else
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return buf;
}

}  // namespace engine
