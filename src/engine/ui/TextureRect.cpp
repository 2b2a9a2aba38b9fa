/*
 * Works out at each draw where the texture lands in the control's box.
 */
#include "engine/ui/TextureRect.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

TextureRect::TextureRect(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                         Stretch stretch)
    : Control(std::move(name), rect.size()), texture_(std::move(texture)), stretch_(stretch) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Ignore);
  // A rect without width takes the texture's own size, height included.
  if (texture_ && rect.w <= 0.0f)
    set_size({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

void TextureRect::draw(Renderer& renderer) {
  if (!texture_) return;
  Rect r = rect();
  if (stretch_ == Stretch::KeepCentered) {
    const float tw = static_cast<float>(texture_->width());
    const float th = static_cast<float>(texture_->height());
    // The smaller ratio lets the whole picture fit: 50 by 100 in a box of 200 by 100 keeps scale 1
    // and starts 75 from the left.
    const float s = std::min(r.w / tw, r.h / th);
    r = {r.x + (r.w - tw * s) * 0.5f, r.y + (r.h - th * s) * 0.5f, tw * s, th * s};
  }
  renderer.draw_texture(*texture_, r, region_, flip_h_, modulate_);
}

}  // namespace engine
