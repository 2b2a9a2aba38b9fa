#pragma once

#include <memory>

#include "GUI/DraggableTapControl.h"
#include "engine/render/Texture.h"

namespace game {

// The small button of the farm level that leads to the menus: a tap hides it and opens the
// selection layer; a drag moves it anywhere on screen. Ignores all input while hidden.
class FloatingButton final : public DraggableTapControl {
 public:
  static constexpr float button_size = 120.0f;

  explicit FloatingButton(engine::Vec2 position = {500.0f, 1180.0f});

  void ready() override;
  // Its round face, and its square's clear corners where no animal shows through them.
  bool has_point(engine::Vec2 p) const override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "FloatingButton"; }

 protected:
  void tapped() override;

 private:
  std::shared_ptr<engine::Texture> picture_;
};

}  // namespace game
