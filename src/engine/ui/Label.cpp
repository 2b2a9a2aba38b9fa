/*
 * Breaks a text into lines, places them in the label's box and draws them. Drawing and
 * text_placement both take their lines from placed_lines, so reported boxes match what is drawn.
 * Nothing is cached: wrapping, fitting and alignment are worked out from the current text and
 * settings on each call.
 */
#include "engine/ui/Label.h"

#include <sstream>

namespace engine {

Label::Label(std::string name, std::string text, Rect rect, int font_size, Color color)
    : Control(std::move(name), rect.size()),
      text_(std::move(text)),
      font_size_(font_size),
      color_(color) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Ignore);
}

// Shortens from the end one code point at a time, measuring with the ellipsis attached until it
// fits. The cut text replaces the label's text, so a later widening of the box does not bring the
// rest back. If nothing fits, the ellipsis stands alone even when it is too wide.
void Label::set_text_fitted(Renderer& renderer, const std::string& text) {
  const std::string ellipsis = "\u2026";
  const float width = size().x;
  text_ = text;
  if (renderer.measure_text(text_, font_size_, bold_).x <= width) return;
  std::string cut = text;
  while (!cut.empty()) {
    // Drop the last code point: its continuation bytes, then its lead byte.
    while (!cut.empty()) {
      const auto c = static_cast<unsigned char>(cut.back());
      cut.pop_back();
      // A byte of the form 10xxxxxx continues a code point; any other byte starts one and ends the
      // removal.
      if ((c & 0xC0) != 0x80) break;
    }
    if (renderer.measure_text(cut + ellipsis, font_size_, bold_).x <= width) {
      text_ = cut + ellipsis;
      return;
    }
  }
  text_ = ellipsis;
}

int Label::drawn_font_size(Renderer& renderer) const {
  if (!shrink_to_fit_ || autowrap_ || size().x <= 0.0f) return font_size_;
  constexpr int smallest = 8;
  int fitted = font_size_;
  std::istringstream paragraphs(text_);
  std::string line;
  // The size carries over from line to line, so the widest line decides it for the whole text. At
  // the smallest size a line may still be too wide.
  while (std::getline(paragraphs, line))
    while (fitted > smallest && renderer.measure_text(line, fitted, bold_).x > size().x) --fitted;
  return fitted;
}

// Newlines split the text in either mode. Wrapping fills each line greedily and joins words with
// one space, so runs of spaces shrink. It can measure at font_size_ because autowrap turns
// shrinking off.
std::vector<std::string> Label::lines(Renderer& renderer) const {
  std::vector<std::string> out;
  std::istringstream paragraphs(text_);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    if (!autowrap_ || size().x <= 0.0f) {
      out.push_back(paragraph);
      continue;
    }
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    while (words >> word) {
      const std::string candidate = line.empty() ? word : line + " " + word;
      // A word wider than the box gets a line of its own and sticks out, since an empty line takes
      // whatever comes.
      if (!line.empty() && renderer.measure_text(candidate, font_size_, bold_).x > size().x) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    // Also keeps a blank paragraph as an empty line.
    out.push_back(line);
  }
  return out;
}

std::vector<Label::PlacedLine> Label::placed_lines(Renderer& renderer) const {
  std::vector<PlacedLine> out;
  if (text_.empty()) return out;
  const Rect r = rect();
  auto ls = lines(renderer);
  const int font_size = drawn_font_size(renderer);
  const float line_h = renderer.measure_text("Ag", font_size, bold_).y;
  float y = r.y;
  // Two lines of 30 in a box of 100 start 20 down; a block taller than the box starts above it.
  if (vcenter_) y += (r.h - line_h * static_cast<float>(ls.size())) * 0.5f;
  for (auto& line : ls) {
    const float w = renderer.measure_text(line, font_size, bold_).x;
    float x = r.x;
    if (align_ == HAlign::Center) x += (r.w - w) * 0.5f;
    if (align_ == HAlign::Right) x += r.w - w;
    out.push_back({std::move(line), {x, y, w, line_h}, font_size});
    y += line_h;
  }
  return out;
}

std::optional<TextPlacement> Label::text_placement(Renderer& renderer) const {
  if (text_.empty()) return std::nullopt;
  TextPlacement out{.lines = {}, .room = rect()};
  // Blank lines take up height but have no box to report.
  for (const PlacedLine& line : placed_lines(renderer))
    if (line.box.w > 0.0f) out.lines.push_back(line.box);
  return out;
}

void Label::draw(Renderer& renderer) {
  for (const PlacedLine& line : placed_lines(renderer)) {
    const Vec2 at = line.box.position();
    if (shadow_.a > 0)
      renderer.draw_text(line.text, at + Vec2{2, 2}, line.font_size, shadow_, bold_);
    renderer.draw_text(line.text, at, line.font_size, color_, bold_);
  }
}

}  // namespace engine
