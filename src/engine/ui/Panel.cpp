/*
 * Draws the backdrop by the first case that holds: a texture, a bordered fill, or a plain fill.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

Panel::Panel(std::string name, Rect rect, Color color, float radius)
    : Control(std::move(name), rect.size()), color_(color), radius_(radius) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Stop);
}

void Panel::draw(Renderer& renderer) {
  const Rect r = rect();
  if (texture_) {
    renderer.draw_texture(*texture_, r);
    return;
  }
  if (border_width_ > 0.0f && border_.a > 0) {
    // The border is what shows around a smaller inner box: at 100 by 40 with width 3 and radius 8,
    // the inner is 94 by 34 with radius 5.
    const float b = border_width_;
    renderer.fill_rounded_rects({{.rect = r, .radius = radius_, .color = border_},
                                 {.rect = {r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b},
                                  .radius = radius_ - b,
                                  .color = color_}});
  } else if (color_.a > 0) {
    renderer.fill_rounded_rect(r, radius_, color_);
  }
}

}  // namespace engine
