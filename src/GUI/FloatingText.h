#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace game {

// A small answer to a done action ("+1", "-5.00"): an outlined text that pops, rises and fades
// over about a second where it happened, then frees itself. It takes no input.
class FloatingText final : public engine::Node {
 public:
  static constexpr double seconds = 1.0;
  static constexpr float rise = 80.0f;
  static constexpr int font_size = 40;
  // The outline's width, in units, all round the letters.
  static constexpr float outline = 2.0f;

  // `at`: the centre of the text at the start, in global logical units.
  FloatingText(std::string text, engine::Vec2 at, engine::Color color);

  const std::string& text() const { return text_; }
  void process(double dt) override;
  void draw(engine::Renderer& renderer) override;
  std::optional<std::string> shown_text() const override { return text_; }
  std::string class_name() const override { return "FloatingText"; }

 private:
  std::string text_;
  engine::Color color_;
  engine::Motion motion_;
};

}  // namespace game
