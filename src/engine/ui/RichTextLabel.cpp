/*
 * Keeps the content as an ordered list of pieces and lays it out afresh on each draw. A first pass
 * measures words and pictures and deals them into lines; a second finds each line's height and
 * draws its items. Lines must be complete before drawing, since a tall picture late in a line
 * moves the words before it down.
 */
#include "engine/ui/RichTextLabel.h"

#include <algorithm>

namespace engine {
namespace {

// One word or picture placed on a line.
struct Placed {
  // Points into pieces_, so it holds only while that list is unchanged; draw() makes and drops
  // these within one call.
  const RichTextLabel::Piece* piece;
  std::string word;
  Vec2 size;
  float x;
};

std::vector<std::string> split_keeping_spaces(const std::string& text) {
  // Each part is a word with the blanks that follow it, so joined parts give back the text.
  std::vector<std::string> out;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    cur += text[i];
    const bool blank = text[i] == ' ';
    // A part ends at the last blank of a run, so "a  b" gives "a  " and "b"; blanks that open the
    // text form a part of their own.
    const bool next_word = i + 1 < text.size() && text[i + 1] != ' ';
    if (blank && next_word) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

}  // namespace

RichTextLabel::RichTextLabel(std::string name, Rect rect, int font_size, Color color)
    : Control(std::move(name), rect.size()), font_size_(font_size), color_(color) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Ignore);
}

void RichTextLabel::append_text(std::string text) {
  if (text.empty()) return;
  Piece p;
  p.text = std::move(text);
  pieces_.push_back(std::move(p));
}

void RichTextLabel::add_image(std::shared_ptr<Texture> image, Vec2 size) {
  Piece p;
  p.kind = Piece::Kind::Image;
  p.image = std::move(image);
  p.image_size = size;
  pieces_.push_back(std::move(p));
}

void RichTextLabel::newline() {
  Piece p;
  p.kind = Piece::Kind::Newline;
  pieces_.push_back(std::move(p));
}

std::optional<std::string> RichTextLabel::shown_text() const {
  std::string out;
  for (const auto& p : pieces_) {
    if (p.kind == Piece::Kind::Text) out += p.text;
    if (p.kind == Piece::Kind::Newline) out += '\n';
  }
  return out;
}

void RichTextLabel::draw(Renderer& renderer) {
  if (pieces_.empty()) return;
  const Rect r = rect();
  const float text_h = renderer.measure_text("Ag", font_size_).y;
  std::vector<std::vector<Placed>> lines(1);
  float x = 0.0f;
  auto place = [&](Placed item) {
    // An item wider than the box stays on a fresh line because x is 0 there, and a box without
    // width never wraps. At width 100, an item of 30 placed at x = 80 moves down. Trailing blanks
    // count in a word's width.
    if (x > 0.0f && r.w > 0.0f && x + item.size.x > r.w) {
      lines.emplace_back();
      x = 0.0f;
    }
    item.x = x;
    x += item.size.x;
    lines.back().push_back(std::move(item));
  };
  for (const auto& p : pieces_) {
    switch (p.kind) {
      case Piece::Kind::Newline:
        lines.emplace_back();
        x = 0.0f;
        break;
      case Piece::Kind::Image:
        place({&p, {}, p.image_size, 0.0f});
        break;
      case Piece::Kind::Text:
        for (auto& word : split_keeping_spaces(p.text)) {
          // Measured before the word is moved away. The shared height gives words on one line the
          // same top, whatever letters they hold.
          const Vec2 s{renderer.measure_text(word, font_size_).x, text_h};
          place({&p, std::move(word), s, 0.0f});
        }
        break;
    }
  }
  float y = r.y;
  for (const auto& line : lines) {
    // Starting from the text height keeps a line without items, as two breaks in a row make, as
    // tall as a line of text.
    float h = text_h;
    for (const auto& item : line) h = std::max(h, item.size.y);
    for (const auto& item : line) {
      const float top = y + (h - item.size.y) * 0.5f;
      if (item.piece->kind == Piece::Kind::Image) {
        if (item.piece->image)
          renderer.draw_texture(*item.piece->image, {r.x + item.x, top, item.size.x, item.size.y});
        continue;
      }
      if (shadow_.a > 0)
        renderer.draw_text(item.word, {r.x + item.x + 2, top + 2}, font_size_, shadow_);
      renderer.draw_text(item.word, {r.x + item.x, top}, font_size_, color_);
    }
    y += h;
  }
}

}  // namespace engine
