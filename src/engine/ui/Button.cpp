/*
 * Turns pointer events into the button's signals and draws its face, icon and text. gui_input and
 * pointer_cancelled maintain pressing_, which the drawing and layout code reads, so the look
 * follows the press without separate state. Signal handlers may free the button, so members are
 * touched after an emit only once a NodeHandle has confirmed it still exists. draw and
 * text_placement share content_layout, which keeps the reported text position equal to the drawn
 * one.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

Button::Button(std::string name, std::string text, Rect rect)
    : Control(std::move(name), rect.size()), text_(std::move(text)) {
  set_position(rect.position());
  // Replaces the Pass default of Control, so a pointer over the button does not reach what lies
  // behind it.
  set_mouse_filter(MouseFilter::Stop);
}

void Button::set_textures(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> pressed,
                          std::shared_ptr<Texture> disabled) {
  tex_normal_ = std::move(normal);
  tex_pressed_ = std::move(pressed);
  tex_disabled_ = std::move(disabled);
}

// Grows each side only as far as needed and keeps the centre: a 60 by 100 button with an 88 by 88
// minimum grows 14 units left and right and none vertically.
Rect Button::tap_rect() const {
  Rect r = rect();
  const float grow_x = std::max(0.0f, tap_size_.x - r.w) * 0.5f;
  const float grow_y = std::max(0.0f, tap_size_.y - r.h) * 0.5f;
  return {r.x - grow_x, r.y - grow_y, r.w + 2.0f * grow_x, r.h + 2.0f * grow_y};
}

bool Button::gui_input(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::Pointer) return false;
  const auto& p = event.pointer;
  // A disabled button still takes the press, so it does not fall through to something behind, but
  // it emits nothing.
  if (disabled_) return p.type == PointerEvent::Type::Press;
  switch (p.type) {
    case PointerEvent::Type::Press: {
      pressing_ = true;
      if (focus_on_press_) grab_focus();
      // Keep the tree alive across a handler that frees this button (a screen change is
      // deferred, but a handler may hide or rebuild us).
      NodeHandle<Button> self(this);
      button_down.emit();
      if (self && action_mode_ == ActionMode::Press) pressed.emit();
      return true;
    }
    case PointerEvent::Type::Release: {
      // Saved and cleared before any signal, so handlers see the button as released, and a release
      // without a press here emits nothing.
      const bool was = pressing_;
      pressing_ = false;
      NodeHandle<Button> self(this);
      if (was) button_up.emit();
      // self comes first because the button_up handler may have freed the button. A cancelled
      // release, one outside the tap area or one on a hidden button ends the press without the
      // action.
      if (self && was && !p.cancelled && action_mode_ == ActionMode::Release &&
          tap_rect().contains(p.position) && is_visible_in_tree())
        pressed.emit();
      return true;
    }
    case PointerEvent::Type::Motion:
      return pressing_;
  }
  return false;
}

// The guard keeps button_up paired with a press. The emit comes last, as a handler may free the
// button.
void Button::pointer_cancelled() {
  if (!pressing_) return;
  pressing_ = false;
  button_up.emit();
}

void Button::draw_face(Renderer& renderer, Rect r) {
  const bool down = pressing_ && !disabled_;
  if (tex_normal_) {
    const auto& tex = disabled_ && tex_disabled_ ? tex_disabled_
                      : down && tex_pressed_     ? tex_pressed_
                                                 : tex_normal_;
    Color mod{};
    if (disabled_ && !tex_disabled_) mod = Color{150, 150, 150, 220};
    if (down && !tex_pressed_) mod = Color{210, 210, 210, 255};
    // Without a pressed picture, the normal one is darkened and moved down 3 units to show the
    // press.
    const float sink = down && !tex_pressed_ ? 3.0f : 0.0f;
    renderer.draw_texture(*tex, {r.x, r.y + sink, r.w, r.h}, std::nullopt, false, mod);
    return;
  }
  const ButtonStyle& s = style_;
  const Color face = disabled_ ? s.fill_disabled : down ? s.fill_pressed : s.fill;
  const Color lip = disabled_ ? Color::rgb(0x8a8a8a) : s.fill_pressed;
  // Pressing leaves 30% of the lip: with lip 6 it shrinks to 1.8 and the face sinks 4.2, its
  // height unchanged.
  const float lip_h = down ? s.lip * 0.3f : s.lip;
  const float b = s.border_width;
  const Rect inner{r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b};
  const float sink = s.lip - lip_h;
  const Rect top{inner.x, inner.y + sink, inner.w, inner.h - s.lip};
  // Outline, lip, face, and a soft highlight on the upper half of the face.
  renderer.fill_rounded_rects(
      {{.rect = r, .radius = s.radius, .color = s.border},
       {.rect = inner, .radius = s.radius - b, .color = lip},
       {.rect = top, .radius = s.radius - b, .color = face},
       {.rect = {top.x + 8, top.y + 5, top.w - 16, std::max(4.0f, top.h * 0.22f)},
        .radius = 6.0f,
        .color = Color{255, 255, 255, 55}}});
}

Button::ContentLayout Button::content_layout(Renderer& renderer) const {
  const Rect r = rect();
  const bool down = pressing_ && !disabled_;
  // The 0.7 matches the sink in draw_face, which leaves 0.3 of the lip; change both together or
  // the text slides off the moving face.
  const float sink = tex_normal_ ? 0.0f : (down ? style_.lip * 0.7f : 0.0f);
  const float face_h = tex_normal_ ? r.h : r.h - style_.lip;
  const Vec2 text_size =
      text_.empty() ? Vec2{} : renderer.measure_text(text_, style_.font_size, true);
  float icon_w = 0.0f;
  float icon_h = 0.0f;
  if (icon_) {
    // The icon is never enlarged beyond its picture's height, and its width follows the same
    // proportion.
    icon_h = std::min(face_h - 16.0f, static_cast<float>(icon_->height()));
    icon_w = icon_h * static_cast<float>(icon_->width()) / static_cast<float>(icon_->height());
  }
  float gap = icon_ && !text_.empty() ? 12.0f : 0.0f;
  // A narrow face gives up icon size and spacing before the text reaches its rim.
  const float room = r.w - 2.0f * (style_.border_width + text_margin);
  if (icon_ && !text_.empty() && icon_w + gap + text_size.x > room) {
    gap = 6.0f;
    const float fit = std::max(0.0f, room - gap - text_size.x);
    // With room 178, icon 60 and text 130, the gap drops to 6, fit is 42 and the scale 0.7, so the
    // total is exactly 178. The icon keeps at least half its size however long the text is.
    const float scale = std::max(0.5f, std::min(1.0f, fit / icon_w));
    icon_w *= scale;
    icon_h *= scale;
  }
  // Icon, gap and text are centred as one group; absent parts count as zero width.
  const float total = icon_w + gap + text_size.x;
  const float x = r.x + (r.w - total) * 0.5f;
  const float cy = r.y + sink + face_h * 0.5f;
  return {.icon = {x, cy - icon_h * 0.5f, icon_w, icon_h},
          .text = {x + icon_w + gap, cy - text_size.y * 0.5f, text_size.x, text_size.y}};
}

std::optional<TextPlacement> Button::text_placement(Renderer& renderer) const {
  if (text_.empty()) return std::nullopt;
  const Rect r = rect();
  const float inset = style_.border_width + text_margin;
  const float face_h = tex_normal_ ? r.h : r.h - style_.lip;
  return TextPlacement{.lines = {content_layout(renderer).text},
                       .room = {r.x + inset, r.y, r.w - 2.0f * inset, face_h}};
}

void Button::draw(Renderer& renderer) {
  const Rect r = rect();
  if (selected_ || has_focus()) {
    // Drawn before the face, which covers all but a 6-unit rim.
    const float g = 6.0f;
    renderer.fill_rounded_rect({r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g}, style_.radius + g,
                               style_.focus);
  }
  draw_face(renderer, r);
  if (tex_normal_ && text_.empty() && !icon_) return;

  const ContentLayout at = content_layout(renderer);
  if (icon_)
    renderer.draw_texture(*icon_, at.icon, std::nullopt, false,
                          disabled_ ? Color{160, 160, 160, 255} : Color{});
  if (!text_.empty()) {
    const Color text_color = disabled_ ? Color::rgb(0x6a6a6a) : style_.text;
    // The shadow goes first, offset by 2 units, so the text lies over it.
    renderer.draw_text(text_, at.text.position() + Vec2{2, 2}, style_.font_size, Color{0, 0, 0, 70},
                       true);
    renderer.draw_text(text_, at.text.position(), style_.font_size, text_color, true);
  }
}

}  // namespace engine
