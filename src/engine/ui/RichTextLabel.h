#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"

namespace engine {

// Text with pictures inline, built by appending pieces: runs of text, pictures drawn at a given
// size, and line breaks. Lines wrap at the box width between words; each line is as tall as its
// tallest piece, pieces centred on it. Ignores the pointer.
class RichTextLabel : public Control {
 public:
  struct Piece {
    enum class Kind { Text, Image, Newline };
    Kind kind = Kind::Text;
    std::string text;
    std::shared_ptr<Texture> image;
    Vec2 image_size;
  };

  explicit RichTextLabel(std::string name = {}, Rect rect = {}, int font_size = 28,
                         Color color = Color::rgb(0x3b2a20));

  void clear() { pieces_.clear(); }
  void append_text(std::string text);
  // A null picture keeps its place as an empty box of that size.
  void add_image(std::shared_ptr<Texture> image, Vec2 size);
  void newline();

  const std::vector<Piece>& pieces() const { return pieces_; }
  bool empty() const { return pieces_.empty(); }
  void set_shadow(Color c) { shadow_ = c; }

  void draw(Renderer& renderer) override;
  // The text pieces, with "\n" for breaks (pictures leave nothing).
  std::optional<std::string> shown_text() const override;
  std::string class_name() const override { return "RichTextLabel"; }

 private:
  std::vector<Piece> pieces_;
  int font_size_;
  Color color_;
  Color shadow_{0, 0, 0, 0};
};

}  // namespace engine
