#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"

namespace engine {

// Text in a box: one line, or wrapped at the box width when autowrap is on. Ignores the pointer.
class Label : public Control {
 public:
  explicit Label(std::string name = {}, std::string text = {}, Rect rect = {}, int font_size = 28,
                 Color color = Color::rgb(0x3b2a20));

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  // Sets a one-line text cut, at a whole code point and with an ellipsis, to the box's width
  // at this label's font; whole when it fits.
  void set_text_fitted(Renderer& renderer, const std::string& text);
  void set_font_size(int size) { font_size_ = size; }
  void set_color(Color c) { color_ = c; }
  void set_bold(bool bold) { bold_ = bold; }
  void set_align(HAlign a) { align_ = a; }
  // Centres the text block vertically in the box.
  void set_vcenter(bool on) { vcenter_ = on; }
  void set_autowrap(bool on) { autowrap_ = on; }
  // Draws a text that will not wrap and is wider than the box at the largest smaller font size
  // that fits (a few units at least), so a growing number stays inside its frame.
  void set_shrink_to_fit(bool on) { shrink_to_fit_ = on; }
  // The font size the text is drawn at now.
  int drawn_font_size(Renderer& renderer) const;
  // A soft shadow one unit down-right, for text over pictures.
  void set_shadow(Color c) { shadow_ = c; }

  void draw(Renderer& renderer) override;
  std::optional<TextPlacement> text_placement(Renderer& renderer) const override;
  std::optional<std::string> shown_text() const override { return text_; }
  std::string class_name() const override { return "Label"; }

 private:
  std::vector<std::string> lines(Renderer& renderer) const;
  struct PlacedLine {
    std::string text;
    Rect box;
    int font_size;
  };
  // The lines as drawn: wrapped, at the drawn size, aligned in the box.
  std::vector<PlacedLine> placed_lines(Renderer& renderer) const;

  std::string text_;
  int font_size_;
  Color color_;
  bool bold_ = false;
  HAlign align_ = HAlign::Left;
  bool vcenter_ = false;
  bool autowrap_ = false;
  bool shrink_to_fit_ = false;
  Color shadow_{0, 0, 0, 0};
};

}  // namespace engine
