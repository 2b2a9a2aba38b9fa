#pragma once

#include <memory>

#include "GUI/DraggableTapControl.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureRect.h"

namespace game {

// The small draggable control of the inventory layer shown during use mode: the picture of the
// item in use and a cancel button. A tap anywhere on it (the button included) ends the use mode;
// a drag moves it out of the way, and it stays where it was left. Created hidden.
class CancleFunctionContainer final : public DraggableTapControl {
 public:
  static constexpr engine::Vec2 control_size{220.0f, 116.0f};

  CancleFunctionContainer();

  // Shows `picture` (the item's icon; null clears it).
  void update_cancel_button_texture(std::shared_ptr<engine::Texture> picture);
  const std::shared_ptr<engine::Texture>& item_picture() const { return picture_->texture(); }
  // Ends the use mode of the first grid in use mode (tiles, plants, animals, resources,
  // decorations) and stops that grid's first slot.
  void cancel_use_function();

  void ready() override;
  // Esc is a tap on the control while it shows.
  bool unhandled_input(const engine::InputEvent& event) override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "CancleFunctionContainer"; }

 protected:
  void tapped() override;

 private:
  engine::TextureRect* picture_;
  engine::TextureRect* cancel_;
};

}  // namespace game
