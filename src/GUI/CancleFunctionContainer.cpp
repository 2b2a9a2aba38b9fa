/*
 * Shows the picture of the item in use and ends use mode on request. A tap and the Escape key both
 * go through tapped(), which plays the button sound and then calls cancel_use_function(); calling
 * that directly cancels silently.
 */
#include "GUI/CancleFunctionContainer.h"

#include "GUI/InventoryGrid.h"
#include "GUI/InventoryLayer.h"
#include "GUI/Theme.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"

namespace game {
// Centred on a width of 640: (640 - 220) / 2 puts the left edge at 210.
CancleFunctionContainer::CancleFunctionContainer()
    : DraggableTapControl("CancleFunctionContainer", {(640.0f - control_size.x) * 0.5f, 1180.0f,
                                                      control_size.x, control_size.y}) {
  picture_ = &add<engine::TextureRect>("CancelItemPicture", nullptr,
                                       engine::Rect{16.0f, 14.0f, 88.0f, 88.0f});
  cancel_ =
      &add<engine::TextureRect>("CancelButton", nullptr, engine::Rect{118.0f, 12.0f, 92.0f, 92.0f});
  set_process_unhandled_input(true);
  hide();
}

// While hidden it leaves Escape unhandled, so the key stays available to others.
bool CancleFunctionContainer::unhandled_input(const engine::InputEvent& event) {
  if (!visible() || !event.is_key_down("Escape")) return false;
  tapped();
  return true;
}

// The texture waits until ready() because the renderer is reached through the Game this node
// belongs to.
void CancleFunctionContainer::ready() {
  cancel_->set_texture(Game::of(*this).renderer().texture("GUI/Assets/Cancel.svg"));
}

void CancleFunctionContainer::update_cancel_button_texture(
    std::shared_ptr<engine::Texture> picture) {
  picture_->set_texture(std::move(picture));
}

void CancleFunctionContainer::tapped() {
  map_level::of(*this).sound_fx().Play_Button_Pressed2();
  cancel_use_function();
}

// The picture is cleared even when no grid is in use mode. Otherwise the grid leaves use mode
// first, then its first slot stops placing, so that grid must have at least one slot.
void CancleFunctionContainer::cancel_use_function() {
  picture_->set_texture(nullptr);
  // Only one grid is in use mode at a time.
  for (InventoryGrid* grid : map_level::of(*this).inventory_layer().grids()) {
    if (!grid->use_mode_active) continue;
    grid->disable_use_mode();
    grid->slots().front()->stop_placing();
    return;
  }
}

void CancleFunctionContainer::draw(engine::Renderer& renderer) {
  const engine::Rect r = rect();
  renderer.fill_rounded_rect(r, 22.0f, theme::wood_dark);
  renderer.fill_rounded_rect({r.x + 5, r.y + 5, r.w - 10, r.h - 10}, 18.0f, theme::cream);
  // A 92 by 92 field behind the 88 by 88 picture, leaving a margin of 2 on each side.
  renderer.fill_rounded_rect({r.x + 14, r.y + 12, 92, 92}, 14.0f, engine::Color::rgb(0xe9d9b8));
}

}  // namespace game
