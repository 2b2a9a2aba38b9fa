#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace engine {

// A backdrop: a rounded rectangle in a colour, or a picture stretched over the rectangle.
// It stops the pointer, so what lies behind a panel is not pressed through it.
class Panel : public Control {
 public:
  explicit Panel(std::string name = {}, Rect rect = {}, Color color = {0, 0, 0, 0},
                 float radius = 0.0f);

  void set_color(Color c) { color_ = c; }
  void set_border(Color c, float width) {
    border_ = c;
    border_width_ = width;
  }
  void set_texture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  void draw(Renderer& renderer) override;
  std::string class_name() const override { return "Panel"; }

 private:
  Color color_;
  float radius_;
  Color border_{0, 0, 0, 0};
  float border_width_ = 0.0f;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
