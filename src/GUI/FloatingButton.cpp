/*
 * Draws the round menu button and decides which touches belong to it. A tap plays the press sound,
 * opens the selection layer and hides the button, in that order.
 */
#include "GUI/FloatingButton.h"

#include "Animals/AnimalAbstract.h"
#include "GUI/SelectionOptionLayer.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"

namespace game {

FloatingButton::FloatingButton(engine::Vec2 position)
    : DraggableTapControl("FloatingButton", {position.x, position.y, button_size, button_size}) {}

void FloatingButton::ready() {
  picture_ = Game::of(*this).renderer().texture("GUI/Assets/FloatingButton.svg");
}

// The disc, 60 units in radius at the default size, takes every touch. Outside it, a corner point
// is refused only where an animal's screen area contains it. Out of the tree there is no animal
// group to ask, so the whole square counts.
bool FloatingButton::has_point(engine::Vec2 p) const {
  const engine::Rect r = rect();
  if (!r.contains(p)) return false;
  if (p.distance_to(r.center()) <= r.w * 0.5f || !is_inside_tree()) return true;
  // Its clear corners show what is under them: an animal seen there takes the tap.
  for (const engine::Node* animal : tree()->group(AnimalAbstract::group))
    if (const auto area = animal->screen_rect(); area && area->contains(p)) return false;
  return true;
}

void FloatingButton::tapped() {
  FarmLevelContext& parts = map_level::of(*this);
  parts.sound_fx().Play_Button_Pressed2();
  parts.selection_layer().open();
  hide();
}

void FloatingButton::draw(engine::Renderer& renderer) {
  const engine::Rect r = rect();
  if (picture_) {
    renderer.draw_texture(*picture_, r, std::nullopt, false,
                          dragging() ? engine::Color{230, 230, 230, 255} : engine::Color{});
  } else {
    renderer.fill_circle(r.center(), r.w * 0.5f, engine::Color::rgb(0x5cb85c));
  }
}

}  // namespace game
