/*
 * Scrolls by shifting the content child up by scroll_ and hiding the cells outside the window.
 * Wheel, drag and ensure_visible() all go through set_scroll(), which clamps the offset and
 * applies it with update_view(). Sizes are read anew each time, so there is no stored range to
 * keep in step.
 */
#include "engine/ui/ScrollContainer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ScrollContainer::ScrollContainer(std::string name, Rect rect)
    : Control(std::move(name), rect.size()) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Stop);
}

Control* ScrollContainer::content() const {
  for (const auto& c : children())
    if (auto* control = dynamic_cast<Control*>(c.get())) return control;
  return nullptr;
}

float ScrollContainer::max_scroll() const {
  const Control* c = content();
  return c == nullptr ? 0.0f : std::max(0.0f, c->size().y - size().y);
}

void ScrollContainer::set_scroll(float y) {
  scroll_ = std::clamp(y, 0.0f, max_scroll());
  update_view();
}

void ScrollContainer::ensure_visible(const Control& cell) {
  Control* c = content();
  if (c == nullptr) return;
  // The cell's place inside the content, independent of the current scroll.
  const float top = cell.global_position().y - c->global_position().y;
  const float bottom = top + cell.size().y;
  // A cell already in view changes nothing. In a window 200 high at scroll 0, a cell from 250 to
  // 300 scrolls to 100.
  if (top < scroll_)
    set_scroll(top);
  else if (bottom > scroll_ + size().y)
    set_scroll(bottom - size().y);
}

void ScrollContainer::update_view() {
  Control* c = content();
  if (c == nullptr) return;
  // The content or the window may have changed size since the last scroll, leaving the old offset
  // too large.
  scroll_ = std::clamp(scroll_, 0.0f, max_scroll());
  c->set_position({0.0f, -scroll_});
  const float eps = 0.5f;
  for (const auto& cell : c->children()) {
    auto* control = dynamic_cast<Control*>(cell.get());
    if (control == nullptr) continue;
    const float top = control->position().y - scroll_;
    const float bottom = top + control->size().y;
    // A cell must show more than half a unit, so one that merely touches an edge is hidden. This
    // overwrites visibility set on a cell elsewhere.
    control->set_visible(bottom > eps && top < size().y - eps);
  }
}

bool ScrollContainer::gui_input(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Scroll) {
    if (max_scroll() <= 0.0f) return false;
    set_scroll(scroll_ + event.scroll.amount);
    return true;
  }
  if (event.kind != InputEvent::Kind::Pointer) return false;
  const auto& p = event.pointer;
  switch (p.type) {
    case PointerEvent::Type::Press:
      dragging_ = true;
      drag_from_y_ = p.position.y;
      drag_from_scroll_ = scroll_;
      return true;
    case PointerEvent::Type::Motion:
      if (!dragging_) return false;
      // Counted from the press, not from the last motion: moving up 40 after a press at scroll 100
      // gives 140.
      set_scroll(drag_from_scroll_ - (p.position.y - drag_from_y_));
      return true;
    case PointerEvent::Type::Release:
      dragging_ = false;
      return true;
  }
  return false;
}

void ScrollContainer::draw(Renderer& renderer) {
  const float max = max_scroll();
  if (max <= 0.0f) return;
  const Rect r = rect();
  const Rect track{r.x + r.w - bar_width, r.y, bar_width, r.h};
  renderer.fill_rounded_rect(track, bar_width * 0.5f, Color{0, 0, 0, 50});
  // r.h + max is the content's height, so a 200 window on 800 of content gets a thumb of 50; long
  // content stops at 30.
  const float thumb_h = std::max(30.0f, r.h * r.h / (r.h + max));
  const float thumb_y = r.y + (r.h - thumb_h) * (scroll_ / max);
  renderer.fill_rounded_rect({track.x, thumb_y, bar_width, thumb_h}, bar_width * 0.5f,
                             Color{255, 255, 255, 170});
}

}  // namespace engine
