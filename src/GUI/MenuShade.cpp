/*
 * Follows one press through gui_input: the press stores its position, a motion too far from it
 * forgets it, and a release that still finds it closes the menus.
 */
#include "GUI/MenuShade.h"

#include "GUI/SelectionOptionLayer.h"
#include "GUI/Theme.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"

namespace game {

MenuShade::MenuShade(std::string name)
    : engine::Panel(std::move(name), engine::Rect{0.0f, 0.0f, 640.0f, 1424.0f}, theme::shade) {}

bool MenuShade::gui_input(const engine::InputEvent& event) {
  if (event.kind != engine::InputEvent::Kind::Pointer) return false;
  const engine::PointerEvent& p = event.pointer;
  switch (p.type) {
    case engine::PointerEvent::Type::Press:
      pressed_at_ = p.position;
      return true;
    case engine::PointerEvent::Type::Motion:
      // Past a wobble it is a drag, whatever it does after.
      if (pressed_at_ && p.position.distance_to(*pressed_at_) >= tap_slop) pressed_at_.reset();
      return true;
    case engine::PointerEvent::Type::Release:
      break;
  }
  // A press at (100, 100) released at (108, 106) travelled 10 units, under the slop of 12, so it
  // is a tap; a cancelled release never is.
  const bool tap = pressed_at_ && !p.cancelled && p.position.distance_to(*pressed_at_) < tap_slop;
  pressed_at_.reset();
  if (tap) {
    FarmLevelContext& parts = map_level::of(*this);
    parts.sound_fx().Play_Button_Pressed2();
    parts.selection_layer().close_menus();
  }
  return true;
}

}  // namespace game
