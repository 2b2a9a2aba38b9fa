#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace engine {

struct LineEditStyle {
  Color fill = Color::rgb(0xffffff);
  Color border = Color::rgb(0x3b2a20);
  Color text = Color::rgb(0x3b2a20);
  Color placeholder = Color::rgb(0x9a8a7a);
  Color caret = Color::rgb(0x3b2a20);
  Color selection = Color::rgb(0x9fd0ff);
  // The glow around the entry while it has the focus.
  Color focus = Color::rgb(0xffe066);
  float radius = 16.0f;
  float border_width = 3.0f;
  // Room between the frame and the text, left and right, in units.
  float padding = 20.0f;
  int font_size = 30;
};

// A one-line text entry: a caret, a selection (shift with the arrows, or dragging), Backspace,
// Delete, Home, End, Left, Right, Ctrl+A, and Return to finish (it drops the focus); typed text
// comes from the platform's text events, which (with the on-screen keyboard) flow while the entry
// has the focus. Text is UTF-8, and the caret, the selection and the length limit count code
// points, never bytes.
//
// Pointer hits use the glyph places of the last draw, so a press lands where the player saw the
// text; before the first draw a press puts the caret at the end.
class LineEdit : public Control {
 public:
  explicit LineEdit(std::string name = {}, Rect rect = {});

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the length limit, invalid bytes and control characters dropped);
  // the caret goes to the end. Emits text_changed when the text differs.
  void set_text(std::string_view text);
  void clear() { set_text({}); }
  // Types at the caret, replacing the selection; what would pass the length limit is dropped.
  void insert_text(std::string_view text);

  // Most code points the entry holds; 0 for no limit.
  void set_max_length(std::size_t code_points);
  std::size_t max_length() const { return max_length_; }
  void set_placeholder(std::string text) { placeholder_ = std::move(text); }
  const std::string& placeholder() const { return placeholder_; }
  void set_style(const LineEditStyle& style) {
    style_ = style;
    stops_.clear();
  }
  // A picture drawn as the frame instead of the styled rectangle.
  void set_frame_texture(std::shared_ptr<Texture> t) { frame_ = std::move(t); }

  // Caret and selection, in code points from the start. The selection runs between the anchor
  // and the caret; it is empty when they meet.
  std::size_t caret() const;
  void set_caret(std::size_t code_point, bool extend_selection = false);
  bool has_selection() const { return anchor_ != caret_; }
  std::size_t selection_from() const;
  std::size_t selection_to() const;
  std::string selected_text() const;
  void select_all();
  void deselect() { anchor_ = caret_; }

  bool gui_input(const InputEvent& event) override;
  // While it has the focus and shows.
  bool wants_text_input() const override;
  void focus_lost() override { deselect(); }
  void draw(Renderer& renderer) override;
  std::optional<std::string> shown_text() const override { return text_; }
  std::string class_name() const override { return "LineEdit"; }

  // The new text, after every change by the player or by set_text.
  Signal<const std::string&> text_changed;

 private:
  // Byte offsets, always at code point starts.
  std::size_t next_boundary(std::size_t byte) const;
  std::size_t prev_boundary(std::size_t byte) const;
  std::size_t byte_of(std::size_t code_point) const;
  void move_caret(std::size_t byte, bool extend);
  void erase_selection();
  void changed();
  bool key_input(const KeyEvent& key);
  // The boundary nearest to a global x, from the last layout.
  std::size_t byte_at(float x) const;
  void layout(Renderer& renderer);

  std::string text_;
  std::string placeholder_;
  std::size_t max_length_ = 0;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  bool dragging_ = false;
  LineEditStyle style_;
  std::shared_ptr<Texture> frame_;

  // Layout of the last draw: every boundary's byte offset and its x from the text's start, the
  // text the layout was made for, and how far the text is scrolled left to keep the caret seen.
  std::vector<std::pair<std::size_t, float>> stops_;
  std::string laid_out_;
  float scroll_ = 0.0f;
  float text_left_ = 0.0f;
};

}  // namespace engine
