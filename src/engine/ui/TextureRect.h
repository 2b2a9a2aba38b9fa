#pragma once

#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace engine {

// A picture in a box: stretched to it, or kept in proportion and centred. Ignores the pointer.
class TextureRect : public Control {
 public:
  enum class Stretch { Scale, KeepCentered };

  explicit TextureRect(std::string name = {}, std::shared_ptr<Texture> texture = nullptr,
                       Rect rect = {}, Stretch stretch = Stretch::KeepCentered);

  void set_texture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_modulate(Color c) { modulate_ = c; }
  void set_flip_h(bool flip) { flip_h_ = flip; }
  // Draws only this part of the picture (in picture pixels) into the box; none: all of it.
  void set_region(std::optional<Rect> region) { region_ = region; }
  void draw(Renderer& renderer) override;
  std::string class_name() const override { return "TextureRect"; }

 private:
  std::shared_ptr<Texture> texture_;
  Stretch stretch_;
  Color modulate_{};
  bool flip_h_ = false;
  std::optional<Rect> region_;
};

}  // namespace engine
