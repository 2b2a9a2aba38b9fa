/*
 * Edits one line of UTF-8 text with a caret and a selection, and draws it scrolled so the caret
 * stays in view. Text from outside passes through clean before it is stored, which lets the rest
 * of the code find code points by looking at lead bytes alone. The caret and anchor are byte
 * offsets inside, turned into code points at the public interface. Drawing records where each
 * boundary lies, and pointer hits read that record, so they depend on an earlier draw of the same
 * text.
 */
#include "engine/ui/LineEdit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is not one (overlong
// forms, surrogates and code points past U+10FFFF included).
std::size_t sequence_length(std::string_view s, std::size_t i, char32_t& code_point) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  char32_t cp = 0;
  // The smallest code point that needs this many bytes. Anything lower is an overlong form: C0 AF
  // would decode to 0x2F, which fits in one byte.
  char32_t least = 0;
  if (c < 0x80) {
    code_point = c;
    return 1;
  }
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
    least = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
    least = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!is_continuation(b)) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  code_point = cp;
  return n;
}

// Well-formed, printable UTF-8: a line entry holds no control characters (a pasted newline or
// tab would break the one line).
std::string clean(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const std::size_t n = sequence_length(s, i, cp);
    if (n == 0) {
      // Skips a single byte, so a good character right after a broken sequence survives: E2 41
      // still yields "A".
      ++i;
      continue;
    }
    const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
    if (!control) out.append(s.substr(i, n));
    i += n;
  }
  return out;
}

// Counts the bytes that start a code point, so "aé", three bytes long, counts as 2. This holds
// only for well-formed text.
std::size_t count_code_points(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return !is_continuation(static_cast<unsigned char>(c)); }));
}

}  // namespace

LineEdit::LineEdit(std::string name, Rect rect) : Control(std::move(name), rect.size()) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Stop);
}

void LineEdit::set_text(std::string_view text) {
  std::string cleaned = clean(text);
  // The limit applies to the cleaned text, so dropped bytes use up none of it. With a limit of 2,
  // "aéb" is cut after byte 3, leaving "aé".
  if (max_length_ > 0 && count_code_points(cleaned) > max_length_) {
    std::string_view view(cleaned);
    std::size_t end = 0;
    for (std::size_t k = 0; k < max_length_; ++k) {
      ++end;
      while (end < view.size() && is_continuation(static_cast<unsigned char>(view[end]))) ++end;
    }
    cleaned.resize(end);
  }
  const bool differs = cleaned != text_;
  text_ = std::move(cleaned);
  // The caret moves to the end even when the text is the same and no signal follows.
  caret_ = anchor_ = text_.size();
  if (differs) changed();
}

void LineEdit::insert_text(std::string_view text) {
  std::string add = clean(text);
  const std::size_t selected = count_code_points(selected_text());
  if (max_length_ > 0) {
    // The selection is about to go, so its code points count as free: with a limit of 10, 8 held
    // and 3 selected, 5 are kept and 5 more fit.
    const std::size_t kept = count_code_points(text_) - selected;
    const std::size_t room = max_length_ > kept ? max_length_ - kept : 0;
    std::size_t end = 0;
    for (std::size_t k = 0; k < room && end < add.size(); ++k) {
      ++end;
      while (end < add.size() && is_continuation(static_cast<unsigned char>(add[end]))) ++end;
    }
    add.resize(end);
  }
  // When nothing remains to insert, the selected text stays as it was.
  if (add.empty()) return;
  // Leaves the caret at the start of the removed range, where the new text then goes.
  erase_selection();
  text_.insert(caret_, add);
  caret_ += add.size();
  anchor_ = caret_;
  changed();
}

void LineEdit::set_max_length(std::size_t code_points) {
  max_length_ = code_points;
  // A text that is too long goes through set_text, so it is cut at the end, the caret moves there
  // and listeners are told.
  if (max_length_ > 0 && count_code_points(text_) > max_length_) set_text(text_);
}

std::size_t LineEdit::caret() const {
  return count_code_points(std::string_view(text_).substr(0, caret_));
}

std::size_t LineEdit::selection_from() const {
  return count_code_points(std::string_view(text_).substr(0, std::min(anchor_, caret_)));
}

std::size_t LineEdit::selection_to() const {
  return count_code_points(std::string_view(text_).substr(0, std::max(anchor_, caret_)));
}

std::string LineEdit::selected_text() const {
  const std::size_t from = std::min(anchor_, caret_);
  return text_.substr(from, std::max(anchor_, caret_) - from);
}

void LineEdit::set_caret(std::size_t code_point, bool extend_selection) {
  move_caret(byte_of(code_point), extend_selection);
}

void LineEdit::select_all() {
  anchor_ = 0;
  caret_ = text_.size();
}

// Steps over one code point and stays at the end of the text once there.
std::size_t LineEdit::next_boundary(std::size_t byte) const {
  if (byte >= text_.size()) return text_.size();
  ++byte;
  while (byte < text_.size() && is_continuation(static_cast<unsigned char>(text_[byte]))) ++byte;
  return byte;
}

std::size_t LineEdit::prev_boundary(std::size_t byte) const {
  if (byte == 0) return 0;
  --byte;
  while (byte > 0 && is_continuation(static_cast<unsigned char>(text_[byte]))) --byte;
  return byte;
}

// Walks from the start, since code points differ in length. An index past the end gives the end.
std::size_t LineEdit::byte_of(std::size_t code_point) const {
  std::size_t byte = 0;
  for (std::size_t k = 0; k < code_point && byte < text_.size(); ++k) byte = next_boundary(byte);
  return byte;
}

// Clamps to the text but does not look for a boundary, so callers must pass the start of a code
// point or the end. With extend the anchor stays put, which is what grows or shrinks the
// selection.
void LineEdit::move_caret(std::size_t byte, bool extend) {
  caret_ = std::min(byte, text_.size());
  if (!extend) anchor_ = caret_;
}

// Emits nothing; callers report the change once their whole edit is done.
void LineEdit::erase_selection() {
  if (!has_selection()) return;
  const std::size_t from = std::min(anchor_, caret_);
  text_.erase(from, std::max(anchor_, caret_) - from);
  caret_ = anchor_ = from;
}

// Callers do this last and touch no member afterwards, because the entry may be gone when it
// returns.
void LineEdit::changed() {
  // A listener may free the entry; it gets its own copy of the text.
  const std::string now = text_;
  text_changed.emit(now);
}

bool LineEdit::key_input(const KeyEvent& key) {
  const std::string& k = key.name;
  if (k == "Left" || k == "Right") {
    const bool left = k == "Left";
    // An arrow without shift first collapses the selection to the edge on its side, without
    // stepping further.
    if (has_selection() && !key.shift) {
      move_caret(left ? std::min(anchor_, caret_) : std::max(anchor_, caret_), false);
    } else {
      move_caret(left ? prev_boundary(caret_) : next_boundary(caret_), key.shift);
    }
    return true;
  }
  if (k == "Home" || k == "End") {
    move_caret(k == "Home" ? 0 : text_.size(), key.shift);
    return true;
  }
  if (k == "Backspace" || k == "Delete") {
    // With nothing selected, the neighbouring code point is selected by moving the anchor, and
    // both cases share one erase.
    if (!has_selection()) {
      if (k == "Backspace") {
        anchor_ = prev_boundary(caret_);
      } else {
        anchor_ = next_boundary(caret_);
      }
    }
    // Still empty at the start or end of the text: the key is taken, but nothing changes and no
    // signal is sent.
    if (!has_selection()) return true;
    erase_selection();
    changed();
    return true;
  }
  if (key.ctrl && (k == "A" || k == "a")) {
    select_all();
    return true;
  }
  // Done typing: dropping the focus also puts the on-screen keyboard away.
  if (k == "Return" || k == "Keypad Enter") {
    release_focus();
    return true;
  }
  return false;
}

bool LineEdit::wants_text_input() const { return has_focus() && is_visible_in_tree(); }

bool LineEdit::gui_input(const InputEvent& event) {
  // A hidden entry that kept the focus types nothing.
  if (!is_visible_in_tree()) return false;
  switch (event.kind) {
    case InputEvent::Kind::Text:
      if (!has_focus()) return false;
      insert_text(event.text.text);
      return true;
    case InputEvent::Kind::Key:
      // Key releases are left unhandled, as are keys that key_input does not know.
      if (!has_focus() || !event.key.pressed) return false;
      return key_input(event.key);
    case InputEvent::Kind::Scroll:
    case InputEvent::Kind::Gesture:
      return false;
    case InputEvent::Kind::Pointer:
      break;
  }
  const PointerEvent& p = event.pointer;
  switch (p.type) {
    case PointerEvent::Type::Press:
      grab_focus();
      // Sets caret and anchor together, so motion that follows extends the selection from the
      // pressed place.
      move_caret(byte_at(p.position.x), false);
      dragging_ = true;
      return true;
    case PointerEvent::Type::Motion:
      if (!dragging_) return false;
      move_caret(byte_at(p.position.x), true);
      return true;
    case PointerEvent::Type::Release:
      if (!dragging_) return false;
      dragging_ = false;
      return true;
  }
  return false;
}

std::size_t LineEdit::byte_at(float x) const {
  // The stops are missing or belong to another text until the next draw, and their offsets might
  // not be boundaries here.
  if (stops_.empty() || laid_out_ != text_) return text_.size();
  // Turns the global x into a distance from the text's start: with the text's left edge at 120 and
  // a scroll of 40, x 150 becomes 70.
  const float local = x - text_left_ + scroll_;
  std::size_t best = stops_.front().first;
  float best_d = std::abs(stops_.front().second - local);
  for (const auto& [byte, sx] : stops_) {
    const float d = std::abs(sx - local);
    // On a tie the earlier boundary wins.
    if (d < best_d) {
      best = byte;
      best_d = d;
    }
  }
  return best;
}

// Measures the whole prefix up to each boundary, which is costly for long texts, so the result is
// kept until the text changes or set_style clears it. The stop at 0 is there even for an empty
// text, so front() and back() are valid afterwards.
void LineEdit::layout(Renderer& renderer) {
  if (laid_out_ == text_ && !stops_.empty()) return;
  stops_.clear();
  stops_.emplace_back(0, 0.0f);
  for (std::size_t b = 0; b < text_.size();) {
    b = next_boundary(b);
    stops_.emplace_back(b, renderer.measure_text(text_.substr(0, b), style_.font_size).x);
  }
  laid_out_ = text_;
}

void LineEdit::draw(Renderer& renderer) {
  const Rect r = rect();
  if (has_focus()) {
    const float g = 5.0f;
    renderer.fill_rounded_rect({r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g}, style_.radius + g,
                               style_.focus);
  }
  if (frame_) {
    renderer.draw_texture(*frame_, r);
  } else {
    renderer.fill_rounded_rect(r, style_.radius, style_.border);
    const float b = style_.border_width;
    renderer.fill_rounded_rect({r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b}, style_.radius - b,
                               style_.fill);
  }

  // Must come before x_of and the scrolling below, which read the stops.
  layout(renderer);
  text_left_ = r.x + style_.padding;
  const float room = std::max(0.0f, r.w - 2 * style_.padding);
  const float line_h = renderer.measure_text("Ag", style_.font_size).y;
  const float top = r.y + (r.h - line_h) * 0.5f;
  auto x_of = [&](std::size_t byte) {
    for (const auto& [b, sx] : stops_)
      if (b == byte) return sx;
    return stops_.back().second;
  };
  // Scroll just enough to keep the caret inside the box.
  const float caret_x = x_of(caret_);
  // With a room of 200, a caret at 260 scrolls the text by 60.
  if (caret_x - scroll_ > room) scroll_ = caret_x - room;
  if (caret_x < scroll_) scroll_ = caret_x;
  // Pulls the text back after it gets shorter, so no gap stays at the right while earlier text is
  // hidden.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, stops_.back().second - room));

  if (text_.empty()) {
    if (!placeholder_.empty())
      renderer.draw_text(placeholder_, {text_left_, top}, style_.font_size, style_.placeholder);
  } else {
    if (has_selection() && has_focus()) {
      // Both ends are clamped to the visible room, so a selection that runs past the box is not
      // painted over the frame.
      const float a = std::clamp(x_of(std::min(anchor_, caret_)) - scroll_, 0.0f, room);
      const float b = std::clamp(x_of(std::max(anchor_, caret_)) - scroll_, 0.0f, room);
      renderer.fill_rect({text_left_ + a, top, b - a, line_h}, style_.selection);
    }
    // No clipping: draw the run of whole glyphs that fits the box.
    std::size_t first = text_.size();
    std::size_t last = 0;
    float first_x = 0.0f;
    for (const auto& [b, sx] : stops_) {
      // Stops run left to right, so only the first one at or past the scroll edge is taken, while
      // last moves on to the furthest that fits. With stops at 0, 20, 45 and 70, a scroll of 30
      // and a room of 45, only the third glyph is drawn, 15 units in. The half unit allows for
      // rounding.
      if (sx + 0.5f >= scroll_ && b < first) {
        first = b;
        first_x = sx;
      }
      if (sx - scroll_ <= room + 0.5f) last = b;
    }
    if (first < last)
      renderer.draw_text(text_.substr(first, last - first), {text_left_ + first_x - scroll_, top},
                         style_.font_size, style_.text);
  }
  // The caret shows in an empty entry too, in front of the placeholder.
  if (has_focus()) {
    const float cx = text_left_ + caret_x - scroll_;
    renderer.fill_rect({cx - 1.0f, top + 2.0f, 3.0f, line_h - 4.0f}, style_.caret);
  }
}

}  // namespace engine
